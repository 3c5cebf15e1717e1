// The campus on the server: buildings priced from the construction table (money at a recent
// price stamp), completed by the server's clock or cubes, rewards paid once per term, upgrades
// and demolitions at their rules' prices; every forged claim changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "game/app/tables/CampusRules.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "platform/runtime/Random.hpp"
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using game::CampusRules;

// Requests go through the signed operations, and balances and plot records are also read directly
// from game.db to confirm what an answer claims. Building, upgrading and demolishing share one
// operation, construct_start, told apart by status, type and grade.
class CampusOperations : public ServerHarness {
protected:
    void SetUp() override {
        login = newAccount("builder");
        setBalance("money", 10'000'000);
    }

    // A column name cannot be bound as an SQL parameter, so it is joined into the statement; the
    // callers pass fixed names such as "money". The value and the gamer id are bound.
    void setBalance(const std::string& column, int64_t value) {
        server::Database db(folder.file("game.db").string());
        db.prepare("UPDATE accounts SET " + column + " = ?2 WHERE gamer_id = ?1")
            .bind(1, login.gamerId)
            .bind(2, value)
            .run();
    }
    // Gives the first column of the first row, or -1 when there is no row. The queries name no
    // account, so they depend on the fixture creating just one.
    int64_t value(const std::string& sql) {
        server::Database db(folder.file("game.db").string());
        auto st = db.prepare(sql);
        return st.step() ? st.integer(0) : -1;
    }
    int64_t money() { return value("SELECT money FROM accounts"); }
    int64_t cube() { return value("SELECT cube FROM accounts"); }

    // Money the catalogue shows for a table price when it opens now.
    int64_t priceNow(double tablePrice) {
        // The price moves with the clock, so it must be worked out at the moment of the request.
        // For a table price of 52,000 it stays between 41,600 and 62,400.
        return CampusRules::changeConstructPrice(tablePrice, clock.epochSeconds());
    }
    // Status 1 builds or upgrades and -1 demolishes. Grade 0 asks for a new building, and a higher
    // grade with the type already standing asks for an upgrade.
    Fields start(int area, int btype, int grade, int64_t money, int64_t cube = 0, int status = 1) {
        return signedCall("construct_start", login,
                          {{"area_id", std::to_string(area)},
                           {"btype", std::to_string(btype)},
                           {"grade", std::to_string(grade)},
                           {"status", std::to_string(status)},
                           {"requireMoney", std::to_string(money)},
                           {"requireCube", std::to_string(cube)},
                           {"requireFame", "0"}});
    }
    // A demolition names no building: the type is sent as -1, and the server finds what stands on
    // the plot.
    Fields demolish(int area, int64_t price) { return start(area, -1, 0, price, 0, -1); }
    // The grade has to be the one under construction, so completing an upgrade to grade 1 must say
    // 1.
    Fields complete(int area, int grade = 0) {
        return signedCall(
            "construct_complete", login,
            {{"area_id", std::to_string(area)}, {"status", "2"}, {"grade", std::to_string(grade)}});
    }
    // Amounts are strings so that a test can claim a number too large for an integer.
    Fields reward(int area, const std::string& money, const std::string& fame = "0",
                  const std::string& exp = "0") {
        return signedCall("get_construct_reward", login,
                          {{"area_id", std::to_string(area)},
                           {"reward_money", money},
                           {"reward_fame", fame},
                           {"reward_exp", exp}});
    }
    Fields load() { return signedCall("load_construct", login); }
    // Building 121 (money52000, an hour, money600 every two hours) standing on plot 1.
    void standing121() {
        // A failed assertion here leaves this helper but not the test that called it, so the later
        // checks of that test would still run and fail too.
        ASSERT_EQ(start(1, 121, 0, priceNow(52000)).at("success"), "1");
        clock.advance(3600);
        ASSERT_EQ(complete(1).at("success"), "1");
    }

    Login login;
};

