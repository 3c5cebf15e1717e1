/*
 * Checks the rows of the campus building table against the progressions they should follow, in
 * both editions. Helpers turn price and reward texts into amounts and a level into its building
 * time, and a list of groups holds the expected levels and end prices for runs of btypes. The
 * tests walk the table by those groups, then check widest values, decorations, old houses, what
 * low levels can see and what the descriptions say. Being parameterised by edition code, each test
 * reads its table through the fixture, and nothing is changed between them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game::testing_tables {
namespace {

// What the campus reads of a price or reward text: its kind by the first letter, its amount
// with the lowercase letters taken out.
long long amountOf(std::string_view text) {
    // For a list of amounts the commas stay in, and stoll stops at the first one:
    // "money230,money520" gives 230. A text without digits makes stoll throw, so empty prices and
    // rewards must not be passed in.
    std::string digits;
    for (char c : text)
        if (c < 'a' || c > 'z') digits += c;
    return std::stoll(digits);
}

int buildTime(int level) {
    if (level == 0) return 3600;
    if (level <= 20) return 1800 * level;
    // Above level 20 each level adds 1800 seconds plus 600 for every started block of five levels.
    // Level 21 is 36000 + 1800 + 600 = 38400, and from level 26 the step grows to 3000.
    return buildTime(level - 1) + 1800 + 600 * ((level - 20 + 4) / 5);
}

struct Group {
    int first, last;
    char cost;    // 'm' money, 'c' cube
    char reward;  // 'f' fame, 'e' exp, 'm' money, '3' three amounts
    // The required level of each btype from first to last, in order, so it needs last - first + 1
    // entries; a shorter list makes at() throw.
    std::vector<int> levels;
    long long firstPrice, lastPrice;  // money, or the r_price of a cube group
};

// The runs cover 101 to 140 and 201 to 220 without gaps. Decorations and old houses earn nothing
// and are left to their own tests.
const std::vector<Group>& groups() {
    static const std::vector<Group> all{
        {101, 105, 'm', 'f', {0, 14, 19, 30, 39}, 52000, 309900000},
        {106, 115, 'm', 'e', {0, 22, 26, 28, 31, 33, 37, 40, 43, 45}, 52000, 1372600000},
        {116, 120, 'c', 'e', {0, 21, 24, 34, 41}, 52000, 564000000},
        {121, 131, 'm', 'm', {0, 12, 15, 18, 23, 26, 30, 34, 38, 40, 42}, 52000, 733000000},
        {132, 135, 'c', 'm', {0, 11, 17, 33}, 52000, 41200000},
        {136, 138, 'm', '3', {20, 36, 44}, 56000, 1144000000},
        {139, 140, 'c', '3', {25, 41}, 2800000, 564000000},
        {201, 212, 'm', 'm', {0, 10, 14, 16, 20, 22, 25, 29, 32, 37, 41, 43}, 96000, 958000000},
        {213, 220, 'c', 'm', {0, 9, 13, 23, 27, 35, 38, 42}, 52000, 743200000},
    };
    return all;
}

class ConstructTable : public ::testing::TestWithParam<const char*> {
protected:
    const TableDocument& table() const { return edition(GetParam()).constructXML(); }
    // Returns a row even when the btype is missing; callers tell by exists().
    TableRow building(int btype) const { return table().findFirst("btype", int64_t{btype}); }
};

// Comparing whole lists catches a missing, doubled or misplaced row alike.
TEST_P(ConstructTable, EveryBtypeOfTheCampusOnceInOrder) {
    std::vector<int> expected;
    for (auto [first, last] :
         std::vector<std::pair<int, int>>{{101, 140}, {201, 220}, {301, 330}, {400, 404}})
        for (int b = first; b <= last; ++b) expected.push_back(b);
    std::vector<int> btypes;
    for (TableRow row : table().rows()) btypes.push_back(row.int32Value("btype"));
    EXPECT_EQ(btypes, expected);
    for (int missing : {141, 221, 331, 405, -1})
        EXPECT_FALSE(building(missing).exists()) << missing;
}

TEST_P(ConstructTable, EarningGroupsRiseWithTheLevel) {
    for (const Group& g : groups()) {
        SCOPED_TRACE(g.first);
        // Reset for each group, because values rise only within a group; the next one starts low
        // again.
        long long previousPrice = 0, previousCubes = 0, previousReward = 0;
        int previousTerm = 0;
        for (int b = g.first; b <= g.last; ++b) {
            TableRow row = building(b);
            size_t i = b - g.first;
            SCOPED_TRACE(b);
            // Has to stop the test, since the checks below would otherwise read a row that isn't
            // there.
            ASSERT_TRUE(row.exists());
            int level = row.int32Value("requireLevel");
            EXPECT_EQ(level, g.levels.at(i));
            EXPECT_EQ(row.int32Value("requireTime"), buildTime(level));
            std::string_view price = row.value("price");
            EXPECT_EQ(price.substr(0, 4), g.cost == 'c' ? "cube" : "mone");
            // Cube rows carry their money value in r_price, money rows in the price itself, so
            // both kinds can be held to the same rising order.
            long long moneyValue = g.cost == 'c' ? row.int64Value("r_price") : amountOf(price);
            if (g.cost == 'm') {
                EXPECT_TRUE(row.value("r_price").empty());
            }
            EXPECT_GT(moneyValue, previousPrice) << "money values rise strictly";
            previousPrice = moneyValue;
            if (b == g.first) {
                EXPECT_EQ(moneyValue, g.firstPrice);
            }
            if (b == g.last) {
                EXPECT_EQ(moneyValue, g.lastPrice);
            }

            int term = row.int32Value("rewardTerm");
            EXPECT_GE(term, previousTerm);
            previousTerm = term;
            std::string_view reward = row.value("reward");
            if (g.reward == '3') {
                EXPECT_EQ(occurrences(reward, "money"), 3u) << reward;
                // These rewards have three amounts, of which amountOf would read only the first,
                // so the comparisons below are skipped.
                continue;
            }
            EXPECT_EQ(reward[0], g.reward) << reward;
            long long amount = amountOf(reward);
            long long cubes = g.cost == 'c' ? amountOf(price) : 0;
            bool openingCubeRow = g.cost == 'c' && level == 0;
            // The second row of a cube group is not compared with the first, because the opening
            // row costs more cubes. From the third row on, cubes and reward may not fall.
            if (i > 0 && !(i == 1 && g.cost == 'c')) {
                EXPECT_GE(cubes, previousCubes);
                EXPECT_GE(amount, previousReward);
            }
            if (openingCubeRow) {
                EXPECT_EQ(cubes, 51);
                EXPECT_EQ(moneyValue, 52000);
            }
            previousCubes = cubes;
            previousReward = amount;
        }
    }
    // A cube group's opening row costs more than its next row, and a building group's also pays
    // more; the landmarks' rewards climb from their first row.
    for (int first : {116, 132, 213}) {
        EXPECT_GT(amountOf(building(first).value("price")),
                  amountOf(building(first + 1).value("price")));
        long long now = amountOf(building(first).value("reward"));
        long long next = amountOf(building(first + 1).value("reward"));
        // 116 and 132 are buildings, 213 is a landmark.
        if (first < 200)
            EXPECT_GT(now, next);
        else
            EXPECT_LT(now, next);
    }
}

TEST_P(ConstructTable, TheWidestAmountsFitThirtyTwoBits) {
    long long money = 0, moneyValue = 0, moneyReward = 0, exp = 0, fame = 0, time = 0;
    for (TableRow row : table().rows()) {
        std::string_view price = row.value("price");
        if (price.starts_with("money")) money = std::max(money, amountOf(price));
        moneyValue = std::max<long long>(moneyValue, row.int64Value("r_price"));
        time = std::max<long long>(time, row.int32Value("requireTime"));
        std::string reward(row.value("reward"));
        for (size_t start = 0; start < reward.size();) {
            // The last part has no comma, so find returns npos and the minimum turns it into the
            // end of the text. For "money230,money520,money10200" the parts end at 8, 17 and 28,
            // and start then becomes 29, which ends the loop.
            size_t end = std::min(reward.find(',', start), reward.size());
            std::string part = reward.substr(start, end - start);
            if (part.starts_with("money")) moneyReward = std::max(moneyReward, amountOf(part));
            if (part.starts_with("exp")) exp = std::max(exp, amountOf(part));
            if (part.starts_with("fame")) fame = std::max(fame, amountOf(part));
            start = end + 1;
        }
    }
    EXPECT_EQ(money, 1372600000);
    // The highest swing is 1.2 times the price: 1372600000 becomes 1647120000. It is computed in
    // 64 bits, so an overflow would show here instead of wrapping.
    EXPECT_LE(money * 12 / 10, 2147483647LL) << "the highest price swing still fits";
    EXPECT_EQ(moneyValue, 743200000);
    EXPECT_EQ(moneyReward, 1532000);
    EXPECT_EQ(exp, 192);
    EXPECT_EQ(fame, 30);
    // This is the building time of level 45, the highest in the groups: 36000 for level 20 plus
    // 90000 for the 25 levels above it.
    EXPECT_EQ(time, 126000);
}

TEST_P(ConstructTable, ThreeAmountRewardsAndDecorations) {
    const std::map<int, std::string> threeAmounts{{136, "money230,money520,money10200"},
                                                  {137, "money820,money3150,money91380"},
                                                  {138, "money28000,money64800,money1532000"},
                                                  {139, "money300,money630,money12500"},
                                                  {140, "money1230,money4500,money584000"}};
    for (const auto& [btype, reward] : threeAmounts)
        EXPECT_EQ(building(btype).value("reward"), reward);
    const std::map<int, std::pair<std::string, int>> priced{{136, {"money56000", 7200}},
                                                            {137, {"money113000000", 10800}},
                                                            {138, {"money1144000000", 14400}},
                                                            {139, {"cube35", 7200}},
                                                            {140, {"cube101", 14400}}};
    for (const auto& [btype, p] : priced) {
        EXPECT_EQ(building(btype).value("price"), p.first);
        EXPECT_EQ(building(btype).int32Value("rewardTerm"), p.second);
    }

    // The loops complete one level per decoration: 0, 8 and then 11 to 45 by twos make the twenty
    // of 301 to 320, and 0 with 10 to 42 by fours makes the ten of 321 to 330. The lookups by b -
    // 301 and b - 321 rely on those lengths.
    std::vector<int> moneyLevels{0, 8}, cubeLevels{0};
    for (int level = 11; level <= 45; level += 2) moneyLevels.push_back(level);
    for (int level = 10; level <= 42; level += 4) cubeLevels.push_back(level);
    for (int b = 301; b <= 330; ++b) {
        TableRow row = building(b);
        SCOPED_TRACE(b);
        bool cube = b >= 321;
        EXPECT_EQ(row.int32Value("requireLevel"),
                  cube ? cubeLevels[b - 321] : moneyLevels[b - 301]);
        EXPECT_EQ(row.int32Value("requireTime"), 0);
        EXPECT_EQ(row.value("reward"), "0");
        EXPECT_EQ(row.int32Value("rewardTerm"), -1);
        EXPECT_TRUE(row.value("r_price").empty());
        long long amount = amountOf(row.value("price"));
        EXPECT_TRUE(row.value("price").starts_with(cube ? "cube" : "money"));
        EXPECT_GE(amount, cube ? 9 : 990);
        EXPECT_LE(amount, cube ? 257 : 534000000);
    }
    EXPECT_EQ(building(301).value("price"), "money990");
}

TEST_P(ConstructTable, OldHousesOnlyHaveAPrice) {
    const std::vector<long long> prices{52000, 52000, 1152000, 1152000, 5552000};
    const std::vector<long long> demolition{2600, 2600, 57600, 57600, 277600};
    std::set<std::string_view> names;
    for (int i = 0; i < 5; ++i) {
        TableRow row = building(400 + i);
        EXPECT_EQ(amountOf(row.value("price")), prices[i]);
        // Multiplying first keeps the division exact: 1152000 * 5 / 100 is 57600.
        EXPECT_EQ(prices[i] * 5 / 100, demolition[i]);
        EXPECT_TRUE(row.value("reward").empty() && row.value("abilityDesc").empty());
        EXPECT_EQ(row.int32Value("requireLevel"), 0);
        names.insert(row.value("name"));
    }
    // All five old houses share a single name.
    EXPECT_EQ(names.size(), 1u);
}

TEST_P(ConstructTable, BeginnersSeeOnlyTheOpeningEntries) {
    auto openAt = [&](int level) {
        std::set<int> open;
        for (TableRow row : table().rows()) {
            int btype = row.int32Value("btype");
            // Old houses also require level 0, so without the bound on btype they would count as
            // open to beginners.
            if (btype < 400 && row.int32Value("requireLevel") <= level) open.insert(btype);
        }
        return open;
    };
    // The first entry of each group that starts at level 0, plus the first money and the first
    // cube decoration. The groups from 136 and 139 start at levels 20 and 25 and are absent.
    const std::set<int> opening{101, 106, 116, 121, 132, 201, 213, 301, 321};
    EXPECT_EQ(openAt(7), opening);
    std::set<int> atEight = opening, atNine = opening;
    atEight.insert(302);
    // 302 needs level 8 and stays open at 9, where 214 joins it.
    atNine.insert({302, 214});
    EXPECT_EQ(openAt(8), atEight);
    EXPECT_EQ(openAt(9), atNine);
}

TEST_P(ConstructTable, NamesAndDescriptionsTellWhatABuildingDoes) {
    bool ja = std::string(GetParam()) == "ja";
    for (TableRow row : table().rows()) {
        int btype = row.int32Value("btype");
        std::string_view name = row.value("name"), text = row.value("abilityDesc");
        SCOPED_TRACE(btype);
        EXPECT_GE(characters(name), 1u);
        if (ja) {
            EXPECT_LE(characters(name), 11u);
        }
        // Old houses have no description to check.
        if (btype >= 400) continue;
        EXPECT_TRUE(ja ? hasKana(text) : hasHangul(text));
        if (btype >= 300) {
            if (ja) {
                EXPECT_GE(characters(text), 7u);
                EXPECT_LE(characters(text), 19u);
            }
            // Decorations pay nothing and their rewardTerm is -1, so their text is held to a
            // length but not to hours or a kind of reward.
            continue;
        }
        std::string hours = std::to_string(row.int32Value("rewardTerm") / 3600);
        EXPECT_NE(text.find(hours + (ja ? "時間" : "시간")), std::string_view::npos) << text;
        const char reward = row.value("reward")[0];
        // Landmarks pay money as well but are described as tourism income, so the btype is tested
        // before the reward's first letter. Rewards with three amounts begin with m and fall to
        // the last case.
        const char* kind = btype >= 200    ? (ja ? "観光収入" : "관광 수입")
                           : reward == 'f' ? (ja ? "名声" : "명성")
                           : reward == 'e' ? (ja ? "経験値" : "경험치")
                                           : (ja ? "資金" : "자금");
        EXPECT_NE(text.find(kind), std::string_view::npos) << text;
        if (ja) {
            EXPECT_GE(characters(text), btype >= 200 ? 26u : 21u);
            EXPECT_LE(characters(text), btype >= 200 ? 35u : 32u);
        }
    }
}

// Runs every TEST_P above twice, with GetParam() giving "ja" and then "ko".
INSTANTIATE_TEST_SUITE_P(BothEditions, ConstructTable, ::testing::Values("ja", "ko"));

}  // namespace
}  // namespace game::testing_tables
