// The beginner's hour on the server: it opens once per account when the company is founded,
// and only a floor's first project started inside it runs a fifth of its time, a time fixed at
// the start.
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/app/tables/BeginnersWingsRules.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "server/Database.hpp"
#include "server/Schema.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using game::BeginnersWingsRules;
using game::ProjectRules;

constexpr int64_t kHour = BeginnersWingsRules::APPLY_TIME;

// Japanese table: floor 1 slot 1 needs 12000 and costs nothing, slot 2 needs 110000 for 330,
// slot 3 needs 24000 for 112; floor 2 slot 1 needs 15000 and costs nothing. The founder puts
// 52 work and 10 synergy into floor 1; a designer at floor 2's design desk puts in 24 and 0.
// Slot 3 is the customer's, who asks for a member of rank 0: a creative designer beside the
// founder makes 84 and 20.
struct Project {
    int order;
    const char* work;
    const char* synergy;
    const char* price;
    int32_t requireTime;
    int32_t staff = 1;
};
constexpr Project kFloor1Slot1{1, "52", "10", "0", 12000};
constexpr Project kFloor1Slot2{2, "52", "10", "330", 110000};
constexpr Project kFloor1Slot3{3, "84", "20", "112", 24000, 2};
constexpr Project kFloor2Slot1{4, "24", "0", "0", 15000};

int32_t fullTime(const Project& p) {
    return ProjectRules::duration(p.requireTime, p.staff, std::stoi(p.work));
}

class BeginnersWings : public ServerHarness {
protected:
    void SetUp() override { login = newAccount("fledgling", "ja"); }

    int64_t account() const { return std::stoll(login.gamerIdx); }
    void openFloorTwo() {
        sql("INSERT INTO floors VALUES (?1, 2, 1, -1)", {account()});
        sql("INSERT INTO staff VALUES (?1, 1, 1002, 0, 2, 3, 0, 0)", {account()});
    }

    Fields startWings() { return signedCall("start_beginners_wings", login); }
    int64_t wingsEnd() {
        const Fields answer = startWings();
        EXPECT_EQ(answer.at("success"), "1");
        return std::stoll(answer.at("endTimeBeginnersWings"));
    }
    // Slot 3 comes with its customer and the designer his floor asks for.
    Fields start(const Project& p) {
        Fields form{{"project_order", std::to_string(p.order)},
                    {"sum_of_work", p.work},
                    {"sum_of_synergy", p.synergy},
                    {"require_money", p.price}};
        if (p.order == kFloor1Slot3.order) {
            sql("INSERT OR REPLACE INTO staff VALUES (?1, 1, 2009, 0, 1, 2, 0, 0)", {account()});
            form["customer_arrived_at"] = std::to_string(customerArrives(login, 1));
        }
        return signedCall("projectstarttime", login, form);
    }
    std::string finish(const Project& p) {
        return signedCall("projectImmediateComplete", login,
                          {{"project_num", std::to_string(p.order - 1)}})
            .at("success");
    }
    // The project's finish is refused one second before `seconds` from now and accepted at it.
    void expectDueAfter(const Project& p, int64_t seconds, const std::string& what) {
        clock.advance(seconds - 1);
        EXPECT_EQ(finish(p), "0") << what << ": one second early";
        clock.advance(1);
        EXPECT_EQ(finish(p), "1") << what;
    }

    Login login;
};

TEST_F(BeginnersWings, AFloorsFirstProjectInsideTheHourRunsAFifthOfItsTime) {
    const int64_t end = wingsEnd();
    EXPECT_EQ(end, clock.epochSeconds() + kHour);

    const Fields started = start(kFloor1Slot1);
    ASSERT_EQ(started.at("success"), "1");
    EXPECT_EQ(started.at("projectTimeBonusRatio"), "5");
    // A game that comes back counts it down as it was started.
    EXPECT_EQ(signedCall("load", login).at("projTimeBonusRatio1"), "5");
    expectDueAfter(kFloor1Slot1, fullTime(kFloor1Slot1) / 5, "floor 1");

    // Cubes pay for what is left of the short time only.
    openFloorTwo();
    ASSERT_EQ(start(kFloor2Slot1).at("projectTimeBonusRatio"), "5");
    clock.advance(fullTime(kFloor2Slot1) / 5 - 1);
    EXPECT_EQ(
        signedCall("use_cube", login, {{"project_order", "3"}, {"cube_num", "1"}}).at("success"),
        "1");
}