TEST_F(CampusOperations, ANewCampusHasNoRecordsAndABuildingIsChargedThePriceInEffect) {
    // The answer is 2 while the campus has no records, and becomes 1 once a plot has one.
    EXPECT_EQ(load().at("success"), "2");
    const int64_t price = priceNow(52000);
    // Below or above every price the row swings through, in the wrong currency, negative, at a
    // grade a new building does not start at.
    for (const Fields& forged :
         {start(1, 121, 0, 41599), start(1, 121, 0, 62401), start(1, 121, 0, 0, 51),
          start(1, 121, 0, price, 1), start(1, 121, 0, -price), start(1, 121, 1, price)})
        EXPECT_EQ(forged.at("success"), "0");
    // A price the row had hours ago, or at another moment of its swing, no longer holds: the
    // answer says so with the server's time, for the catalogue to show the price in effect.
    for (const int64_t stale :
         {int64_t{CampusRules::changeConstructPrice(52000, clock.epochSeconds() - 31416)},
          price - 1000, int64_t{41600}, int64_t{62400}}) {
        // These prices lie within the row's swing, so they are answered 3, a price that has moved,
        // and not 0 like the impossible ones above.
        const Fields moved = start(1, 121, 0, stale);
        EXPECT_EQ(moved.at("success"), "3") << stale;
        EXPECT_EQ(moved.at("serverTimeStamp"), std::to_string(clock.epochSeconds()));
    }
    // This request is written out in full because start takes whole numbers and could not send
    // "1e30".
    EXPECT_EQ(signedCall("construct_start", login,
                         {{"area_id", "1"},
                          {"btype", "121"},
                          {"grade", "0"},
                          {"status", "1"},
                          {"requireMoney", "1e30"},
                          {"requireCube", "0"},
                          {"requireFame", "0"}})
                  .at("success"),
              "0");
    // None of the refusals above, whether 0 or 3, took any money.
    EXPECT_EQ(money(), 10'000'000);

    // The price the catalogue showed five minutes ago still holds.
    const int64_t earlier = CampusRules::changeConstructPrice(52000, clock.epochSeconds() - 300);
    // What is charged is the price claimed, not the one in effect now, so the player pays what the
    // catalogue showed.
    const Fields started = start(1, 121, 0, earlier);
    ASSERT_EQ(started.at("success"), "1");
    EXPECT_EQ(started.at("gamerMoney"), std::to_string(10'000'000 - earlier));
    EXPECT_EQ(started.at("serverTimeStamp"), std::to_string(clock.epochSeconds()));

    const Fields loaded = load();
    EXPECT_EQ(loaded.at("success"), "1");
    EXPECT_EQ(loaded.at("bundle_area_id"), "1");
    EXPECT_EQ(loaded.at("bundle_type"), "121");
    EXPECT_EQ(loaded.at("bundle_status"), "1");
    EXPECT_EQ(loaded.at("bundle_start_time"), std::to_string(clock.epochSeconds()));
}

TEST_F(CampusOperations, PlotsKindsLevelsAndOneOfATypeAreTheServersRules) {
    const int64_t price = priceNow(52000);
    // The refused claims in this test carry a price that would hold, so each refusal comes from
    // the rule named beside it.
    EXPECT_EQ(start(0, 121, 0, price).at("success"), "0") << "a landmark plot";
    EXPECT_EQ(start(31, 121, 0, price).at("success"), "0") << "no such plot";
    EXPECT_EQ(start(3, 121, 0, price).at("success"), "0") << "the old house stands";
    EXPECT_EQ(start(5, 400, 0, price).at("success"), "0") << "no one builds old houses";
    EXPECT_EQ(start(5, 136, 0, priceNow(56000)).at("success"), "0") << "level 20 needed";
    // The next two refusals need this building: one repeats its type on plot 2, the other puts
    // another type on its plot.
    ASSERT_EQ(start(1, 121, 0, price).at("success"), "1");
    EXPECT_EQ(start(2, 121, 0, price).at("success"), "0") << "one of a type";
    EXPECT_EQ(start(1, 106, 0, price).at("success"), "0") << "the plot is taken";
    // Decorations, any number of them.
    EXPECT_EQ(start(2, 301, 0, priceNow(990)).at("success"), "1");
    EXPECT_EQ(start(5, 301, 0, priceNow(990)).at("success"), "1");
    setBalance("money", 10);
    // Type 106 shares the table price of 52,000 and plot 7 is free, so the balance of 10 is the
    // sole obstacle and the answer is 2.
    EXPECT_EQ(start(7, 106, 0, price).at("success"), "2");
    EXPECT_EQ(money(), 10);
}

