// Building the next floor and upgrading floors: priced from the tables, timed by the server's
// clock, finished early only when cubes paid for the time left.
#include <algorithm>

#include "game/app/tables/ProjectRules.hpp"
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using game::ProjectRules;

// Floor 2 of the opening table, and the two upgrades of the lobby and of floor 1.
constexpr int64_t kFloor2Price = 500;
constexpr int64_t kFloor2Time = 3600;
constexpr int64_t kLobbyPrice = 5000;
constexpr int64_t kLobbyTime = 3000;
constexpr int64_t kFloor1Price = 350;
constexpr int64_t kFloor1Time = 300;
constexpr int64_t kFloor1SecondPrice = 650;

// The helpers reach an account in two ways: setBalances and setUpgradeLevel write straight into
// the server's game.db, while the others send signed requests as the game would. Prices and floors
// travel as strings, so a test can send an empty or malformed value as easily as a number.
class BuildOperations : public ServerHarness {
protected:
    // Both balances are overwritten together, so a test that wants to change one must restate the
    // other: setBalances(login, 0, 10) also empties the money.
    void setBalances(const Login& login, int64_t money, int64_t cube) {
        server::Database db(folder.file("game.db").string());
        db.prepare("UPDATE accounts SET money = ?1, cube = ?2 WHERE gamer_id = ?3")
            .bind(1, money)
            .bind(2, cube)
            .bind(3, login.gamerId)
            .run();
    }
    // The row is written as a finished upgrade, with start time -1 and complete 1, so the floor
    // stands at the level with nothing running. The account's idx is looked up from its gamer id
    // inside the same statement.
    void setUpgradeLevel(const Login& login, int floor, int level) {
        server::Database db(folder.file("game.db").string());
        db.prepare(
              "INSERT OR REPLACE INTO floor_upgrades (account, floor, level, start_time, "
              "complete) SELECT idx, ?2, ?3, -1, 1 FROM accounts WHERE gamer_id = ?1")
            .bind(1, login.gamerId)
            .bind(2, floor)
            .bind(3, level)
            .run();
    }
    // A million money and 100 cubes cover the prices used here, so a refusal comes from the claim
    // itself. Tests that want the short-balance answer lower the balance afterwards.
    Login richAccount(const std::string& id) {
        Login login = newAccount(id);
        setBalances(login, 1'000'000, 100);
        return login;
    }
    Fields build(const Login& login, const std::string& price, const std::string& floor) {
        return signedCall("nextoffice", login,
                          {{"next_office_price", price}, {"next_office_floor", floor}});
    }
    Fields complete(const Login& login, const std::string& floor) {
        return signedCall("buildOfficeComplete", login, {{"new_office_floor_num", floor}});
    }
    Fields startUpgrade(const Login& login, const std::string& floor, const std::string& price) {
        return signedCall("upgrade_office_start", login,
                          {{"floor_num", floor}, {"upgrade_money", price}});
    }
    Fields completeUpgrade(const Login& login, const std::string& floor) {
        return signedCall("upgradeOfficeComplete", login, {{"upgrade_floor_num", floor}});
    }
    // Stamps in answers are compared with this for equality, so it has to be read before the clock
    // is advanced again.
    std::string now() const { return std::to_string(clock.epochSeconds()); }
};

TEST_F(BuildOperations, FloorIsBuiltForItsPriceAndOpensWhenItsTimeHasPassed) {
    const Login login = richAccount("builder");
    const Fields started = build(login, "500", "2");
    ASSERT_EQ(started.at("success"), "1");
    EXPECT_EQ(started.at("serverTimeStamp"), now());
    EXPECT_EQ(std::stoll(started.at("gamerMoney")), 1'000'000 - kFloor2Price);
    EXPECT_EQ(signedCall("load", login).at("buildStartTime2"), now());

    EXPECT_EQ(complete(login, "2").at("success"), "0");
    // The due second itself counts: 3599 s after the start is still too early, and one more second
    // makes 3600 and opens the floor.
    clock.advance(kFloor2Time - 1);
    EXPECT_EQ(complete(login, "2").at("success"), "0");
    clock.advance(1);
    const Fields opened = complete(login, "2");
    ASSERT_EQ(opened.at("success"), "1");
    EXPECT_EQ(opened.at("openFloorNum"), "2");
    const Fields load = signedCall("load", login);
    EXPECT_EQ(load.at("openOffice2"), "1");
    // Opening the floor resets its start time to -1, the mark that nothing is being built there.
    EXPECT_EQ(load.at("buildStartTime2"), "-1");

    // The game asks every second until an answer comes: a repeat finds the floor open.
    EXPECT_EQ(complete(login, "2").at("openFloorNum"), "2");
    // Floor 3 is accepted at once, which shows that opening floor 2 ended the running construction
    // and moved the next floor on by one.
    EXPECT_EQ(build(login, "1200", "3").at("success"), "1");
}