TEST_F(BeginnersWings, OnlyTheFirstSlotOfAFloorIsShortened) {
    struct Case {
        const char* what;
        Project project;
        int32_t ratio;
    };
    for (const Case& c :
         {Case{"floor 1, slot 1", kFloor1Slot1, 5}, Case{"floor 1, slot 2", kFloor1Slot2, 1},
          Case{"floor 1, slot 3", kFloor1Slot3, 1}, Case{"floor 2, slot 1", kFloor2Slot1, 5}}) {
        login = newAccount(std::string("slot") + std::to_string(c.project.order), "ja");
        if (c.project.order == kFloor2Slot1.order) openFloorTwo();
        wingsEnd();
        const Fields started = start(c.project);
        ASSERT_EQ(started.at("success"), "1") << c.what;
        EXPECT_EQ(started.at("projectTimeBonusRatio"), std::to_string(c.ratio)) << c.what;
        expectDueAfter(c.project, fullTime(c.project) / c.ratio, c.what);
    }
}

TEST_F(BeginnersWings, StartingEveryFloorAtOnceShortensEachFloorsFirstProject) {
    openFloorTwo();
    wingsEnd();
    const Fields started = signedCall("work_together", login,
                                      {{"work_type", "1"},
                                       {"bundle_office_floor", "1,2"},
                                       {"bundle_sum_of_work", "52,24"},
                                       {"bundle_sum_of_synergy", "10,0"},
                                       {"requireMoney", "0"}});
    ASSERT_EQ(started.at("success"), "1");
    EXPECT_EQ(started.at("projectTimeBonusRatio"), "5");
    const Fields load = signedCall("load", login);
    EXPECT_EQ(load.at("projTimeBonusRatio1"), "5");
    EXPECT_EQ(load.at("projTimeBonusRatio4"), "5");
    expectDueAfter(kFloor1Slot1, fullTime(kFloor1Slot1) / 5, "floor 1");
    clock.advance(fullTime(kFloor2Slot1) / 5 - fullTime(kFloor1Slot1) / 5 - 1);
    EXPECT_EQ(finish(kFloor2Slot1), "0");
    clock.advance(1);
    EXPECT_EQ(finish(kFloor2Slot1), "1");
}

TEST_F(BeginnersWings, StartsOutsideTheHourRunTheFullTime) {
    struct Case {
        const char* what;
        bool askedAtSignUp;
        int64_t startAfterSignUp;
        int32_t ratio;
    };
    // The hour runs from the sign-up, whenever the game first asks about it.
    for (const Case& c :
         {Case{"never asked", false, 0, 5}, Case{"the first second", true, 0, 5},
          Case{"the last second", true, kHour - 1, 5}, Case{"the hour's end", true, kHour, 1},
          Case{"a day later", true, 86400, 1},
          Case{"first asked a month later", false, 30 * 86400, 1}}) {
        login = newAccount(std::string("late") + std::to_string(c.startAfterSignUp) +
                               (c.askedAtSignUp ? "o" : "n"),
                           "ja");
        if (c.askedAtSignUp) wingsEnd();
        clock.advance(c.startAfterSignUp);
        if (!c.askedAtSignUp && c.startAfterSignUp > 0) {
            EXPECT_EQ(wingsEnd(), clock.epochSeconds() - c.startAfterSignUp + kHour) << c.what;
        }
        const Fields started = start(kFloor1Slot1);
        ASSERT_EQ(started.at("success"), "1") << c.what;
        EXPECT_EQ(started.at("projectTimeBonusRatio"), std::to_string(c.ratio)) << c.what;
        expectDueAfter(kFloor1Slot1, fullTime(kFloor1Slot1) / c.ratio, c.what);
    }
}

TEST_F(BeginnersWings, AProjectKeepsTheTimeItWasStartedWith) {
    // Started in the hour: the short time it was given holds.
    ASSERT_EQ(start(kFloor1Slot1).at("projectTimeBonusRatio"), "5");
    wingsEnd();
    EXPECT_EQ(signedCall("load", login).at("projTimeBonusRatio1"), "5");
    expectDueAfter(kFloor1Slot1, fullTime(kFloor1Slot1) / 5, "started in the hour");

    // Started in the hour's last minute: its short time outlasts the hour.
    openFloorTwo();
    clock.advance(kHour - 60 - fullTime(kFloor1Slot1) / 5);
    ASSERT_EQ(start(kFloor2Slot1).at("projectTimeBonusRatio"), "5");
    clock.advance(120);
    EXPECT_EQ(signedCall("load", login).at("projTimeBonusRatio4"), "5");
    expectDueAfter(kFloor2Slot1, fullTime(kFloor2Slot1) / 5 - 120, "started before the end");
}

