// Vehicles are bought for the price of the vehicle table, in money or in cubes as the table
// says, once each; the vehicle in use can only be one that is owned.
#include <string>

#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

class BuyVehicle : public ServerHarness {
protected:
    void SetUp() override {
        login = newAccount("buyer", "ja");
        setBalance(1'000'000, 100);
    }
    void setBalance(int64_t money, int64_t cube) {
        server::Database db(folder.file("game.db").string());
        db.prepare("UPDATE accounts SET money = ?2, cube = ?3 WHERE gamer_id = ?1")
            .bind(1, login.gamerId)
            .bind(2, money)
            .bind(3, cube)
            .run();
    }
    int64_t value(const std::string& sql) {
        server::Database db(folder.file("game.db").string());
        auto st = db.prepare(sql);
        st.bind(1, login.gamerId);
        return st.step() ? st.integer(0) : -1;
    }
    int64_t money() { return value("SELECT money FROM accounts WHERE gamer_id = ?1"); }
    int64_t cube() { return value("SELECT cube FROM accounts WHERE gamer_id = ?1"); }
    int64_t owned() {
        return value(
            "SELECT COUNT(*) FROM vehicles JOIN accounts ON idx = account WHERE gamer_id = ?1");
    }
    Fields byMoney(const std::string& vehicle, const std::string& price) {
        return signedCall("buy_vehicle_by_money", login,
                          {{"vehicle_idx", vehicle}, {"require_money", price}});
    }
    Fields byCube(const std::string& vehicle, const std::string& price) {
        return signedCall("buy_vehicle_by_cube", login,
                          {{"vehicle_idx", vehicle}, {"require_cube", price}});
    }
    Fields ride(const std::string& vehicle) {
        return signedCall("ride_vehicle", login, {{"vehicle_idx", vehicle}});
    }

    Login login;
};

TEST_F(BuyVehicle, MoneyAndCubeVehiclesAreBoughtOnceForTheTablePrice) {
    const Fields bike = byMoney("2", "150000");
    EXPECT_EQ(bike.at("success"), "1");
    EXPECT_EQ(bike.at("gamerMoney"), "850000");
    EXPECT_EQ(bike.at("gamerCube"), "100");
    const Fields motorbike = byCube("5", "20");
    EXPECT_EQ(motorbike.at("success"), "1");
    EXPECT_EQ(motorbike.at("gamerCube"), "80");
    EXPECT_EQ(motorbike.at("gamerMoney"), "850000");
    // Bought, not yet in use: the garage says which one is when it is left.
    EXPECT_EQ(signedCall("load", login).at("owned_vehicles").substr(0, 12), "0,0,1,0,0,1,");

    // A replay is told the vehicle is owned and pays nothing.
    EXPECT_EQ(byMoney("2", "150000").at("success"), "3");
    EXPECT_EQ(byCube("5", "20").at("success"), "3");
    EXPECT_EQ(money(), 850'000);
    EXPECT_EQ(cube(), 80);
    EXPECT_EQ(owned(), 2);
}

TEST_F(BuyVehicle, ClaimsOfAnotherPriceOrPaymentAreRefused) {
    struct Claim {
        const char* operation;
        const char* vehicle;
        const char* price;
    };
    const Claim forged[] = {
        {"buy_vehicle_by_money", "2", "1"},                     // lower than the table
        {"buy_vehicle_by_money", "2", "150001"},                // higher than the table
        {"buy_vehicle_by_money", "2", "-150000"},               // negative
        {"buy_vehicle_by_money", "2", "99999999999999999999"},  // beyond any number
        {"buy_vehicle_by_money", "2", ""},                      // none
        {"buy_vehicle_by_money", "5", "0"},                     // a cube vehicle for no money
        {"buy_vehicle_by_cube", "2", "0"},                      // a money vehicle for no cubes
        {"buy_vehicle_by_cube", "5", "1"},                      // fewer cubes than the table
        {"buy_vehicle_by_cube", "20", "20"},                    // past the table
        {"buy_vehicle_by_cube", "-1", "20"},                    // before it
        {"buy_vehicle_by_money", "car", "10000"},               // no id
    };
    for (const Claim& c : forged) {
        const std::string field =
            std::string(c.operation) == "buy_vehicle_by_cube" ? "require_cube" : "require_money";
        EXPECT_EQ(signedCall(c.operation, login, {{"vehicle_idx", c.vehicle}, {field, c.price}})
                      .at("success"),
                  "0")
            << c.operation << " " << c.vehicle << " " << c.price;
    }
    EXPECT_EQ(money(), 1'000'000);
    EXPECT_EQ(cube(), 100);
    EXPECT_EQ(owned(), 0);
}

TEST_F(BuyVehicle, TooLittleMoneyOrCubesBuysNothing) {
    setBalance(149'999, 19);
    EXPECT_EQ(byMoney("2", "150000").at("success"), "2");
    EXPECT_EQ(byCube("5", "20").at("success"), "2");
    EXPECT_EQ(money(), 149'999);
    EXPECT_EQ(cube(), 19);
    EXPECT_EQ(owned(), 0);
    // The dearest vehicle's price passes whole.
    setBalance(250'000'000, 0);
    EXPECT_EQ(byMoney("18", "250000000").at("gamerMoney"), "0");
}

TEST_F(BuyVehicle, OnlyABoughtVehicleCanBeRidden) {
    for (const char* refused : {"2", "20", "-1", "2147483648"})
        EXPECT_EQ(ride(refused).at("success"), "0") << refused;
    ASSERT_EQ(byMoney("2", "150000").at("success"), "1");
    EXPECT_EQ(ride("2").at("success"), "1");
    EXPECT_EQ(signedCall("load", login).at("owned_vehicles").substr(0, 6), "0,0,2,");
}

}  // namespace
}  // namespace server_test
