// The project cycle on the server: a start at the table's price with the work and synergy of
// the seated team, a finish only when the server's clock says so or cubes paid, a reward paid
// once.
#include <memory>
#include <string>

#include "game/app/tables/ProjectRules.hpp"
#include "platform/runtime/Random.hpp"
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using game::ProjectRules;

// Japanese table, floor 1: slot 1 costs nothing and needs 12000, slot 2 costs 330 and needs
// 110000, slot 3 costs 112, needs 24000 and may win a ticket.
constexpr int kFounderWork = 52;  // the founder codes 52 at the coding desk of floor 1
// Floor 1 favours the creative, as the founder is: 10 percent more money.
constexpr const char* kFounderSynergy = "10";

// Each test plays one company. The helpers in SQL write its rows straight into the database, past
// the server's checks, while start, finish, collect and balance go through signed requests, so a
// test arranges a state with the first kind and judges the server with the second. Staff slot 0 is
// the founder, and project orders count three slots to a floor: slot 2 of floor 2 is (2 - 1) * 3 +
// 2 = 5.
class ProjectCycle : public ServerHarness {
protected:
    void SetUp() override {
        // The account has to exist first, because the UPDATE below touches only rows already in
        // the table.
        login = newAccount("builder", "ja");
        // A player past the beginner's hour, whose projects run their whole time.
        sql("UPDATE beginners_wings SET start_time = 0");
    }

    int64_t account() const { return std::stoll(login.gamerIdx); }
    // Writes the member over whatever the slot held. The columns run in another order than the
    // parameters: exp stands before floor and room, and stress comes last, after a fixed 0.
    void seat(int64_t slot, int64_t staffId, int64_t floor, int64_t room, int64_t stress = 0,
              int64_t exp = 0) {
        sql("INSERT OR REPLACE INTO staff VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, ?7)",
            {account(), slot, staffId, exp, floor, room, stress});
    }
    // The 1 marks the floor as open. An order on a floor without such a row is refused.
    void openFloor(int64_t floor) {
        sql("INSERT INTO floors VALUES (?1, ?2, 1, -1)", {account(), floor});
    }
    // Sets the balance outright rather than adding to it, so a test can stand exactly at a price
    // or one below it.
    void setMoney(int64_t money) {
        sql("UPDATE accounts SET money = ?1 WHERE idx = ?2", {money, account()});
    }

    // The figures are text so that a test can send an empty, negative or oversized one. The merge
    // takes over only the keys that extra lacks, so a field given in extra wins over the one built
    // here.
    Fields start(int order, const std::string& work, const std::string& synergy,
                 const std::string& price, Fields extra = {}) {
        extra.merge(Fields{{"project_order", std::to_string(order)},
                           {"sum_of_work", work},
                           {"sum_of_synergy", synergy},
                           {"require_money", price}});
        return signedCall("projectstarttime", login, extra);
    }
    // Here k counts from 0 while start counts from 1: the project begun with start(3, ...) is
    // finished and collected as number 2. The project_order of use_cube counts from 0 as well.
    Fields finish(int k) {
        return signedCall("projectImmediateComplete", login, {{"project_num", std::to_string(k)}});
    }
    // The collection form with the table row of floor 1, slot 1, unless told otherwise.
    Fields collect(int floor, int k, Fields change = {}) {
        Fields form{{"floor_num", std::to_string(floor)},
                    {"project_num", std::to_string(k)},
                    {"reward_money", "80"},
                    {"reward_fame", "0"},
                    {"reward_cube", "0"},
                    {"cube_random", "0"},
                    {"exp_for_gamer", "8"},
                    {"exp_for_staff", "52"},
                    {"staff_stress", "15"}};
        // Assignment replaces a default and adds a name the form lacks, so a test states only what
        // differs from the table row.
        for (const auto& [name, value] : change) form[name] = value;
        return signedCall("get_reward", login, form);
    }
    // Asks the server anew on each call, so it shows what was stored and not what an earlier
    // answer claimed.
    int64_t balance(const char* field) { return std::stoll(signedCall("load", login).at(field)); }

    Login login;
};

