// Drives of the parking floor: the gas of the vehicle in use from the vehicle table, and one
// reward per paid gas, no larger than that drive can pay.
#include <string>

#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

class ParkingDrive : public ServerHarness {
protected:
    void SetUp() override { login = newAccount("driver"); }

    void seed(const std::string& sql, int64_t value) {
        server::Database db(folder.file("game.db").string());
        db.prepare(sql).bind(1, login.gamerId).bind(2, value).run();
    }
    void ride(int vehicle) {
        seed(
            "INSERT INTO vehicles (account, vehicle, state) SELECT idx, ?2, 2 FROM accounts "
            "WHERE gamer_id = ?1",
            vehicle);
    }
    void setMoney(int64_t money) {
        seed("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", money);
    }
    int64_t money() {
        server::Database db(folder.file("game.db").string());
        auto st = db.prepare("SELECT money FROM accounts WHERE gamer_id = ?1");
        st.bind(1, login.gamerId);
        return st.step() ? st.integer(0) : -1;
    }
    Fields gas(const std::string& price) {
        return signedCall("car_gas_price_check", login, {{"gas_price", price}});
    }
    Fields reward(const std::string& money) {
        return signedCall("car_reward", login, {{"reward_for_Drive", money}});
    }

    Login login;
};

TEST_F(ParkingDrive, GasOfTheVehicleInUseIsPaidAndItsDrivePaysOnce) {
    ride(2);  // gas 150
    setMoney(10'000);
    const Fields paid = gas("150");
    EXPECT_EQ(paid.at("success"), "1");
    EXPECT_EQ(paid.at("gamerMoney"), "9850");
    const Fields rewarded = reward("3000");
    EXPECT_EQ(rewarded.at("success"), "1");
    EXPECT_EQ(rewarded.at("gamerMoney"), "12850");
    // One reward per paid gas.
    EXPECT_EQ(reward("0").at("success"), "0");
    EXPECT_EQ(money(), 12'850);
}

TEST_F(ParkingDrive, GasClaimsThatTheTableDoesNotFixAreRefused) {
    setMoney(10'000);
    EXPECT_EQ(gas("0").at("success"), "0") << "no vehicle in use";
    ride(3);  // gas 300
    for (const char* claim : {"150", "0", "299", "-300", "", "gas"})
        EXPECT_EQ(gas(claim).at("success"), "0") << claim;
    EXPECT_EQ(money(), 10'000);
    EXPECT_EQ(reward("0").at("success"), "0") << "no gas was paid";
    setMoney(299);
    EXPECT_EQ(gas("300").at("success"), "2");
    EXPECT_EQ(money(), 299);
    EXPECT_EQ(reward("0").at("success"), "0");
}

TEST_F(ParkingDrive, RewardsAboveWhatTheDriveCanPayAreRefused) {
    struct Case {
        int vehicle;
        const char* gas;
        int64_t most;
    };
    // Twenty times the gas; the two bicycles, which burn none, have top prizes of their own.
    for (const Case c : {Case{0, "0", 10}, Case{1, "0", 50}, Case{6, "1000", 20'000}}) {
        login = newAccount("driver" + std::to_string(c.vehicle));
        ride(c.vehicle);
        setMoney(100'000);
        ASSERT_EQ(gas(c.gas).at("success"), "1") << c.vehicle;
        const int64_t before = money();
        for (const std::string refused :
             {std::to_string(c.most + 1), std::string("-1"), std::string("lots")})
            EXPECT_EQ(reward(refused).at("success"), "0") << c.vehicle << " " << refused;
        EXPECT_EQ(money(), before) << c.vehicle;
        EXPECT_EQ(reward(std::to_string(c.most)).at("success"), "1") << c.vehicle;
        EXPECT_EQ(money(), before + c.most) << c.vehicle;
    }
}

TEST_F(ParkingDrive, EachPaidGasHoldsOneReward) {
    ride(2);
    setMoney(1'000);
    ASSERT_EQ(gas("150").at("success"), "1");
    ASSERT_EQ(gas("150").at("success"), "1");
    EXPECT_EQ(reward("60").at("success"), "1");
    EXPECT_EQ(reward("0").at("success"), "1");
    EXPECT_EQ(reward("0").at("success"), "0");
    EXPECT_EQ(money(), 1'000 - 300 + 60);
}

}  // namespace
}  // namespace server_test
