/*
 * Checks the quest tables of the Japanese and Korean editions against goal lists and reward
 * formulas written out here. A table is first read into Quest records in row order, and a record's
 * order then picks the goal it must match, so rows and goal lists have to stay in step. Shared
 * text checks run on the records before the checks particular to a chain. The Japanese floor and
 * project chains are shorter and must match the start of the full lists, while the staff, stock
 * and other chains have the same length in both editions. The goals are literals, so changing a
 * rule at some order means changing it here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game::testing_tables {
namespace {

// The order is zero-based, one less than the row's id, and it is the index used for the goal
// lists.
struct Quest {
    int order;
    std::string title, content;
    int exp, money, fame, cube, count;
};

std::vector<Quest> chain(const TableDocument& table) {
    std::vector<Quest> quests;
    int order = 0;
    for (TableRow r : table.rows()) {
        // Ids must run from 1 without gaps. A mismatch is reported but reading goes on, and the
        // order still comes from the row's position rather than from its id.
        EXPECT_EQ(r.int32Value("id"), order + 1);
        quests.push_back({order++, std::string(r.value("title")), std::string(r.value("content")),
                          r.int32Value("rewardExp"), r.int32Value("rewardMoney"),
                          r.int32Value("rewardFame"), r.int32Value("rewardCube"),
                          r.int32Value("count")});
    }
    return quests;
}

std::string withoutCommas(std::string text) {
    // std::remove only moves the kept characters forward, and erase then cuts off the leftover
    // tail. The parameter is a copy, so the caller's text keeps its commas: "1,000" comes back as
    // "1000".
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

class QuestTables : public ::testing::TestWithParam<const char*> {
protected:
    // GetParam returns a C string, so it is turned into a std::string to compare the text and not
    // the pointer.
    bool ja() const { return std::string(GetParam()) == "ja"; }
    const IXmlData& tables() const { return edition(GetParam()); }

    // What every row of a chain shares: its texts, and the number it asks for.
    void expectReadable(const std::vector<Quest>& quests) const {
        for (const Quest& q : quests) {
            SCOPED_TRACE(q.title);
            EXPECT_GE(characters(q.title), 2u);
            EXPECT_LE(characters(q.title), 19u);
            EXPECT_GE(characters(q.content), 11u);
            EXPECT_LE(characters(q.content), 91u);
            EXPECT_TRUE(oneLine(q.content));
            EXPECT_TRUE(ja() ? hasKana(q.content) : hasHangul(q.content));
            EXPECT_GE(q.count, 1);
            EXPECT_EQ(q.cube, 0);
            // A quest that asks for one of something need not say so. A larger target must appear
            // in the text as digits, so changing a count means changing the sentence in both
            // languages.
            if (q.count > 1) {
                EXPECT_NE(q.content.find(std::to_string(q.count)), std::string::npos) << q.content;
            }
        }
    }
};

// The floor goals of the game's quest rules: per floor, the quest order of "built", "two stars"
// and "three stars" (-1: the floor is there from the start).
std::map<int, std::pair<int, int>> floorGoals() {
    // The columns are floor, built, two stars and three stars. Orders are not regular across
    // floors: "built" for floor 4 is order 5, between the three-star entries of floors 1 and 2.
    const int table[][4] = {{0, -1, 8, 18},   {1, -1, 1, 3},    {2, 0, 4, 6},     {3, 2, 7, 9},
                            {4, 5, 11, 12},   {5, 10, 14, 15},  {6, 13, 17, 19},  {7, 16, 21, 22},
                            {8, 20, 24, 25},  {9, 23, 27, 28},  {10, 26, 30, 31}, {11, 29, 33, 34},
                            {12, 32, 36, 37}, {13, 35, 39, 40}, {14, 38, 42, 43}, {15, 41, 45, 46},
                            {16, 44, 48, 49}, {17, 47, 51, 52}, {18, 50, 54, 55}, {19, 53, 57, 58},
                            {20, 56, 59, 60}, {21, 61, 62, 63}, {22, 64, 65, 66}, {23, 67, 68, 69},
                            {24, 70, 71, 72}, {25, 73, 74, 75}, {26, 76, 77, 78}, {27, 79, 80, 81},
                            {28, 82, 83, 84}, {29, 85, 86, 87}, {30, 88, 89, 90}};
    std::map<int, std::pair<int, int>> goals;  // order -> floor, stars (1 built, 2, 3)
    for (const auto& row : table)
        for (int stars = 1; stars <= 3; ++stars)
            if (row[stars] >= 0) goals[row[stars]] = {row[0], stars};
    return goals;
}

TEST_P(QuestTables, FloorChainFollowsTheTowerGoals) {
    std::vector<Quest> quests = chain(tables().floorQuestXML());
    // A 25-floor tower reaches the goals up to order 75; a 40-floor one all 91.
    ASSERT_EQ(quests.size(), ja() ? 76u : 91u);
    expectReadable(quests);
    auto goals = floorGoals();
    ASSERT_EQ(goals.size(), 91u);
    for (const Quest& q : quests) {
        auto [floor, stars] = goals.at(q.order);
        SCOPED_TRACE(q.title);
        EXPECT_EQ(q.count, 1);
        EXPECT_EQ(q.fame, 0);
        std::string place =
            floor == 0 ? (ja() ? "ロビー" : "로비") : std::to_string(floor) + (ja() ? "階" : "층");
        // The place must open the title. Finding it at any position would let "12階" pass for floor
        // 2.
        EXPECT_EQ(q.title.find(place), 0u);
        const char* goal = stars == 1   ? (ja() ? "増築" : "증축")
                           : stars == 2 ? (ja() ? "二つ星" : "별 두 개")
                                        : (ja() ? "三つ星" : "별 세 개");
        EXPECT_NE(q.title.find(goal), std::string::npos);
        int exp, money;
        if (floor == 0) {
            // The lobby has no "built" goal, so its stars are 2 or 3 here and two fixed pairs are
            // enough.
            exp = stars == 2 ? 350 : 480;
            money = stars == 2 ? 320 : 412;
        } else if (stars == 1) {
            exp = 50 * floor + 112;
            // The two money lines meet at floor 20, where both give 788. From there a floor adds
            // 50 instead of 30, so floor 21 pays 838.
            money = floor <= 20 ? 30 * floor + 188 : 50 * floor - 212;
        } else {
            exp = 50 * floor + (stars == 2 ? 100 : 125);
            // Floor 1 pays 150 experience and 180 money for two stars, and 175 and 200 for three.
            money = 40 * floor + (stars == 2 ? 140 : 160);
        }
        EXPECT_EQ(q.exp, exp);
        EXPECT_EQ(q.money, money);
    }
}

// Project indexes start at 0, so negative values are free to mark goals that accept more than one
// project. The test below tells the two sorts apart by sign alone.
constexpr int any = -1, firstSlot = -2, secondSlot = -3, thirdSlot = -4;

// The project that each quest order of the game's quest rules asks for.
constexpr int projectGoals[90] = {
    0,          3,   any, 1,          4,          6,  any,       7,          secondSlot, thirdSlot,
    9,          10,  12,  secondSlot, 13,         15, any,       16,         18,         thirdSlot,
    19,         21,  22,  any,        24,         25, 27,        secondSlot, 28,         30,
    31,         any, 33,  34,         secondSlot, 36, 37,        39,         thirdSlot,  40,
    42,         any, 43,  45,         thirdSlot,  46, 48,        49,         secondSlot, 51,
    52,         54,  any, 55,         57,         58, any,       any,        60,         61,
    firstSlot,  63,  64,  secondSlot, 66,         67, any,       69,         70,         thirdSlot,
    72,         73,  any, any,        any,        75, 76,        firstSlot,  78,         79,
    secondSlot, 81,  82,  any,        84,         85, thirdSlot, 87,         88,         any};

TEST_P(QuestTables, ProjectChainNamesEachProjectOfTheRules) {
    std::vector<Quest> quests = chain(tables().projectQuestXML());
    ASSERT_EQ(quests.size(), ja() ? 75u : 90u);
    expectReadable(quests);
    // Targets of the rows that accept several projects, keyed by order. It covers the 25 such rows
    // below order 75. A new one in that range needs an entry, or the lookup with at() throws.
    const std::map<int, int> manyCounts{
        {2, 5},   {6, 10},  {16, 12}, {23, 15}, {31, 20}, {41, 25}, {52, 30}, {56, 40}, {57, 50},
        {66, 50}, {72, 50}, {73, 50}, {74, 50}, {60, 30}, {8, 5},   {13, 7},  {27, 10}, {34, 15},
        {48, 20}, {63, 30}, {9, 1},   {19, 3},  {38, 5},  {44, 7},  {69, 10}};
    // Counts the single-project rows passed so far. Their rewards grow with this number and not
    // with the order, so the rows in between do not disturb the formulas.
    int k = 0;
    std::map<int, Quest> lastOfGoal;
    for (const Quest& q : quests) {
        int goal = projectGoals[q.order];
        SCOPED_TRACE(testing::Message() << q.order << " " << q.title);
        if (goal >= 0) {
            // Three projects share a floor, so goal 6 gives 6 / 3 + 1 = floor 3. The goal itself
            // is the zero-based row in the project table, whose title the quest text must repeat.
            int floor = goal / 3 + 1;
            std::string title(tables().projectXML().row(goal).value("title"));
            EXPECT_NE(q.content.find(title), std::string::npos) << "names the project";
            EXPECT_EQ(q.content.find(std::to_string(floor)), 0u);
            EXPECT_EQ(q.count, 1);
            EXPECT_EQ(q.fame, 0);
            // Growth slows after k = 39: both branches give 1130 there, and k = 40 gives 1145.
            EXPECT_EQ(q.exp, k <= 39 ? 155 + 25 * k : 1130 + 15 * (k - 39));
            // Money rises by 7 a step with one larger jump, from 199 at k = 17 to 208 at k = 18.
            // It reaches 355 at k = 39 and then rises by 10.
            EXPECT_EQ(q.money, k <= 17 ? 80 + 7 * k : k <= 39 ? 82 + 7 * k : 355 + 10 * (k - 39));
            ++k;
            continue;
        }
        // Orders from 75 on exist in the Korean table alone. Their targets and rewards are held
        // just by the comparison with the previous row of the same goal.
        if (q.order < 75) {
            EXPECT_EQ(q.count, manyCounts.at(q.order));
            EXPECT_GE(q.fame, 5);
            EXPECT_LE(q.fame, 50);
            EXPECT_GE(q.exp, 230);
            EXPECT_LE(q.exp, 1345);
            EXPECT_GE(q.money, 120);
            EXPECT_LE(q.money, 710);
        }
        // Within one kind of goal, the target and the rewards may stay level but not fall. Rows
        // are compared by goal rather than with their neighbour, so a slot-2 row is measured
        // against the previous slot-2 row.
        if (lastOfGoal.contains(goal)) {
            const Quest& before = lastOfGoal.at(goal);
            EXPECT_GE(q.count, before.count);
            EXPECT_GE(q.exp, before.exp);
            EXPECT_GE(q.money, before.money);
        }
        lastOfGoal[goal] = q;
    }
    // All rows minus those with a multi-project goal: 75 - 25 in Japanese and 90 - 30 in Korean.
    EXPECT_EQ(k, ja() ? 50 : 60);
    // Exact values for a few rows whose rewards are otherwise held only to a range. The fields are
    // order, experience, money and fame, and the highest order is 74, so both editions contain
    // them.
    for (auto [order, exp, money, fame] : std::vector<std::array<int, 4>>{{2, 230, 120, 10},
                                                                          {9, 395, 200, 10},
                                                                          {57, 1235, 620, 50},
                                                                          {69, 1345, 630, 45},
                                                                          {74, 1265, 710, 50}}) {
        EXPECT_EQ(quests[order].exp, exp) << order;
        EXPECT_EQ(quests[order].money, money) << order;
        EXPECT_EQ(quests[order].fame, fame) << order;
    }
}

// A chain's rule at each order, and the count its row asks for.
struct Goal {
    // A plain event name, or a name with a limit such as "buy>=1000" or "shares50". Limits are
    // part of the name, so two limits count as two different actions.
    std::string action;
    int count;
};

// Rows that show the way to their action ("[menu → ...]") are each the first of their action.
void expectWaysOnFirstRowsOnly(const std::vector<Quest>& quests, const std::vector<Goal>& goals,
                               int& waysShown) {
    std::set<std::string> seen;
    for (const Quest& q : quests) {
        std::string action = goals[q.order].action;
        // All three marks are required, so brackets without an arrow do not count as a way.
        // Looking for '[' first also means back() is never called on an empty text.
        bool showsWay = q.content.find('[') != std::string::npos &&
                        q.content.find("→") != std::string::npos && q.content.back() == ']';
        if (showsWay) {
            ++waysShown;
            EXPECT_FALSE(seen.contains(action)) << q.order << " is not the first " << action;
        }
        // Recorded after the check and also for rows that show no way. A way that first appears on
        // the second row of an action is therefore still reported.
        seen.insert(action);
    }
}

const std::vector<Goal>& staffGoals() {
    static const std::vector<Goal> goals{
        {"hire", 1},      {"hire", 2},      {"creative", 1},    {"education", 1},
        {"media", 1},     {"coding", 1},    {"grade2", 1},      {"design", 1},
        {"vacation", 1},  {"recruit", 1},   {"promotion", 1},   {"education", 3},
        {"hire", 3},      {"vacation", 5},  {"coding", 2},      {"grade2", 2},
        {"design", 2},    {"creative", 2},  {"hire", 3},        {"firing", 1},
        {"grade2", 2},    {"vacation", 10}, {"education", 5},   {"promotion", 2},
        {"grade3", 1},    {"hire", 4},      {"allVacation", 1}, {"promotion", 3},
        {"coding", 3},    {"vacation", 10}, {"creative", 3},    {"firing", 2},
        {"design", 3},    {"education", 5}, {"media", 3},       {"grade2", 3},
        {"vacation", 10}, {"promotion", 3}, {"hire", 4},        {"allVacation", 1}};
    return goals;
}

bool isHire(const std::string& action) {
    // The prefix test covers "grade2" and "grade3". Education, vacation, promotion and firing are
    // not hires, which decides below whether a row may pay fame.
    return action == "hire" || action == "creative" || action == "media" || action == "coding" ||
           action == "design" || action.starts_with("grade") || action == "recruit";
}

const std::vector<Goal>& stockGoals() {
    static const std::vector<Goal> goals{
        {"buy", 1},       {"buy", 3},       {"favourite", 5},  {"sell", 1},       {"buy>=1000", 1},
        {"buy", 5},       {"buy", 10},      {"sell>=2000", 1}, {"shares10", 1},   {"buy", 10},
        {"buy>=1500", 1}, {"buy", 20},      {"buy", 20},       {"sell>=3000", 1}, {"buy", 20},
        {"buy", 30},      {"buy>=2000", 1}, {"buy", 30},       {"sell>=4000", 1}, {"buy", 30},
        {"buy", 30},      {"buy>=3000", 1}, {"sell>=5000", 1}, {"buy", 30},       {"buy", 30},
        {"buy", 30},      {"buy", 40},      {"buy", 40},       {"buy", 50},       {"buy", 50},
        {"buy>=4000", 1}, {"shares50", 1},  {"shares50", 1},   {"shares50", 2},   {"buy>=5000", 1}};
    return goals;
}

const std::vector<Goal>& otherGoals() {
    static const std::vector<Goal> goals{
        {"repair", 1},       {"coffee", 1},      {"collectBook", 1}, {"loan", 1},
        {"repair", 10},      {"help", 1},        {"coffee", 10},     {"ranking", 1},
        {"money>=3000", 1},  {"repair", 20},     {"coffee", 20},     {"deposit", 1},
        {"repair", 20},      {"money>=5000", 1}, {"coffee", 20},     {"loan", 1},
        {"repair", 20},      {"coffee", 20},     {"loan", 1},        {"repair", 30},
        {"coffee", 30},      {"deposit", 1},     {"loan", 1},        {"money>=10000", 1},
        {"invest", 1},       {"repair", 30},     {"coffee", 30},     {"loan", 1},
        {"money>=15000", 1}, {"repair", 30},     {"coffee", 30},     {"money>=20000", 1},
        {"deposit", 1},      {"repair", 50},     {"money>=25000", 1}};
    return goals;
}

// The figure a goal names after ">=" or in "shares".
std::string figureOf(const std::string& action) {
    size_t at = action.find(">=");
    // The two characters of ">=" are skipped, so "buy>=1000" gives "1000", and "shares50" gives
    // "50" below. Goals without a figure give an empty string, which the caller takes as nothing
    // to look for.
    if (at != std::string::npos) return action.substr(at + 2);
    if (action.starts_with("shares")) return action.substr(6);
    return "";
}

TEST_P(QuestTables, StaffStockAndOtherChainsCountTheirRulesEvents) {
    int waysShown = 0;
    struct Chain {
        // The members are references. The goal lists are function statics, so they outlive the
        // loop over these temporary chains.
        const TableDocument& table;
        const std::vector<Goal>& goals;
    };
    for (const Chain& c : {Chain{tables().staffQuestXML(), staffGoals()},
                           Chain{tables().stockQuestXML(), stockGoals()},
                           Chain{tables().otherQuestXML(), otherGoals()}}) {
        std::vector<Quest> quests = chain(c.table);
        SCOPED_TRACE(c.table.name());
        // Equal sizes are what make indexing the goals by order valid in the rest of the loop, so
        // a mismatch stops the test here.
        ASSERT_EQ(quests.size(), c.goals.size());
        expectReadable(quests);
        for (const Quest& q : quests) {
            EXPECT_EQ(q.count, c.goals[q.order].count) << q.order;
            std::string figure = figureOf(c.goals[q.order].action);
            if (!figure.empty()) {
                // Commas are dropped from the text because the goal names write their figures
                // without them: "1,000" in a sentence has to match "1000".
                EXPECT_NE(withoutCommas(q.content).find(figure), std::string::npos) << q.content;
            }
        }
        expectWaysOnFirstRowsOnly(quests, c.goals, waysShown);
    }
    // The total over all three chains in one edition, since the counter is passed by reference
    // from chain to chain.
    EXPECT_EQ(waysShown, 12);
}

TEST_P(QuestTables, StaffChainPaysFameForManyHires) {
    std::vector<Quest> quests = chain(tables().staffQuestXML());
    for (const Quest& q : quests) {
        SCOPED_TRACE(q.order);
        const Goal& goal = staffGoals()[q.order];
        if (q.order < 12) {
            // The first twelve rows follow a straight line, from 195 at order 0 to 415 at order
            // 11. Later rows are held to a range.
            EXPECT_EQ(q.exp, 195 + 20 * q.order);
        } else {
            EXPECT_GE(q.exp, 435);
            EXPECT_LE(q.exp, 895);
        }
        // From order 12 on, hiring two or more pays fame and no money. Order 1 also asks for two
        // hires but comes too early, and order 24 asks for one, so both pay money.
        if (q.order >= 12 && isHire(goal.action) && goal.count >= 2) {
            EXPECT_EQ(q.money, 0);
            EXPECT_GE(q.fame, 10);
            EXPECT_LE(q.fame, 30);
        } else {
            EXPECT_EQ(q.fame, 0);
            EXPECT_GE(q.money, 20);
            EXPECT_LE(q.money, 750);
        }
    }
    for (auto [order, exp, money, fame] : std::vector<std::array<int, 4>>{{10, 395, 450, 0},
                                                                          {19, 440, 20, 0},
                                                                          {24, 715, 480, 0},
                                                                          {27, 685, 750, 0},
                                                                          {35, 895, 0, 30},
                                                                          {26, 480, 380, 0},
                                                                          {39, 480, 380, 0}}) {
        EXPECT_EQ(quests[order].exp, exp) << order;
        EXPECT_EQ(quests[order].money, money) << order;
        EXPECT_EQ(quests[order].fame, fame) << order;
    }
}

TEST_P(QuestTables, StockAndOtherChainsPayExperienceAndMoneyOnly) {
    for (const char* table : {"stockQuestXML", "otherQuestXML"}) {
        std::string file = sourceFile("data/" + std::string(GetParam()) + "/" + table + ".xml");
        // The raw file is searched because a parsed 0 cannot tell a missing tag from one that
        // holds 0.
        EXPECT_EQ(file.find("<rewardFame>"), std::string::npos) << table;
        EXPECT_EQ(file.find("<rewardCube>"), std::string::npos) << table;
    }
    std::vector<Quest> stock = chain(tables().stockQuestXML());
    // Rewards for orders 30 to 34, which leave the straight line: order 29 pays 1395 experience
    // and order 30 pays 1275. A longer chain would need more values here.
    const int lastExp[] = {1275, 755, 755, 955, 1375}, lastMoney[] = {640, 720, 740, 760, 740};
    for (const Quest& q : stock) {
        EXPECT_EQ(q.fame, 0);
        EXPECT_EQ(q.exp, q.order < 30 ? 235 + 40 * q.order : lastExp[q.order - 30]) << q.order;
        EXPECT_EQ(q.money, q.order < 30 ? 120 + 20 * q.order : lastMoney[q.order - 30]) << q.order;
    }

    std::vector<Quest> other = chain(tables().otherQuestXML());
    // Each pair is money, then experience, the reverse of the order in Quest. An experience of -1
    // means no exact value is required. The list position is the nth time the action occurs, so
    // another loan row needs another pair.
    const std::map<std::string, std::vector<std::pair<int, int>>> fixed{
        {"loan", {{258, -1}, {298, -1}, {348, -1}, {398, -1}, {448, -1}}},
        {"deposit", {{305, 312}, {355, 452}, {405, 572}}},
        {"invest", {{405, 552}}},
        {"collectBook", {{30, 155}}},
        {"help", {{30, 170}}},
        {"ranking", {{30, 220}}}};
    const int moneyExp[] = {282, 342, 532, 592, 652, 712};
    std::map<std::string, int> seen;
    std::map<std::string, Quest> last;
    for (const Quest& q : other) {
        std::string action = otherGoals()[q.order].action;
        SCOPED_TRACE(q.order);
        EXPECT_EQ(q.fame, 0);
        // The count starts at 0 and moves on after use. Money goals share one key because their
        // names differ by limit: "money>=5000" is the second, so it must pay 300 + 60 = 360 and
        // 342 experience.
        int nth = seen[action.starts_with("money") ? "money" : action]++;
        if (action.starts_with("money")) {
            EXPECT_EQ(q.money, 300 + 60 * nth);
            EXPECT_EQ(q.exp, moneyExp[nth]);
        } else if (action == "repair" || action == "coffee") {
            EXPECT_GE(q.money, 20);
            EXPECT_LE(q.money, 50);
            EXPECT_GE(q.exp, 125);
            EXPECT_LE(q.exp, 450);
            // Repair and coffee rewards may not fall from one row of the same action to the next.
            // The first row has nothing to compare with.
            if (last.contains(action)) {
                EXPECT_GE(q.money, last[action].money);
                EXPECT_GE(q.exp, last[action].exp);
            }
            last[action] = q;
        } else {
            auto [money, exp] = fixed.at(action).at(nth);
            EXPECT_EQ(q.money, money);
            if (exp >= 0) {
                EXPECT_EQ(q.exp, exp);
            }
            if (action == "loan") {
                // The loan rows give no exact experience above, so they are held to this range
                // instead.
                EXPECT_GE(q.exp, 252);
                EXPECT_LE(q.exp, 492);
            }
        }
    }
}

// Runs each test of the fixture once per edition. The strings reach the tests through GetParam,
// where they select the tables, the expected language and the data directory.
INSTANTIATE_TEST_SUITE_P(BothEditions, QuestTables, ::testing::Values("ja", "ko"));

}  // namespace
}  // namespace game::testing_tables
