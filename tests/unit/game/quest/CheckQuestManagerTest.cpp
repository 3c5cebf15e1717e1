// The five checks the game calls: the floor chain read off the tower, and the counted chains
// stepping their current quest once and reporting the new count.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/app/tables/QuestRules.hpp"
#include "game/quest/CheckQuestManager.hpp"

namespace game {
namespace {

using Report = std::tuple<int32_t, int32_t, int32_t>;

// Records every report the checks make.
struct Reports {
    std::vector<Report> made;
    // The callback keeps a pointer to this object, so the Reports must outlive the call it is
    // handed to.
    CheckQuestManager::SaveQuestCount callback() {
        return [this](int32_t kind, int32_t order, int32_t count) {
            made.emplace_back(kind, order, count);
        };
    }
};

// Gives a braced list its vector type inside the case rows, where missing levels (std::nullopt)
// and texts stand side by side.
std::vector<ServerText> levels(std::initializer_list<ServerText> texts) {
    return texts;
}

TEST(CheckQuestManagerFloor, MarksTheTowerWhateverQuestIsCurrent) {
    struct Case {
        const char* what;
        int32_t maxFloor;
        std::vector<ServerText> upgrades;
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    };
    // Entry i of the upgrades is the level of floor i + 1, the lobby being floor 1. With maxFloor
    // 3 and no levels, floor 2 marks entry 0 and floor 3 marks entry 2, so {0} grows to {1, 0, 1}.
    // With maxFloor 2 and "2" as the second level, entries 1 and 3 are marked, while the claimed
    // entry 0 keeps its -1.
    const Case cases[] = {
        {"no floor: nothing, not even the lobby", 0, levels({"2"}), {0, 0, 0}, {0, 0, 0}},
        {"floor 1 and a lobby at level 1",
         1,
         levels({"1", "0"}),
         {-1, 0, 0, 0, 0, 0, 0, 0, 0},
         {-1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"a taken reward stays taken", 2, levels({"0", "1", "0"}), {-1, -1, 0}, {-1, -1, 0}},
        {"a short list grows to hold what is marked", 3, levels({}), {0}, {1, 0, 1}},
        {"levels are read from their text; a missing one is 0",
         2,
         levels({std::nullopt, "2", ""}),
         {-1, 0, 0, 0, 0, 0},
         {-1, 1, 0, 1, 0, 0}},
        {"a count already there becomes a mark", 2, levels({}), {3}, {1}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> progress = c.before;
        // The list is changed in place. No order is passed and nothing is reported, because the
        // marks follow from the tower alone.
        CheckQuestManager::floorQuest(c.maxFloor, progress, c.upgrades);
        EXPECT_EQ(progress, c.after) << c.what;
    }
}

TEST(CheckQuestManagerFloor, AQuestFarAheadIsCompleteWhenItsTurnComes) {
    std::vector<int32_t> progress(100, 0);
    progress[0] = -1;
    // Six levels cover floors 1 to 6 of the ten that are open. The marks land well past the
    // current quest, entry 1, since this chain does not wait for a quest's turn as the counted
    // chains do.
    CheckQuestManager::floorQuest(10, progress, levels({"2", "2", "2", "2", "2", "2"}));
    EXPECT_EQ(progress[0], -1);
    for (const int32_t order : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 18, 26})
        EXPECT_EQ(progress[order], 1) << order;
    EXPECT_EQ(progress[21], 0);  // floor 7 is open but not upgraded
}

// The general rule, through the project chain: (entry, target, order) -> entry and report.
TEST(CheckQuestManagerCounted, OnlyTheCurrentOpenQuestStepsOnceAndReports) {
    struct Case {
        const char* what;
        int32_t order;
        int32_t count;
        std::vector<int32_t> before;
        int32_t project;
        std::vector<int32_t> after;
        std::vector<Report> reports;
    };
    // A step needs an entry below the target and an event that fits the quest's rule; anything
    // else leaves both the list and the reports untouched. In the first row entry 0 goes from 0 to
    // 1 and the report {1, 0, 1} reads kind 1, order 0, new count 1. An order past the end of the
    // list does not make it grow, unlike in the floor chain.
    const Case cases[] = {
        {"a fitting start steps and reports", 0, 1, {0, 0}, 0, {1, 0}, {{1, 0, 1}}},
        {"a start of another project does not", 0, 1, {0, 0}, 3, {0, 0}, {}},
        {"taken reward", 0, 1, {-1, 0}, 0, {-1, 0}, {}},
        {"already at the target", 2, 2, {-1, -1, 2}, 5, {-1, -1, 2}, {}},
        {"above the target", 2, 2, {-1, -1, 7}, 5, {-1, -1, 7}, {}},
        {"finished chain: target 0", 2, 0, {-1, -1, 0}, 5, {-1, -1, 0}, {}},
        {"no entry at the order", 2, 3, {-1, -1}, 5, {-1, -1}, {}},
        {"an event for a later order is not kept", 0, 1, {0, 0}, 3, {0, 0}, {}},
        {"order 90 has no rule",
         90,
         5,
         std::vector<int32_t>(91, 0),
         0,
         std::vector<int32_t>(91, 0),
         {}},
        {"S3: a slot-1 start does not count",
         9,
         1,
         std::vector<int32_t>(10, 0),
         0,
         std::vector<int32_t>(10, 0),
         {}},
    };
    for (const Case& c : cases) {
        Reports reports;
        std::vector<int32_t> progress = c.before;
        CheckQuestManager::projectQuest(c.project, c.order, c.count, progress, reports.callback());
        EXPECT_EQ(progress, c.after) << c.what;
        EXPECT_EQ(reports.made, c.reports) << c.what;
    }
}

TEST(CheckQuestManagerCounted, ASlotThreeStartMovesTheSlotThreeQuest) {
    Reports reports;
    std::vector<int32_t> progress(10, -1);
    progress[9] = 0;
    // Project 0 leaves entry 9 at 0, as in the S3 row above; project 2 then takes it from 0 to its
    // target 1, which makes the one report.
    CheckQuestManager::projectQuest(0, 9, 1, progress, reports.callback());
    CheckQuestManager::projectQuest(2, 9, 1, progress, reports.callback());
    EXPECT_EQ(progress[9], 1);
    EXPECT_EQ(reports.made, (std::vector<Report>{{1, 9, 1}}));
}

TEST(CheckQuestManagerCounted, StartsOnEveryFloorStopAtTheTarget) {
    Reports reports;
    std::vector<int32_t> progress(100, -1);
    progress[2] = 3;  // an any-start row with target 5
    // Four starts meet a count of 3 and a target of 5: the first two step to 4 and 5, the other
    // two find the target reached and neither step nor report.
    for (const int32_t project : {0, 3, 6, 9})
        CheckQuestManager::projectQuest(project, 2, 5, progress, reports.callback());
    EXPECT_EQ(progress[2], 5);
    EXPECT_EQ(reports.made, (std::vector<Report>{{1, 2, 4}, {1, 2, 5}}));
}

TEST(CheckQuestManagerCounted, EachChainReportsUnderItsOwnKind) {
    Reports reports;
    std::vector<int32_t> staff(100, 0), stock(100, 0), other(100, 0);
    StaffTableRow designer;
    designer.rare = 3;
    designer.job = "design";
    // Order 7 asks for a designer; the row decides, the id is only passed along.
    CheckQuestManager::staffQuest(0, designer, staff, 7, 1, reports.callback(), 3, "0000",
                                  "applicant");
    // Without a row a hire has no job.
    CheckQuestManager::staffQuest(0, std::nullopt, staff, 16, 1, reports.callback(), 4, "3001",
                                  "recruit");
    // Order 9 counts the same hire that order 16 turned down, so it can be met without a staff
    // row.
    CheckQuestManager::staffQuest(0, std::nullopt, staff, 9, 1, reports.callback(), 4, "3001",
                                  "recruit");
    // The two stock calls share their last arguments, 120 and 50; order 31 steps with them and
    // order 8 does not, so the order's rule decides.
    CheckQuestManager::stockQuest(0, stock, 31, 3, reports.callback(), 120, 50);
    CheckQuestManager::stockQuest(0, stock, 8, 1, reports.callback(), 120, 50);
    // 3000000000 is above the signed 32-bit maximum of 2147483647 and would turn negative if it
    // were narrowed on the way to the rule.
    CheckQuestManager::otherQuest("gamerMoney", other, 73, 1, 3'000'000'000, reports.callback());
    CheckQuestManager::otherQuest("repair", other, 8, 1, 3'000'000'000, reports.callback());
    CheckQuestManager::otherQuest("loan", other, 3, 1, 0, reports.callback());
    // Eight calls leave five reports, in call order. Each report starts with its chain's kind: 2
    // for staff, 3 for stock, 4 for other. The three calls without a report must also leave their
    // entries at 0, as checked next.
    EXPECT_EQ(reports.made,
              (std::vector<Report>{{2, 7, 1}, {2, 9, 1}, {3, 31, 1}, {4, 73, 1}, {4, 3, 1}}));
    EXPECT_EQ(staff[16], 0);
    EXPECT_EQ(stock[8], 0);
    EXPECT_EQ(other[8], 0);
}

TEST(CheckQuestManagerCounted, AnEmptyCallbackStillSteps) {
    std::vector<int32_t> progress = {0};
    // With nobody to report to, the entry must still go from 0 to 1, below its target of 2.
    CheckQuestManager::otherQuest("repair", progress, 0, 2, 0, {});
    EXPECT_EQ(progress[0], 1);
}

}  // namespace
}  // namespace game