TEST_F(BuildOperations, ConstructionClaimsThatTheTablesDoNotFixChangeNothing) {
    const Login login = richAccount("claimant");
    struct Claim {
        const char* price;
        const char* floor;
        const char* success;
    };
    // Each claim breaks one thing: a price one off in either direction or missing, floor 1 which
    // already stands, floor 3 at its right price but before floor 2, no floor at all, and a free
    // floor 41.
    for (const Claim c : {Claim{"499", "2", "0"}, Claim{"501", "2", "0"}, Claim{"", "2", "0"},
                          Claim{"500", "1", "0"}, Claim{"1200", "3", "0"}, Claim{"500", "", "0"},
                          Claim{"0", "41", "0"}})
        EXPECT_EQ(build(login, c.price, c.floor).at("success"), c.success)
            << c.price << " " << c.floor;
    // With 499 in hand a correct claim of 500 is answered 2, which keeps a short balance apart
    // from the 0 of a claim that does not hold.
    setBalances(login, kFloor2Price - 1, 0);
    EXPECT_EQ(build(login, "500", "2").at("success"), "2");
    // After the one charge 9,500 remains, enough for floor 3 at 1,200, so the refusals that follow
    // are not about money. The final load proves that none of them was charged.
    setBalances(login, 10'000, 0);
    ASSERT_EQ(build(login, "500", "2").at("success"), "1");
    // One construction at a time, and a floor never opens twice over.
    EXPECT_EQ(build(login, "500", "2").at("success"), "0");
    EXPECT_EQ(build(login, "1200", "3").at("success"), "0");
    EXPECT_EQ(complete(login, "3").at("success"), "0");
    EXPECT_EQ(signedCall("load", login).at("money"), std::to_string(10'000 - kFloor2Price));
}

TEST_F(BuildOperations, CubesForTheTimeLeftMakeTheConstructionDueAtOnce) {
    const Login login = richAccount("hurrier");
    // Nothing is under construction yet, so there is no time left to pay for.
    EXPECT_EQ(signedCall("use_cube_for_build", login, {{"cube_num", "1"}}).at("success"), "0");
    ASSERT_EQ(build(login, "500", "2").at("success"), "1");
    // The full 3600 s cost 2 cubes, and the rest of the test depends on the price dropping just
    // after this point. The assertion stops the test if the rule ever changes.
    ASSERT_EQ(ProjectRules::cubesForTime(kFloor2Time), 2);  // the price at the tap
    clock.advance(5);  // the question stayed open into the last hour: 1 cube now
    for (const char* refused : {"0", "3", "60", "", "two"})
        EXPECT_EQ(signedCall("use_cube_for_build", login, {{"cube_num", refused}}).at("success"),
                  "0")
            << refused;
    setBalances(login, 0, 1);
    EXPECT_EQ(signedCall("use_cube_for_build", login, {{"cube_num", "2"}}).at("success"), "2");
    setBalances(login, 0, 10);
    // The player was shown 2 cubes, and 3595 s are left when the answer arrives. The price shown
    // at the tap is still accepted and taken in full: 10 - 2 = 8.
    const Fields paid = signedCall("use_cube_for_build", login, {{"cube_num", "2"}});
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(paid.at("gamerCube"), "8");
    // The clock has moved 5 s of the 3600, so this completion rests on the payment alone.
    EXPECT_EQ(complete(login, "2").at("success"), "1");
}

TEST_F(BuildOperations, LobbyAndFloorUpgradeForTheirPriceAndLevelUpWhenTheirTimeHasPassed) {
    const Login login = richAccount("upgrader");
    // Upgrades count the lobby as floor 0.
    const Fields lobby = startUpgrade(login, "0", "5000");
    ASSERT_EQ(lobby.at("success"), "1");
    EXPECT_EQ(lobby.at("serverTimeStamp"), now());
    EXPECT_EQ(std::stoll(lobby.at("gamerMoney")), 1'000'000 - kLobbyPrice);
    // Several floors can upgrade at once.
    ASSERT_EQ(startUpgrade(login, "1", "350").at("success"), "1");
    const Fields load = signedCall("load", login);
    EXPECT_EQ(load.at("upgradeStartTime0"), now());
    EXPECT_EQ(load.at("upgradeComplete1"), "0");

    clock.advance(kFloor1Time - 1);
    EXPECT_EQ(completeUpgrade(login, "1").at("success"), "0");
    clock.advance(1);
    const Fields floorDone = completeUpgrade(login, "1");
    ASSERT_EQ(floorDone.at("success"), "1");
    // The levels are listed from the lobby upward, each followed by a slash: "0/1/" is the lobby
    // at level 0 and floor 1 at level 1.
    const std::string levels = floorDone.at("officeUpgradeInfo");
    EXPECT_EQ(levels.substr(0, 4), "0/1/");
    EXPECT_EQ(std::count(levels.begin(), levels.end(), '/'), 40);
    // Unlike a finished construction, a finished upgrade is not confirmed a second time; a repeat
    // is refused.
    EXPECT_EQ(completeUpgrade(login, "1").at("success"), "0");
    EXPECT_EQ(completeUpgrade(login, "0").at("success"), "0");
    // 300 s have already passed, so 2700 more bring the lobby to exactly its 3000 s.
    clock.advance(kLobbyTime - kFloor1Time);
    EXPECT_EQ(completeUpgrade(login, "0").at("officeUpgradeInfo").substr(0, 4), "1/1/");

    // From level 1 the second row prices the upgrade.
    EXPECT_EQ(startUpgrade(login, "1", "350").at("success"), "0");
    EXPECT_EQ(startUpgrade(login, "1", "650").at("success"), "1");
    const Fields after = signedCall("load", login);
    EXPECT_EQ(after.at("upgradeComplete1"), "0");
    // 1,000,000 - 5,000 - 350 - 650 leaves 994,000; the refused offer of 350 took nothing.
    EXPECT_EQ(std::stoll(after.at("money")),
              1'000'000 - kLobbyPrice - kFloor1Price - kFloor1SecondPrice);
}

TEST_F(BuildOperations, UpgradeClaimsThatTheStateDoesNotAllowChangeNothing) {
    const Login login = richAccount("overreach");
    setUpgradeLevel(login, 0, 2);
    struct Claim {
        const char* floor;
        const char* price;
    };
    for (const Claim c : {Claim{"0", "15000"},  // the lobby is at the top level
                          Claim{"2", "840"},    // floor 2 is not built
                          Claim{"1", "349"}, Claim{"1", ""}, Claim{"", "350"}, Claim{"-1", "350"}})
        EXPECT_EQ(startUpgrade(login, c.floor, c.price).at("success"), "0")
            << c.floor << " " << c.price;
    setBalances(login, kFloor1Price - 1, 0);
    EXPECT_EQ(startUpgrade(login, "1", "350").at("success"), "2");
    // The 650 left after the first start would pay 350 again, so the second start is refused
    // because floor 1 is already upgrading.
    setBalances(login, 1000, 0);
    ASSERT_EQ(startUpgrade(login, "1", "350").at("success"), "1");
    EXPECT_EQ(startUpgrade(login, "1", "350").at("success"), "0");  // already running
    EXPECT_EQ(signedCall("load", login).at("money"), std::to_string(1000 - kFloor1Price));
}

TEST_F(BuildOperations, CubesPaidForAnUpgradeFinishOnlyAnUpgradeTheyCover) {
    const Login login = richAccount("speeder");
    ASSERT_EQ(startUpgrade(login, "0", "5000").at("success"), "1");  // 3000 s: 1 cube
    // Floor 1 is put at level 1 directly, so its second upgrade can start without waiting for the
    // first.
    setUpgradeLevel(login, 1, 1);
    ASSERT_EQ(startUpgrade(login, "1", "650").at("success"), "1");  // 600 s: 1 cube
    EXPECT_EQ(completeUpgrade(login, "1").at("success"), "0");
    // Each of the two running upgrades costs 1 cube, so no upgrade matches a claim of 2.
    EXPECT_EQ(signedCall("use_cube_for_upgrade", login, {{"cube_num", "2"}}).at("success"), "0");
    setBalances(login, 0, 0);
    EXPECT_EQ(signedCall("use_cube_for_upgrade", login, {{"cube_num", "1"}}).at("success"), "2");
    setBalances(login, 0, 5);
    // The request names no floor. The payment waits for the completion that follows, and that
    // completion decides which upgrade it finishes.
    const Fields paid = signedCall("use_cube_for_upgrade", login, {{"cube_num", "1"}});
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(paid.at("gamerCube"), "4");

    // One payment finishes one upgrade: floor 1 here, and the lobby keeps counting.
    EXPECT_EQ(completeUpgrade(login, "1").at("officeUpgradeInfo").substr(0, 4), "0/2/");
    // Floor 1 has used up the payment and no time has passed, so the lobby is not due.
    EXPECT_EQ(completeUpgrade(login, "0").at("success"), "0");
    // The money is 0 here, yet the answer is 0 and not 2: the top level is judged before the
    // balance.
    EXPECT_EQ(startUpgrade(login, "1", "650").at("success"), "0");  // floor 1 is at the top
}

}  // namespace
}  // namespace server_test