TEST_F(BeginnersWings, TheHourOpensOnceWhateverTheGameSends) {
    const int64_t end = wingsEnd();
    // Asked again later, with a replayed request id, or with an hour of its own: the same end.
    clock.advance(1800);
    EXPECT_EQ(wingsEnd(), end);
    clock.advance(kHour);
    EXPECT_EQ(wingsEnd(), end);
    EXPECT_EQ(signedCall("start_beginners_wings", login,
                         {{"request_id", "r1-1"}, {"endTimeBeginnersWings", "4102444800"}})
                  .at("endTimeBeginnersWings"),
              std::to_string(end));
    EXPECT_EQ(signedCall("start_beginners_wings", login, {{"request_id", "r1-1"}})
                  .at("endTimeBeginnersWings"),
              std::to_string(end));
    // A ratio or a duration the game names is not heard.
    const Fields started = signedCall("projectstarttime", login,
                                      {{"project_order", "1"},
                                       {"sum_of_work", "52"},
                                       {"sum_of_synergy", "10"},
                                       {"require_money", "0"},
                                       {"projectTimeBonusRatio", "5"},
                                       {"duration", "1"}});
    ASSERT_EQ(started.at("success"), "1");
    EXPECT_EQ(started.at("projectTimeBonusRatio"), "1");
    EXPECT_EQ(finish(kFloor1Slot1), "0");
}

TEST_F(BeginnersWings, RacingStartsOpenOneHour) {
    constexpr int kDevices = 8;
    std::atomic<int> ready = 0;
    std::vector<std::string> ends(kDevices);
    std::vector<std::thread> devices;
    for (int i = 0; i < kDevices; ++i) {
        devices.emplace_back([&, i] {
            ++ready;
            while (ready < kDevices) std::this_thread::yield();
            const Fields answer = signedCall("start_beginners_wings", login);
            ends[i] = answer.count("endTimeBeginnersWings") ? answer.at("endTimeBeginnersWings")
                                                            : "no answer";
        });
    }
    for (auto& d : devices) d.join();
    EXPECT_EQ(std::set<std::string>(ends.begin(), ends.end()),
              std::set<std::string>{std::to_string(clock.epochSeconds() + kHour)});
    clock.advance(600);
    EXPECT_EQ(wingsEnd(), clock.epochSeconds() - 600 + kHour);
}

TEST_F(BeginnersWings, AnAccountFromBeforeTheHourWasKeptHadItLongAgo) {
    // The database as the server before this one left it, with the account in it.
    server.reset();
    {
        server::Database db(folder.file("game.db").string());
        // Back before the step that kept the hours, and the ones after it.
        db.execute("DROP TABLE customer_offers");
        db.execute("DROP INDEX accounts_company_key");
        db.execute("ALTER TABLE accounts DROP COLUMN company_key");
        db.execute("DROP TRIGGER accounts_income");
        db.execute("ALTER TABLE accounts DROP COLUMN income");
        db.execute("ALTER TABLE bank_products DROP COLUMN income_mark");
        db.execute("DROP TABLE server_secrets");
        db.execute("DROP TABLE beginners_wings");
        db.execute("ALTER TABLE project_terms DROP COLUMN time_bonus_ratio");
        db.execute(("PRAGMA user_version = " + std::to_string(server::Schema::latestVersion() - 3))
                       .c_str());
    }
    restart();
    const int64_t end = wingsEnd();
    EXPECT_LT(end, clock.epochSeconds());
    EXPECT_EQ(start(kFloor1Slot1).at("projectTimeBonusRatio"), "1");
    expectDueAfter(kFloor1Slot1, fullTime(kFloor1Slot1), "an old account");

    // A player who signs up now still gets the hour.
    login = newAccount("newcomer", "ja");
    EXPECT_EQ(wingsEnd(), clock.epochSeconds() + kHour);
}

}  // namespace
}  // namespace server_test