// Follows one project from start to reward and tests the finish on both sides of its last second.
// The stored state is read at the end, since an answer alone would not show that a second
// collection paid nothing.
TEST_F(ProjectCycle, AStartRunsOnTheServersClockAndPaysItsRewardOnce) {
    const int64_t money = balance("money");
    const Fields started = start(1, "52", kFounderSynergy, "0");
    ASSERT_EQ(started.at("success"), "1");
    EXPECT_EQ(started.at("projectOrder"), "1");
    EXPECT_EQ(started.at("sumOfWork"), "52");
    EXPECT_EQ(started.at("serverTimeStamp"), std::to_string(clock.epochSeconds()));
    EXPECT_EQ(std::stoll(started.at("gamerMoney")), money);

    // The arguments are the work the project needs, the number of members on the team and the sum
    // of their work.
    const int32_t duration = ProjectRules::duration(12000, 1, kFounderWork);
    // One second short of the end, the last moment at which both the finish and the collection
    // must be refused.
    clock.advance(duration - 1);
    EXPECT_EQ(finish(0).at("success"), "0");
    EXPECT_EQ(finish(0).at("currentTime"), std::to_string(clock.epochSeconds()));
    EXPECT_EQ(collect(1, 0).at("success"), "0");  // not finished
    clock.advance(1);
    ASSERT_EQ(finish(0).at("success"), "1");
    // Asking again must do no harm, as a client may repeat the request when an answer is lost. The
    // order in the answer counts from 0.
    EXPECT_EQ(finish(0).at("projectOrder"), "0");  // asked again: still finished

    const Fields paid = collect(1, 0);
    ASSERT_EQ(paid.at("success"), "1");
    // The table pays 80 and the synergy of 10 percent adds 80 * 10 / 100 = 8.
    EXPECT_EQ(std::stoll(paid.at("gamerMoney")), money + 80 + 8);
    EXPECT_EQ(paid.at("gamerExp"), "8");
    EXPECT_EQ(paid.at("projectOrder"), "0");
    EXPECT_EQ(paid.at("getCubeNum"), "0");
    // The answer numbers the team's members from 1, but the value is the staff slot, and the
    // founder sits in slot 0.
    EXPECT_EQ(paid.at("selectedStaffOrder1"), "0");
    EXPECT_EQ(paid.at("selectedStaffExp1"), "52");
    EXPECT_EQ(paid.at("selectedStaffStress1"), "15");
    // The founder worked alone, so the second place in the answer is there but empty.
    EXPECT_EQ(paid.at("selectedStaffOrder2"), "");

    EXPECT_EQ(collect(1, 0).at("success"), "0");  // replayed
    const Fields load = signedCall("load", login);
    EXPECT_EQ(std::stoll(load.at("money")), money + 80 + 8);
    // A start time of -1 marks a slot in which no project runs, so the collection has freed it.
    EXPECT_EQ(load.at("projStartTime1"), "-1");
    EXPECT_EQ(load.at("staffExp1"), "52");
}

// Each case breaks one condition and leaves the others met as far as it can, so that a refusal
// points to its own cause. The answer 2 means too little money, and 0 means the start itself is
// not allowed.
TEST_F(ProjectCycle, StartsThatTheFloorOrTheFiguresDoNotAllowChangeNothing) {
    // Floors 2 and 3 are open so that orders 4 and 7 fail for their staff and not for a closed
    // floor. Order 10 is slot 1 of floor 4, which stays closed.
    openFloor(2);
    openFloor(3);
    seat(1, 1002, 3, 1, 100);  // worn out
    struct Case {
        const char* what;
        int order;
        const char* work;
        const char* synergy;
        const char* price;
        const char* success;
    };
    // Order 7 is slot 1 of floor 3, where the worn out member sits. Order 76 would be slot 1 of a
    // floor 26, since (76 - 1) / 3 = 25 whole floors come before it.
    for (const Case c : {
             Case{"unpaid", 2, "52", "10", "330", "2"},
             Case{"a price not the table's", 2, "52", "10", "1", "0"},
             Case{"a free start of a paid project", 2, "52", "10", "0", "0"},
             Case{"no staff", 4, "52", "10", "0", "0"},
             Case{"a closed floor", 10, "52", "10", "0", "0"},
             Case{"a member above 99 stress", 7, "24", "0", "0", "0"},
             Case{"no such project", 76, "52", "10", "0", "0"},
         }) {
        // 100 is too little for the price of 330 but enough for the false prices of 1 and 0, so
        // those two are refused for the price and not for want of money.
        setMoney(100);
        EXPECT_EQ(start(c.order, c.work, c.synergy, c.price).at("success"), c.success) << c.what;
    }
    EXPECT_EQ(balance("money"), 100);
    const Fields load = signedCall("load", login);
    // Nine orders cover the three slots of each of the three open floors.
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(load.at("projStartTime" + std::to_string(n)), "-1");

    // One project per floor: a second slot waits for the first to be collected.
    ASSERT_EQ(start(1, "52", kFounderSynergy, "0").at("success"), "1");
    // 1000 covers the 330, which leaves the running project on the floor as the reason for the
    // refusal.
    setMoney(1000);
    EXPECT_EQ(start(2, "52", kFounderSynergy, "330").at("success"), "0");
}

