// Drives of the parking floor: the gas of the vehicle in use from the vehicle table, a roll of
// the server's for each paid gas, and one reward per paid gas, exactly the money of its roll.
#include <memory>
#include <string>

#include "platform/runtime/Random.hpp"
#include "tests/server/CubeRewardHarness.hpp"

namespace server_test {
namespace {

// A drive is two requests: gas pays the price of the vehicle in use and returns a roll, leaving an
// open row in drive_checks, and reward claims the money of that roll and uses the row up. The
// tests set vehicle and money by SQL, fix the rolls through nextDraws, and then compare the
// answers with the balance and the open rows in the database. The helpers work on the account in
// login, so a test that changes login moves them all to the new player.
class ParkingDrive : public CubeRewardHarness {
protected:
    void SetUp() override { login = newAccount("driver"); }

    int64_t account() const { return std::stoll(login.gamerIdx); }
    // State 2 puts the vehicle in use: without such a row, gas is refused even at a price of 0.
    void ride(int vehicle) {
        sql("INSERT INTO vehicles (account, vehicle, state) VALUES (?1, ?2, 2)",
            {account(), vehicle});
    }
    void setMoney(int64_t money) {
        sql("UPDATE accounts SET money = ?2 WHERE idx = ?1", {account(), money});
    }
    int64_t money() { return sqlNumber("SELECT money FROM accounts WHERE idx = ?1", {account()}); }
    int64_t openChecks() {
        return sqlNumber("SELECT COUNT(*) FROM drive_checks WHERE account = ?1", {account()});
    }
    // The server's next drive rolls come from these draws, 0.995 giving roll 996.
    void nextDraws(std::vector<double> draws) {
        // The sequence starts over when it runs out, so a few draws can serve a longer run of
        // drives.
        server->game().setRandom(
            std::make_unique<platform::runtime::SequenceRandom>(std::move(draws)));
    }
    Fields gas(const std::string& price) {
        return signedCall("car_gas_price_check", login, {{"gas_price", price}});
    }
    Fields reward(const std::string& money) {
        return signedCall("car_reward", login, {{"reward_for_Drive", money}});
    }

