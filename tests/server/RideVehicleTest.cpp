// The vehicle in use: only an owned one, and only one at a time.
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

class RideVehicle : public ServerHarness {
protected:
    // The account is looked up by its id; an unknown id inserts no row.
    void own(const Login& login, int vehicle, int state) {
        server::Database db(folder.file("game.db").string());
        db.prepare(
              "INSERT INTO vehicles (account, vehicle, state) SELECT idx, ?2, ?3 FROM "
              "accounts WHERE gamer_id = ?1")
            .bind(1, login.gamerId)
            .bind(2, vehicle)
            .bind(3, state)
            .run();
    }
};

TEST_F(RideVehicle, OwnedVehicleBecomesTheOneInUse) {
    const Login login = newAccount("driver");
    // State 2 is the vehicle in use and 1 an owned one standing by, so vehicle 0 starts as the one
    // in use.
    own(login, 0, 2);
    own(login, 3, 1);
    EXPECT_EQ(signedCall("ride_vehicle", login, {{"vehicle_idx", "3"}}).at("success"), "1");
    // Vehicle 0 has dropped from 2 to 1, and vehicle 1, never owned, reads 0.
    EXPECT_EQ(signedCall("load", login).at("owned_vehicles").substr(0, 3), "1,0");
    // One not owned, a negative index, an empty one and a word.
    for (const char* refused : {"5", "-1", "", "car"})
        EXPECT_EQ(signedCall("ride_vehicle", login, {{"vehicle_idx", refused}}).at("success"), "0")
            << refused;
}

}  // namespace
}  // namespace server_test