// The client sends the sums, but the server must hold them against the seated team: the founder
// alone makes 52 work and 10 synergy. Too little is refused just as too much is, so only the exact
// figures pass.
TEST_F(ProjectCycle, WorkAndSynergyOtherThanTheTeamsAreRefused) {
    setMoney(100);
    struct Case {
        const char* what;
        const char* work;
        const char* synergy;
    };
    // The last case does not fit a 64-bit integer, whose largest value is 9223372036854775807, so
    // it must be refused as text rather than wrapped or cut to some number.
    for (const Case c : {
             Case{"more work", "5000", "10"},
             Case{"less work", "40", "10"},
             Case{"no work", "0", "10"},
             Case{"a negative work sum", "-52", "10"},
             Case{"a full synergy", "52", "100"},
             Case{"the synergy of two matches", "52", "20"},
             Case{"a bonus no floor gives", "52", "30"},
             Case{"less synergy than the team's", "52", "0"},
             Case{"no synergy at all", "52", ""},
             Case{"a work sum past 64 bits", "99999999999999999999", "10"},
         })
        EXPECT_EQ(start(1, c.work, c.synergy, "0").at("success"), "0") << c.what;
    EXPECT_EQ(signedCall("load", login).at("projStartTime1"), "-1");

    // The team's own figures start it, and its synergy is what the reward pays.
    const int64_t money = balance("money");
    // The same order with the right figures now starts, which shows that the refusals above left
    // the slot free.
    ASSERT_EQ(start(1, "52", "10", "0").at("sumOfWork"), "52");
    clock.advance(ProjectRules::duration(12000, 1, kFounderWork));
    ASSERT_EQ(finish(0).at("success"), "1");
    EXPECT_EQ(std::stoll(collect(1, 0).at("gamerMoney")), money + 80 + 8);
}

// Two members work here, 52 + 24 = 76, yet the synergy stays at 10 because the designer does not
// match what floor 1 favours. Taking a member away is refused from the start until the reward is
// paid.
TEST_F(ProjectCycle, TheTeamThatStartedAProjectStaysUntilItIsCollected) {
    seat(1, 1002, 1, 2);  // a designer at the design desk: 24 more
    const int32_t duration = ProjectRules::duration(12000, 2, kFounderWork + 24);
    ASSERT_EQ(start(1, "76", kFounderSynergy, "0").at("success"), "1");
    auto fire = [this] {
        return signedCall("firestaff", login, {{"fire_staff_order", "1"}}).at("success");
    };
    auto unseat = [this] {
        return signedCall("staffclear", login, {{"inven_staff_order", "1"}}).at("success");
    };
    // Neither while it runs nor once it is finished: its time and reward rest on them.
    clock.advance(1);
    EXPECT_EQ(fire(), "0");
    EXPECT_EQ(unseat(), "0");
    EXPECT_EQ(finish(0).at("success"), "0") << "one second after the start";
    // Together with the first second this makes duration - 1, so the project is still one second
    // short.
    clock.advance(duration - 2);
    EXPECT_EQ(finish(0).at("success"), "0");
    clock.advance(1);
    ASSERT_EQ(finish(0).at("success"), "1");
    EXPECT_EQ(fire(), "0");
    EXPECT_EQ(unseat(), "0");

    const Fields paid = collect(1, 0);
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(paid.at("selectedStaffOrder2"), "1");
    // Each member receives the whole 52 from the form; it is not shared out between the two.
    EXPECT_EQ(paid.at("selectedStaffExp2"), "52");
    // The same request that was refused twice now passes, so it was the project that held the
    // member and nothing else.
    EXPECT_EQ(fire(), "1");
}

