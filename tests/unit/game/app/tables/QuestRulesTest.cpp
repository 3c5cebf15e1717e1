// The five chains' rules: which orders the tower marks, and which events count for which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/app/tables/QuestRules.hpp"

namespace game {
namespace {

using Staff = QuestRules::StaffEvent;
using Stock = QuestRules::StockEvent;

// Collecting into a set makes the comparison independent of the order in which floorOrdersReached
// lists its results. It also hides an order that is listed twice, which is why the whole-tower
// test below compares a sorted vector instead.
std::set<int32_t> reached(int32_t maxFloor, const std::vector<int32_t>& levels) {
    const auto orders = QuestRules::floorOrdersReached(maxFloor, levels);
    return {orders.begin(), orders.end()};
}

// The levels are indexed by floor, with the lobby at index 0. Level 1 marks a floor's first
// upgrade entry and level 2 marks both. With maxFloor 1 and levels {2, 1, 2}, the lobby gives 8
// and 18 and floor 1 gives 1. Index 2 gives nothing because floor 2 is not open yet.
TEST(QuestRulesFloor, TheTowerMarksWhatIsOpenAndUpgraded) {
    struct Case {
        const char* what;
        int32_t maxFloor;
        std::vector<int32_t> levels;
        std::set<int32_t> orders;
    };
    // A levels vector may be shorter than the tower: floor 2 with an empty vector still gives
    // order 0, and the missing levels count as not upgraded. In the last case nothing is upgraded,
    // so the 29 orders are the openings of floors 2 to 30.
    const Case cases[] = {
        {"no floor loaded yet: not even the lobby", 0, {2, 2}, {}},
        {"floor 1 alone opens nothing", 1, {}, {}},
        {"floor 1 marks the lobby's and its own upgrades", 1, {2, 1, 2}, {8, 18, 1}},
        {"floor 2 open", 2, {}, {0}},
        {"floors 2 and 3 open", 3, {0, 0, 0, 0}, {0, 2}},
        {"a floor upgraded twice marks both entries", 2, {0, 0, 2}, {0, 4, 6}},
        {"the lobby at level 2 marks 8 and 18", 2, {2}, {0, 8, 18}},
        {"an upgrade above the open floors counts nothing", 2, {0, 0, 0, 2}, {0}},
        {"floor 30 is the last with quests",
         30,
         std::vector<int32_t>(41, 0),
         {0,  2,  5,  10, 13, 16, 20, 23, 26, 29, 32, 35, 38, 41, 44,
          47, 50, 53, 56, 61, 64, 67, 70, 73, 76, 79, 82, 85, 88}},
    };
    for (const Case& c : cases) EXPECT_EQ(reached(c.maxFloor, c.levels), c.orders) << c.what;
}

TEST(QuestRulesFloor, AWholeTowerMarksEachOfTheNinetyOneOrdersOnce) {
    // Both heights must give the same result, so floors 31 to 40 add no order. The lobby and floor
    // 1 give two orders apiece and floors 2 to 30 give three: 4 + 87 = 91.
    for (const int32_t floors : {30, 40}) {
        const auto orders = QuestRules::floorOrdersReached(floors, std::vector<int32_t>(41, 2));
        // The vector is sorted but not deduplicated, so a repeated order makes it differ from the
        // plain run 0 to 90.
        std::vector<int32_t> sorted = orders;
        std::sort(sorted.begin(), sorted.end());
        // This list takes its size from ruleCount, so it would follow a wrong count without
        // complaint. The literal 91 after the loop pins the size itself.
        std::vector<int32_t> all(QuestRules::ruleCount(QuestRules::FLOOR));
        for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int32_t>(i);
        EXPECT_EQ(sorted, all) << floors << " floors";
    }
    EXPECT_EQ(QuestRules::ruleCount(QuestRules::FLOOR), 91);
}

TEST(QuestRulesProject, StartsCountByIndexSlotOrAny) {
    struct Case {
        int32_t order;
        int32_t project;
        bool counts;
    };
    // A project's index is (floor - 1) * 3 + slot - 1, so project 4 is floor 2, slot 2, and slot-3
    // projects are 2, 5, 8 and so on up to 89. The last rows check that an order past the end, a
    // negative order and a negative project are refused rather than used as an index.
    const Case cases[] = {
        {0, 0, true},    {0, 3, false},  // floor 1 slot 1 only
        {1, 3, true},    {1, 0, false},  // then floor 2 slot 1
        {3, 1, true},    {4, 4, true},    {5, 6, true},  {89, 0, true},
        {9, 0, false},   {9, 2, true},    {9, 89, true},  // S3
        {8, 1, true},    {8, 2, false},   {60, 3, true}, {60, 4, false},
        {2, 5, true},    {2, 89, true},  // any counts slot-3 projects too
        {88, 58, false}, {88, 57, false}, {89, 7, true}, {90, 0, false},
        {-1, 0, false},  {0, -1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestRules::projectCounts(c.order, c.project), c.counts)
            << "order " << c.order << ", project " << c.project;
}

// What each order asks for, told apart by the projects it takes.
std::string projectKind(int32_t order) {
    std::vector<int32_t> taken;
    // The 90 projects are 30 floors of three slots. A row for one slot therefore takes 30 of them,
    // and the size of the result is enough to tell the kinds apart.
    for (int32_t p = 0; p < 90; ++p)
        if (QuestRules::projectCounts(order, p)) taken.push_back(p);
    if (taken.size() == 90) return "any";
    // The projects are tried in ascending order, so the first one taken reveals the slot: a slot-3
    // row starts with project 2 and becomes "S3".
    if (taken.size() == 30) return "S" + std::to_string(taken[0] + 1);
    if (taken.size() == 1) return "one";
    // A row that takes no project, or some other number of them, ends up here. The shape test
    // requires that this never happens.
    return "?";
}

TEST(QuestRulesProject, TheChainHasItsShape) {
    std::map<std::string, std::vector<int32_t>> byKind;
    std::vector<int32_t> single;
    for (int32_t order = 0; order < QuestRules::ruleCount(QuestRules::PROJECT); ++order) {
        // Orders are visited in ascending order, so the list under each kind is already sorted and
        // can be compared directly.
        byKind[projectKind(order)].push_back(order);
        for (int32_t p = 0; p < 90; ++p)
            if (projectKind(order) == "one" && QuestRules::projectCounts(order, p))
                single.push_back(p);
    }
    // These four lists hold 15, 2, 7 and 6 orders, 30 in total. The other 60 of the 90 rows have
    // to be single-project rows, which the last check covers.
    EXPECT_EQ(byKind["any"],
              (std::vector<int32_t>{2, 6, 16, 23, 31, 41, 52, 56, 57, 66, 72, 73, 74, 83, 89}));
    EXPECT_EQ(byKind["S1"], (std::vector<int32_t>{60, 77}));
    EXPECT_EQ(byKind["S2"], (std::vector<int32_t>{8, 13, 27, 34, 48, 63, 80}));
    EXPECT_EQ(byKind["S3"], (std::vector<int32_t>{9, 19, 38, 44, 69, 86}));
    EXPECT_EQ(byKind.count("?"), 0u);
    // Every slot-1 and slot-2 project once, floor by floor, after the first four.
    std::vector<int32_t> expected = {0, 3, 1, 4};
    // Floor 3 adds projects 6 and 7, floor 4 adds 9 and 10, and floor 30 ends with 87 and 88. The
    // 56 projects from this loop and the four before it make 60. The comparison keeps chain order,
    // so swapping two rows fails even if the same projects remain.
    for (int32_t floor = 3; floor <= 30; ++floor) {
        expected.push_back((floor - 1) * 3);
        expected.push_back((floor - 1) * 3 + 1);
    }
    EXPECT_EQ(single, expected);
}

// The default parameter makes the hire count for the "recruit" row as well as for plain hires.
// Pass "applicant" where that row must not match.
Staff hire(int32_t grade, std::string_view job, std::string_view param = "recruit") {
    return {QuestRules::STAFF_HIRE, grade, job, param};
}
// For events other than hires: grade 0 and no job keep them from looking like a particular kind of
// hire.
Staff staffEvent(int32_t type, std::string_view param = "") {
    return {type, 0, "", param};
}

TEST(QuestRulesStaff, EventsCountForTheRowsTheyFit) {
    const Staff designer3 = hire(3, "design", "applicant");
    const Staff allVacation = staffEvent(QuestRules::STAFF_VACATION, "allVacation");
    const Staff vacation = staffEvent(QuestRules::STAFF_VACATION);
    // A hire whose staff id could not be looked up has no grade and no job, yet it still has to
    // count for plain hire rows such as order 1.
    const Staff nobody = hire(0, "", "applicant");
    struct Case {
        const char* what;
        int32_t order;
        Staff event;
        bool counts;
    };
    // Grades match exactly: the grade 3 hire counts at order 24 but neither at order 6, which
    // wants grade 2, nor at order 51, which wants grade 4. Vacations work one way: everyone's
    // vacation also counts for a plain vacation row, while a single vacation never counts for an
    // "all" row.
    const Case cases[] = {
        {"H", 0, designer3, true},
        {"H design", 7, designer3, true},
        {"H g3", 24, designer3, true},
        {"H g2", 6, designer3, false},
        {"H g4", 51, designer3, false},
        {"H creative", 2, designer3, false},
        {"H recruit by an applicant", 9, designer3, false},
        {"H recruit", 9, hire(1, "coding"), true},
        {"H coding by recruiting", 5, hire(1, "coding"), true},
        {"an unknown id is a hire", 1, nobody, true},
        {"an unknown id has no job", 4, nobody, false},
        {"an unknown id has no grade", 6, nobody, false},
        {"E", 3, staffEvent(QuestRules::STAFF_EDUCATION), true},
        {"E is no hire", 3, designer3, false},
        {"V by everyone's vacation", 8, allVacation, true},
        {"V by one", 8, vacation, true},
        {"V all by everyone's", 26, allVacation, true},
        {"V all never by one", 26, vacation, false},
        {"P", 10, staffEvent(QuestRules::STAFF_PROMOTION), true},
        {"P is no firing", 10, staffEvent(QuestRules::STAFF_FIRING), false},
        {"F", 19, staffEvent(QuestRules::STAFF_FIRING), true},
        {"a hire is no education", 11, designer3, false},
        {"past the last rule", 72, designer3, false},
        {"before the first", -1, designer3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestRules::staffCounts(c.order, c.event), c.counts)
            << c.what << " at " << c.order;
}

TEST(QuestRulesStaff, TheChainHoldsEachKindOfRowAsOftenAsItShould) {
    // One event per row kind: the plainest that kind takes.
    const std::map<std::string, Staff> probes = {
        {"H", hire(1, "x", "applicant")},
        {"H design", hire(1, "design", "applicant")},
        {"H coding", hire(1, "coding", "applicant")},
        {"H creative", hire(1, "creative", "applicant")},
        {"H media", hire(1, "media", "applicant")},
        {"H g2", hire(2, "x", "applicant")},
        {"H g3", hire(3, "x", "applicant")},
        {"H g4", hire(4, "x", "applicant")},
        {"H recruit", hire(1, "x", "recruit")},
        {"E", staffEvent(QuestRules::STAFF_EDUCATION)},
        {"V", staffEvent(QuestRules::STAFF_VACATION)},
        {"V all", staffEvent(QuestRules::STAFF_VACATION, "allVacation")},
        {"P", staffEvent(QuestRules::STAFF_PROMOTION)},
        {"F", staffEvent(QuestRules::STAFF_FIRING)},
    };
    // Each order is classified by the set of probes it accepts. Graded probes carry the job "x",
    // which fits no job row, and job probes carry grade 1, so a probe differs from a plain hire in
    // one respect only.
    std::map<std::string, int> rows;
    for (int32_t order = 0; order < QuestRules::ruleCount(QuestRules::STAFF); ++order) {
        std::vector<std::string> takes;
        for (const auto& [name, event] : probes)
            if (QuestRules::staffCounts(order, event)) takes.push_back(name);
        // Plain H and V rows take every hire or vacation; the others only their own probe.
        const auto has = [&](const char* name) {
            return std::find(takes.begin(), takes.end(), name) != takes.end();
        };
        // The plain kinds have to be tested first, because such a row accepts several probes. A
        // plain vacation row takes both "V" and "V all", while a "V all" row takes just its own.
        // Anything else that takes no probe or more than one becomes "?", which is not in the
        // expected map and so fails the comparison.
        ++rows[has("H") ? "H" : has("V") ? "V" : takes.size() == 1 ? takes[0] : "?"];
    }
    // These counts add up to the 72 rows of the chain.
    const std::map<std::string, int> expected = {
        {"H", 13},   {"H creative", 3}, {"H coding", 3}, {"H design", 3},  {"H media", 2},
        {"H g2", 4}, {"H g3", 5},       {"H g4", 3},     {"H recruit", 1}, {"E", 10},
        {"V", 7},    {"V all", 5},      {"P", 9},        {"F", 4}};
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(QuestRules::ruleCount(QuestRules::STAFF), 72);
}

TEST(QuestRulesStock, TradesCountByKindPriceAndAmount) {
    const auto buy = [](int64_t price, int64_t amount) {
        return Stock{QuestRules::STOCK_BUY, price, amount};
    };
    // A sale carries no share amount, so -1 is passed. A favourite has neither price nor amount
    // and passes -1 for both.
    const auto sell = [](int64_t price) { return Stock{QuestRules::STOCK_SELL, price, -1}; };
    const Stock favourite{QuestRules::STOCK_FAVOURITE, -1, -1};
    struct Case {
        const char* what;
        int32_t order;
        Stock event;
        bool counts;
    };
    // Amounts must match exactly, so buying 50 shares does not count for the row that wants 10.
    // Prices are lower bounds that include the limit: 1000 counts at order 4 and 999 does not,
    // whatever the amount. The price of 9,000,000,000 needs more than 32 bits.
    const Case cases[] = {
        {"B by 50", 0, buy(10, 50), true},
        {"B x50 by 50", 31, buy(10, 50), true},
        {"B x10 never by 50", 8, buy(10, 50), false},
        {"B x10 by 10", 8, buy(10, 10), true},
        {"B x50 never by 10", 31, buy(10, 10), false},
        {"B >=1000 at 1000", 4, buy(1000, 1), true},
        {"B >=1000 at 999", 4, buy(999, 50), false},
        {"B >=7000 at a huge price", 50, buy(9'000'000'000, 1), true},
        {"a sale is no buy", 0, sell(5000), false},
        {"S by a sale", 3, sell(0), true},
        {"a buy is no sale", 3, buy(5000, 1), false},
        {"S >=2000 at 2000", 7, sell(2000), true},
        {"S >=2000 at 1999", 7, sell(1999), false},
        {"S >=7000", 46, sell(7000), true},
        {"Fav", 2, favourite, true},
        {"a buy is no favourite", 2, buy(1, 1), false},
        {"a favourite is no buy", 0, favourite, false},
        {"past the last rule", 54, buy(10'000, 50), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestRules::stockCounts(c.order, c.event), c.counts)
            << c.what << " at " << c.order;
    EXPECT_EQ(QuestRules::ruleCount(QuestRules::STOCK), 54);
}

TEST(QuestRulesOther, NamedEventsAndMoneyCount) {
    struct Case {
        const char* what;
        int32_t order;
        const char* type;
        int64_t money;
        bool counts;
    };
    // Both the event type and the money have to fit the row: a repair with plenty of money does
    // not meet a money row, nor does a money event meet the repair row. The 3,000,000,000 case
    // guards the 64-bit path, since cut to 32 bits it would turn negative and miss the 3,000,000
    // limit.
    const Case cases[] = {
        {"repair", 0, "repair", 0, true},
        {"coffee is no repair", 0, "coffee", 0, false},
        {"collectBook", 2, "collectBook", 0, true},
        {"loan", 3, "loan", 0, true},
        {"help", 5, "help", 0, true},
        {"ranking", 7, "ranking", 0, true},
        {"deposit", 11, "deposit", 0, true},
        {"invest", 24, "invest", 0, true},
        {"exactly 3000", 8, "gamerMoney", 3000, true},
        {"one short of 3000", 8, "gamerMoney", 2999, false},
        {"a repair counts nothing for money however rich", 8, "repair", 9'000'000'000, false},
        {"money counts nothing for a repair", 0, "gamerMoney", 9'000'000'000, false},
        {"3,000,000,000 meets 3,000,000", 73, "gamerMoney", 3'000'000'000, true},
        {"55000 follows 50000", 52, "gamerMoney", 55'000, true},
        {"past the last rule", 75, "coffee", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestRules::otherCounts(c.order, c.type, c.money), c.counts)
            << c.what << " at " << c.order;
    EXPECT_EQ(QuestRules::ruleCount(QuestRules::OTHER), 75);
}

TEST(QuestRulesOther, TheMoneyRowsAskForTheirThresholds) {
    std::vector<int64_t> thresholds;
    std::map<std::string, int> named;
    for (int32_t order = 0; order < QuestRules::ruleCount(QuestRules::OTHER); ++order) {
        const int64_t threshold = QuestRules::moneyThreshold(order);
        // A negative threshold marks a row that asks for a named event, so it must skip the money
        // checks and be counted by type below.
        if (threshold >= 0) {
            thresholds.push_back(threshold);
            EXPECT_TRUE(QuestRules::otherCounts(order, "gamerMoney", 3'000'000'000)) << order;
            // Together with the exact-limit case in the test above, one unit below the threshold
            // shows that the limit is inclusive.
            EXPECT_FALSE(QuestRules::otherCounts(order, "gamerMoney", threshold - 1)) << order;
            continue;
        }
        for (const char* type :
             {"repair", "coffee", "loan", "deposit", "invest", "collectBook", "help", "ranking"})
            if (QuestRules::otherCounts(order, type, 0)) ++named[type];
    }
    EXPECT_EQ(thresholds, (std::vector<int64_t>{3000, 5000, 10000, 15000, 20000, 25000, 30000,
                                                35000, 40000, 45000, 50000, 55000, 70000, 80000,
                                                90000, 100000, 500000, 1000000, 3000000}));
    // The 56 named rows and the 19 thresholds make up the 75 rows. A row that accepted two types
    // would be counted twice and break these totals.
    const std::map<std::string, int> expected = {{"repair", 15},     {"coffee", 15}, {"loan", 8},
                                                 {"deposit", 10},    {"invest", 5},  {"help", 1},
                                                 {"collectBook", 1}, {"ranking", 1}};
    EXPECT_EQ(named, expected);
    EXPECT_EQ(QuestRules::moneyThreshold(75), -1);
}

TEST(QuestRulesCounted, OnlyAnOpenEntryBelowItsTargetMayStep) {
    struct Case {
        const char* what;
        int32_t kind;
        int32_t order;
        int32_t count;
        std::vector<int32_t> progress;
        bool steps;
    };
    // The progress vector is indexed by order, and -1 there means the reward was taken. With
    // target 3, progress 2 may step and 3 may not. The 100-entry vector shows that the rule count
    // is a limit of its own, even where progress has room. The floor chain is refused although 0
    // is below its target of 1.
    const Case cases[] = {
        {"below the target", QuestRules::PROJECT, 1, 3, {-1, 2}, true},
        {"at the target", QuestRules::PROJECT, 1, 3, {-1, 3}, false},
        {"above the target", QuestRules::STAFF, 0, 1, {5}, false},
        {"reward taken", QuestRules::STOCK, 0, 1, {-1}, false},
        {"finished chain", QuestRules::OTHER, 0, 0, {0}, false},
        {"no such entry", QuestRules::OTHER, 3, 1, {0, 0}, false},
        {"past the last rule", QuestRules::PROJECT, 90, 1, std::vector<int32_t>(100, 0), false},
        {"the floor chain never counts", QuestRules::FLOOR, 0, 1, {0}, false},
        {"no such chain", 5, 0, 1, {0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestRules::canStep(c.kind, c.order, c.count, c.progress), c.steps) << c.what;
}

}  // namespace
}  // namespace game