    Login login;
};

TEST_F(ParkingDrive, GasOfTheVehicleInUseIsPaidAndItsRollPaysOnce) {
    ride(2);  // gas 150
    setMoney(10'000);
    nextDraws({0.995});
    const Fields paid = gas("150");
    EXPECT_EQ(paid.at("success"), "1");
    // The gas leaves 10,000 - 150 = 9,850. Roll 996 lies in the top band and pays twenty times the
    // gas, 3,000, which makes the 12,850 below.
    EXPECT_EQ(paid.at("gamerMoney"), "9850");
    EXPECT_EQ(paid.at("drive_roll"), "996");
    const Fields rewarded = reward("3000");
    EXPECT_EQ(rewarded.at("success"), "1");
    EXPECT_EQ(rewarded.at("gamerMoney"), "12850");
    // One reward per paid gas, and the check goes with it.
    EXPECT_EQ(reward("3000").at("success"), "0");
    // Even a claim of nothing needs an open check, so it is refused once the only one is used.
    EXPECT_EQ(reward("0").at("success"), "0");
    EXPECT_EQ(money(), 12'850);
    EXPECT_EQ(openChecks(), 0);
}

TEST_F(ParkingDrive, GasClaimsThatTheTableDoesNotFixAreRefused) {
    setMoney(10'000);
    EXPECT_EQ(gas("0").at("success"), "0") << "no vehicle in use";
    ride(3);  // gas 300
    // 150 is a real price, but that of vehicle 2. 299 and -300 are near misses, and the last claim
    // does not fit in 64 bits.
    for (const char* claim : {"150", "0", "299", "-300", "", "gas", "99999999999999999999"})
        EXPECT_EQ(gas(claim).at("success"), "0") << claim;
    EXPECT_EQ(money(), 10'000);
    EXPECT_EQ(reward("0").at("success"), "0") << "no gas was paid";
    setMoney(299);
    // The price is right but the player is one short, which answers 2 instead of the 0 of a wrong
    // claim. Nothing is taken and no check is opened, so the reward that follows is refused too.
    EXPECT_EQ(gas("300").at("success"), "2");
    EXPECT_EQ(money(), 299);
    EXPECT_EQ(reward("0").at("success"), "0");
    EXPECT_EQ(openChecks(), 0);
}

TEST_F(ParkingDrive, OnlyTheRollsMoneyIsPaid) {
    struct Case {
        int vehicle;
        const char* gas;
        double draw;
        int64_t rolled;
    };
    // Bands: below 300 nothing, 300-499 0.4 x the gas, 800-899 the bicycles' least prize,
    // 995 on twenty times the gas or the bicycles' top prizes.
    for (const Case c :
         {Case{0, "0", 0.5, 0}, Case{0, "0", 0.85, 2}, Case{1, "0", 0.999, 50},
          Case{2, "150", 0.1, 0}, Case{2, "150", 0.35, 60}, Case{6, "1000", 0.999, 20'000}}) {
        const std::string name = std::to_string(c.vehicle) + " " + std::to_string(c.draw);
        // A new account for each case keeps one vehicle in use and no checks from earlier cases.
        // Vehicle 2 with draw 0.1 becomes "d2100".
        login = newAccount("d" + std::to_string(c.vehicle) + std::to_string(int(c.draw * 1000)));
        ride(c.vehicle);
        setMoney(100'000);
        nextDraws({c.draw});
        ASSERT_EQ(gas(c.gas).at("success"), "1") << name;
        const int64_t before = money();
        // A changed amount, the most any drive of the vehicle pays, a huge number.
        for (const std::string& forged :
             {std::to_string(c.rolled + 1), std::to_string(c.rolled - 1), std::string("50"),
              std::to_string(20 * std::stoll(c.gas)), std::string("9223372036854775807"),
              std::string("99999999999999999999"), std::string("lots")}) {
            // Some forgeries happen to be the true amount, such as "50" for vehicle 1 or twenty
            // times the gas for vehicle 6. Sent here, they would rightly be paid and use up the
            // check.
            if (forged == std::to_string(c.rolled)) continue;
            EXPECT_EQ(reward(forged).at("success"), "0") << name << " " << forged;
        }
        EXPECT_EQ(money(), before) << name;
        // The refused guesses must leave the check open, so the true amount is still paid after
        // all of them.
        EXPECT_EQ(reward(std::to_string(c.rolled)).at("success"), "1") << name;
        EXPECT_EQ(money(), before + c.rolled) << name;
        EXPECT_EQ(reward(std::to_string(c.rolled)).at("success"), "0") << name << " replayed";
    }
}

TEST_F(ParkingDrive, FreeDrivesPayTheirRollsAndLeaveNoChecksBehind) {
    ride(0);  // the bicycle burns no gas
    setMoney(0);
    nextDraws({0.1, 0.5, 0.85});  // nothing, nothing, 2
    int64_t rolledSum = 0;
    for (int drive = 0; drive < 30; ++drive) {
        const Fields paid = gas("0");
        ASSERT_EQ(paid.at("success"), "1");
        const int64_t roll = std::stoll(paid.at("drive_roll"));
        // Two bands are enough because the highest draw, 0.85, stays below the top prizes that
        // begin at 995.
        const int64_t rolled = roll >= 800 ? 2 : 0;
        EXPECT_EQ(reward("10").at("success"), "0") << drive;
        EXPECT_EQ(reward(std::to_string(rolled)).at("success"), "1") << drive;
        rolledSum += rolled;
    }
    EXPECT_EQ(money(), rolledSum);
    // Thirty drives go through the three draws ten times, and each round pays 2 once: 10 x 2 = 20.
    EXPECT_EQ(rolledSum, 20);
    EXPECT_EQ(openChecks(), 0);
}

TEST_F(ParkingDrive, EachPaidGasHoldsOneRewardInAnyOrder) {
    ride(2);
    setMoney(1'000);
    nextDraws({0.35, 0.1});  // 60, then nothing
    ASSERT_EQ(gas("150").at("success"), "1");
    ASSERT_EQ(gas("150").at("success"), "1");
    // Two checks are open, 60 from the first gas and 0 from the second. Claiming 0 first shows
    // that a reward is matched by its amount, not by the order of the drives.
    EXPECT_EQ(reward("0").at("success"), "1");
    EXPECT_EQ(reward("60").at("success"), "1");
    EXPECT_EQ(reward("0").at("success"), "0");
    EXPECT_EQ(reward("60").at("success"), "0");
    EXPECT_EQ(money(), 1'000 - 300 + 60);
}

TEST_F(ParkingDrive, ACheckWhoseRewardNeverCameLapsesAfterAnHour) {
    ride(2);
    setMoney(1'000);
    nextDraws({0.35});
    ASSERT_EQ(gas("150").at("success"), "1");
    // One second past the hour is enough for the check to lapse, and its true amount of 60 is then
    // refused.
    clock.advance(3601);
    EXPECT_EQ(reward("60").at("success"), "0");
    ASSERT_EQ(gas("150").at("success"), "1");
    // The lapsed row must be gone by now, or it would be counted beside the new one and give 2.
    EXPECT_EQ(openChecks(), 1);
}

TEST_F(ParkingDrive, RacedRewardsOfOneDrivePayOnce) {
    ride(2);
    setMoney(1'000);
    nextDraws({0.995});
    ASSERT_EQ(gas("150").at("success"), "1");
    EXPECT_EQ(raced("car_reward", login, {{"reward_for_Drive", "3000"}}), 1);
    // One gas and one reward: 1,000 - 150 + 3,000 = 3,850, whichever of the raced requests came
    // first.
    EXPECT_EQ(money(), 1'000 - 150 + 3'000);
}

}  // namespace
}  // namespace server_test