// The duration belongs to the started project and must not be worked out again from the staff
// table when the finish is asked for.
TEST_F(ProjectCycle, ADurationIsTheOneFixedAtTheStart) {
    seat(1, 1002, 1, 2);
    ASSERT_EQ(start(1, "76", kFounderSynergy, "0").at("success"), "1");
    // Were the team to change all the same, the clock would not follow it.
    sql("DELETE FROM staff WHERE account = ?1 AND slot = 1", {account()});
    // Still the time of two members with 76 work, although only the founder with 52 is left. A
    // finish that read the team afresh would work with 1 member and 52.
    clock.advance(ProjectRules::duration(12000, 2, 76) - 1);
    EXPECT_EQ(finish(0).at("success"), "0");
    clock.advance(1);
    EXPECT_EQ(finish(0).at("success"), "1");
}

// The collection form repeats the table row, and the server compares it instead of paying what it
// says. Each case departs from the right form in one respect.
TEST_F(ProjectCycle, CollectionsThatDoNotMatchTheFinishedProjectAreRefused) {
    ASSERT_EQ(start(1, "52", kFounderSynergy, "0").at("success"), "1");
    clock.advance(ProjectRules::duration(12000, 1, kFounderWork));
    ASSERT_EQ(finish(0).at("success"), "1");
    struct Case {
        const char* what;
        int floor;
        int k;
        Fields change;
    };
    for (const Case& c : {
             Case{"wrong floor", 2, 0, {}},
             Case{"another slot", 1, 1, {}},
             Case{"more money", 1, 0, {{"reward_money", "8000"}}},
             Case{"more experience", 1, 0, {{"exp_for_gamer", "800"}}},
             Case{"less stress", 1, 0, {{"staff_stress", "0"}}},
             Case{"a ticket", 1, 0, {{"reward_cube", "1"}, {"cube_random", "100"}}},
         })
        EXPECT_EQ(collect(c.floor, c.k, c.change).at("success"), "0") << c.what;
    // The true form is still paid after all the refusals, so a wrong one neither uses up the
    // reward nor clears the slot.
    EXPECT_EQ(collect(1, 0).at("success"), "1");
}

// The client offers a number of cubes, and the server works out its own price from the seconds
// left. A lower offer is refused, and a higher one is charged only at the price.
TEST_F(ProjectCycle, CubesPayTheServersPriceForTheTimeLeft) {
    ASSERT_EQ(start(1, "52", kFounderSynergy, "0").at("success"), "1");
    const int32_t duration = ProjectRules::duration(12000, 1, kFounderWork);
    clock.advance(100);
    // The clock is not advanced again in this test, so this price holds for each offer below.
    const int32_t price = ProjectRules::cubesForTime(duration - 100);
    const int64_t cubes = balance("cube");
    auto useCube = [this](const std::string& offer) {
        return signedCall("use_cube", login, {{"project_order", "0"}, {"cube_num", offer}});
    };
    const Fields tooLow = useCube(std::to_string(price - 1));
    EXPECT_EQ(tooLow.at("success"), "0");
    // The refusal names the server's time, by which the price was worked out.
    EXPECT_EQ(tooLow.at("serverTimeStamp"), std::to_string(clock.epochSeconds()));
    EXPECT_EQ(balance("cube"), cubes);
    EXPECT_EQ(
        signedCall("use_cube", login, {{"project_order", "1"}, {"cube_num", "5"}}).at("success"),
        "0");  // nothing runs there

    // Four more than the price are offered, but the balance checked below falls by the price
    // alone.
    const Fields paid = useCube(std::to_string(price + 4));
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(paid.at("projectOrder"), "0");
    EXPECT_EQ(std::stoll(paid.at("gamerCube")), cubes - price);
    EXPECT_EQ(useCube("60").at("success"), "0");  // paid already
    // The clock is still 100 seconds after the start, so it is the payment that finished the
    // project.
    EXPECT_EQ(finish(0).at("success"), "1");
    EXPECT_EQ(balance("cube"), cubes - price);
}