TEST_F(CampusOperations, CompletionComesByTheServersClockOrByCubesPaidOnce) {
    ASSERT_EQ(start(1, 121, 0, priceNow(52000)).at("success"), "1");
    clock.advance(3599);
    EXPECT_EQ(complete(1).at("success"), "0") << "a second early";
    clock.advance(1);
    // The hour is over, but the claim says grade 1 while grade 0 is being built.
    EXPECT_EQ(complete(1, 1).at("success"), "0") << "another grade";
    const Fields done = complete(1);
    ASSERT_EQ(done.at("success"), "1");
    EXPECT_EQ(done.at("area_id"), "1");
    EXPECT_EQ(done.at("serverTimeStamp"), std::to_string(clock.epochSeconds()));
    // Reported again after a lost answer: the same completion, the period not begun anew.
    const int64_t completedAt = clock.epochSeconds();
    clock.advance(30);
    const Fields again = complete(1);
    EXPECT_EQ(again.at("success"), "1");
    EXPECT_EQ(again.at("serverTimeStamp"), std::to_string(completedAt));
    // The reward period still counts from the first completion. If a repeat moved it, a lost
    // answer would cost the player the 30 seconds.
    EXPECT_EQ(value("SELECT reward_start_time FROM campus_plots"), completedAt);
}

TEST_F(CampusOperations, CubesFinishAConstructionAtOnce) {
    setBalance("cube", 100);
    // Type 116 is priced in cubes: the money claim is 0 and 51 of the 100 cubes are taken, leaving
    // 49.
    ASSERT_EQ(start(2, 116, 0, 0, 51).at("success"), "1");
    EXPECT_EQ(cube(), 49);
    clock.advance(10);
    EXPECT_EQ(complete(2).at("success"), "0");
    for (const char* forged : {"0", "-1", "61", "1e9"})
        EXPECT_EQ(signedCall("use_cube_construct", login, {{"area_id", "2"}, {"cube_num", forged}})
                      .at("success"),
                  "0")
            << forged;
    EXPECT_EQ(cube(), 49);
    // 10 s of the hour have passed, so the cubes are worked out for the 3590 s left.
    const int32_t cubes = game::ProjectRules::cubesForTime(3590);
    const Fields paid = signedCall("use_cube_construct", login,
                                   {{"area_id", "2"}, {"cube_num", std::to_string(cubes)}});
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(paid.at("gamerCube"), std::to_string(49 - cubes));
    EXPECT_EQ(signedCall("use_cube_construct", login,
                         {{"area_id", "2"}, {"cube_num", std::to_string(cubes)}})
                  .at("success"),
              "0")
        << "paid once";
    // The clock has not moved since the payment, so the payment is what makes the building due.
    EXPECT_EQ(complete(2).at("success"), "1");
}

TEST_F(CampusOperations, ARewardIsPaidOncePerTermAtTheTablesAmount) {
    standing121();
    // The term of 7200 s counts from the completion, and its last second counts as due.
    clock.advance(7199);
    EXPECT_EQ(reward(1, "600").at("success"), "0") << "a second early";
    clock.advance(1);
    // The reward is due by now, so these are refused for their amounts: one too many, the wrong
    // kind, an extra kind, negative, and far too large.
    for (const Fields& forged :
         {reward(1, "601"), reward(1, "0", "600"), reward(1, "600", "0", "5"), reward(1, "-600"),
          reward(1, "99999999999999")})
        EXPECT_EQ(forged.at("success"), "0");
    const int64_t before = money();
    const Fields paid = reward(1, "600");
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(paid.at("gamerMoney"), std::to_string(before + 600));
    EXPECT_EQ(paid.at("serverTimeStamp"), std::to_string(clock.epochSeconds()));
    // Collecting starts a new term at once, so the same reward is not due again yet.
    EXPECT_EQ(reward(1, "600").at("success"), "0") << "a second collection";
    EXPECT_EQ(money(), before + 600);
    EXPECT_EQ(reward(5, "600").at("success"), "0") << "nothing stands there";
}