// The answer 2 tells a lack of cubes apart from the 0 of an offer that is too low. The project
// must go on running, as the refused finish shows.
TEST_F(ProjectCycle, CubesThePlayerDoesNotHaveFinishNothing) {
    ASSERT_EQ(start(1, "52", kFounderSynergy, "0").at("success"), "1");
    sql("UPDATE accounts SET cube = 0 WHERE idx = ?1", {account()});
    EXPECT_EQ(
        signedCall("use_cube", login, {{"project_order", "0"}, {"cube_num", "60"}}).at("success"),
        "2");
    EXPECT_EQ(finish(0).at("success"), "0");
}

TEST_F(ProjectCycle, TheEventProjectsTicketIsRolledAgainstItsChance) {
    // Floor 1, slot 3: one ticket at a chance of the table's cubeRandom percent. Its customer
    // asks for a member of rank 0: a creative designer beside the creative founder.
    seat(1, 2009, 1, 2);
    // The draw stands for a number from 0 up to 1 and is held against 25 percent: 0.0 falls under
    // 0.25 and wins the ticket, 0.999 does not.
    struct Case {
        double draw;
        const char* tickets;
    };
    for (const Case c : {Case{0.0, "1"}, Case{0.999, "0"}}) {
        // The second round needs the slot free and the ticket count back at 0, or gamerTicket
        // would carry over what the first round won.
        sql("DELETE FROM projects", {});
        sql("UPDATE accounts SET money = 1000, ticket = 0 WHERE idx = ?1", {account()});
        // Puts a source with a single prepared value in place of the server's own, so the roll has
        // a known result.
        server->game().setRandom(
            std::make_unique<platform::runtime::SequenceRandom>(std::vector<double>{c.draw}));
        // The customer has to come before the start, because the start request carries the time of
        // the arrival.
        const std::string arrival = std::to_string(customerArrives(login, 1));
        // The work is 52 + 32 = 84, and two matching members give 2 * 10 = 20 synergy.
        ASSERT_EQ(start(3, "84", "20", "112", {{"customer_arrived_at", arrival}}).at("success"),
                  "1");
        clock.advance(ProjectRules::duration(24000, 2, 84));
        ASSERT_EQ(finish(2).at("success"), "1");
        // The default form belongs to slot 1, so the figures that slot 3 changes are all replaced.
        // Only the fame stays as it was.
        const Fields paid = collect(1, 2,
                                    {{"reward_money", "320"},
                                     {"reward_cube", "1"},
                                     {"cube_random", "25"},
                                     {"exp_for_gamer", "14"},
                                     {"exp_for_staff", "75"},
                                     {"staff_stress", "18"}});
        ASSERT_EQ(paid.at("success"), "1") << c.draw;
        EXPECT_EQ(paid.at("getCubeNum"), c.tickets) << c.draw;
        EXPECT_EQ(paid.at("gamerTicket"), c.tickets) << c.draw;
    }
}

TEST_F(ProjectCycle, SynergyRaisesTheMoneyAndTheUpgradeCutsTheStress) {
    // A creative designer beside the creative founder (32 at the design desk): two members of
    // the personality floor 1 favours.
    seat(1, 2009, 1, 2);
    // Puts floor 1 at upgrade level 2, which takes three quarters off the stress a project brings.
    sql("INSERT INTO floor_upgrades VALUES (?1, 1, 2, -1, 1)", {account()});
    const int64_t money = balance("money");
    ASSERT_EQ(start(1, "84", "20", "0").at("success"), "1");
    clock.advance(ProjectRules::duration(12000, 2, 84));
    ASSERT_EQ(finish(0).at("success"), "1");
    const Fields paid = collect(1, 0);
    ASSERT_EQ(paid.at("success"), "1");
    // Two matching members raise the 80 by 20 percent, which is 16.
    EXPECT_EQ(std::stoll(paid.at("gamerMoney")), money + 80 + 16);
    EXPECT_EQ(paid.at("selectedStaffOrder2"), "1");
    // A quarter of 15 is 3.75, and the fraction is dropped. The form still sends the table's 15,
    // as the server makes the cut itself.
    EXPECT_EQ(paid.at("selectedStaffStress1"), "3");  // 15 less three quarters
    EXPECT_EQ(paid.at("selectedStaffStress2"), "3");
}

// The floors of one request succeed or fail as a whole. The lists are matched by position, so
// floor 1 goes with 52 work and 10 synergy, and floor 2 with 24 and 0.
TEST_F(ProjectCycle, EveryIdleFloorStartsTogetherOrNoneDoes) {
    openFloor(2);
    seat(1, 1002, 2, 3);  // a designer at a design desk: 24
    setMoney(2000);
    // The work type is the slot to start on each floor, here slot 2, which gives orders 2 and 5.
    auto together = [this](const std::string& floors, const std::string& works,
                           const std::string& total) {
        return signedCall("work_together", login,
                          {{"work_type", "2"},
                           {"bundle_office_floor", floors},
                           {"bundle_sum_of_work", works},
                           {"bundle_sum_of_synergy", "10,0"},
                           {"requireMoney", total}});
    };
    const int64_t price = 330 + 240;                                // slot 2 of floors 1 and 2
    EXPECT_EQ(together("1,2", "52,24", "330").at("success"), "0");  // not the total
    // 660 is twice the 330 of floor 1, so the total agrees with the list and only the repeated
    // floor is left to refuse.
    EXPECT_EQ(together("1,1", "52,52", "660").at("success"), "0");  // a floor twice
    // Two floors with a single work figure: lists of unequal length are refused, not filled up.
    EXPECT_EQ(together("1,2", "52", std::to_string(price)).at("success"), "0");
    // One short of the whole price, though enough for either floor alone: nothing may start on a
    // part of the money.
    setMoney(price - 1);
    EXPECT_EQ(together("1,2", "52,24", std::to_string(price)).at("success"), "2");

    setMoney(price);
    const Fields started = together("1,2", "52,24", std::to_string(price));
    ASSERT_EQ(started.at("success"), "1");
    EXPECT_EQ(started.at("gamerMoney"), "0");
    const Fields load = signedCall("load", login);
    EXPECT_EQ(load.at("projSumOfWork2"), "52");
    EXPECT_EQ(load.at("projSumOfWork5"), "24");
    EXPECT_EQ(load.at("projStartTime5"), std::to_string(clock.epochSeconds()));
}

// The cases run in order on the same founder, so each one begins with the form the last success
// left. The fourth is refused because the third has already given him that form.
TEST_F(ProjectCycle, TheCeoTakesTheFormOfHisLevelsBandOnly) {
    struct Case {
        int64_t exp;
        const char* newId;
        const char* success;
    };
    for (const Case c : {
             Case{5399, "2001", "0"},                           // level 9
             Case{5400, "3001", "0"},                           // level 10 is not the third band
             Case{5400, "2001", "1"}, Case{6000, "2001", "0"},  // already his form
             Case{27000, "5001", "1"},                          // level 46 skips the forms between
         }) {
        // The level follows from the experience, so setting the experience is enough to move the
        // founder between bands.
        sql("UPDATE staff SET exp = ?1 WHERE account = ?2 AND slot = 0", {c.exp, account()});
        const Fields a = signedCall("change_vovor", login, {{"new_id", c.newId}});
        EXPECT_EQ(a.at("success"), c.success) << c.exp << " " << c.newId;
    }
    const Fields load = signedCall("load", login);
    EXPECT_EQ(load.at("staffId1"), "5001");
    // The first character of each book belongs to the founder's form of that band. Forms he took
    // are marked, while the third, which he passed over, stays 0.
    EXPECT_EQ(load.at("collectBook2").substr(0, 1), "1");
    EXPECT_EQ(load.at("collectBook5").substr(0, 1), "1");
    EXPECT_EQ(load.at("collectBook3").substr(0, 1), "0");
}

}  // namespace
}  // namespace server_test