TEST_F(CampusOperations, AThreeValuedRewardIsRolledByTheServer) {
    setBalance("exp", 1'000'000);  // level 20 and more for 136
    ASSERT_EQ(start(1, 136, 0, priceNow(56000)).at("success"), "1");
    // The server's random source is replaced by one that yields 0.05, which the reward reads as a
    // roll of 5 out of 100. This fixes the outcome before the reward is claimed.
    server->game().setRandom(
        std::make_unique<platform::runtime::SequenceRandom>(std::vector<double>{0.05}));
    // A million seconds is more than the construction needs, and the same step below outlasts the
    // reward term, so this test does not depend on either length.
    clock.advance(1'000'000);
    ASSERT_EQ(complete(1).at("success"), "1");
    clock.advance(1'000'000);
    const int64_t before = money();
    // 10,200 is the highest of the three values, so one more is out of range.
    EXPECT_EQ(reward(1, "10201").at("success"), "0") << "above the range";
    // The client's own roll said 230; the server's roll of 5 pays the third value.
    ASSERT_EQ(reward(1, "230").at("success"), "1");
    EXPECT_EQ(money(), before + 10'200);
}

TEST_F(CampusOperations, AnUpgradeCostsItsGradesShareInMoneyAndTheOldGradePaysMeanwhile) {
    standing121();
    // A full term passes first, so grade 0's reward is already due when the upgrade starts.
    clock.advance(7200);
    // 10 % of 52,000, in money only.
    for (const Fields& forged : {start(1, 121, 1, 5199), start(1, 121, 1, 5200, 51),
                                 start(1, 121, 2, 5200), start(1, 106, 1, 5200)})
        EXPECT_EQ(forged.at("success"), "0");
    const int64_t before = money();
    // The share is taken from the table price and does not swing with the clock: 10 % of 52,000 is
    // 5,200 at any time.
    const Fields upgraded = start(1, 121, 1, 5200);
    ASSERT_EQ(upgraded.at("success"), "1");
    EXPECT_EQ(upgraded.at("gamerMoney"), std::to_string(before - 5200));
    // The due reward is still there, at grade 0's amount.
    EXPECT_EQ(reward(1, "660").at("success"), "0");
    ASSERT_EQ(reward(1, "600").at("success"), "1");
    // The upgrade takes 1.1 hours.
    clock.advance(3959);
    // 1.1 hours are 3960 s, so 3959 s is one second early.
    EXPECT_EQ(complete(1, 1).at("success"), "0");
    clock.advance(1);
    ASSERT_EQ(complete(1, 1).at("success"), "1");
    // Completing the upgrade begins a new term, and a full 7200 s later the reward is paid at
    // grade 1's 660.
    clock.advance(7200);
    EXPECT_EQ(reward(1, "660").at("success"), "1");
    EXPECT_EQ(load().at("bundle_grade"), "1");
}

TEST_F(CampusOperations, ADemolitionCostsItsShareAndLeavesAClearedRecord) {
    // Old house 400 on plot 3: 5 % of 52,000.
    for (const Fields& forged : {demolish(3, 2599), demolish(3, 0), start(3, 400, 0, 2600, 0, -1)})
        EXPECT_EQ(forged.at("success"), "0");
    // Nothing stands on plot 5, so even a free demolition is refused.
    EXPECT_EQ(demolish(5, 0).at("success"), "0") << "nothing to demolish";
    const Fields cleared = demolish(3, 2600);
    ASSERT_EQ(cleared.at("success"), "1");
    EXPECT_EQ(cleared.at("gamerMoney"), std::to_string(10'000'000 - 2600));
    EXPECT_EQ(demolish(3, 2600).at("success"), "0") << "demolished already";
    // The record stays after the demolition, with type 400 and status -1. It tells a cleared plot
    // from one whose old house still stands.
    const Fields loaded = load();
    EXPECT_EQ(loaded.at("bundle_area_id"), "3");
    EXPECT_EQ(loaded.at("bundle_type"), "400");
    EXPECT_EQ(loaded.at("bundle_status"), "-1");
    // The plot takes a building now; a decoration comes down for nothing.
    ASSERT_EQ(start(3, 301, 0, priceNow(990)).at("success"), "1");
    // The decoration comes down without having been reported complete.
    EXPECT_EQ(demolish(3, 0).at("success"), "1");
}

}  // namespace
}  // namespace server_test
