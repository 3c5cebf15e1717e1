// The player's level table, its gauge, its company-size pictures and its rewards.
#include <gtest/gtest.h>

#include "game/app/tables/PlayerLevels.hpp"

namespace {

using game::PlayerLevels;

// A start total already belongs to its level: 999 is level 1 and 1000 is level 2. Negative totals
// count as level 1, and nothing leads above level 60.
TEST(PlayerLevels, LevelOfExperienceAtTheEdgesOfTheTable) {
    struct Case {
        int64_t exp;
        int32_t level;
    };
    for (const Case c :
         {Case{-1, 1}, Case{0, 1}, Case{999, 1}, Case{1000, 2}, Case{2999, 2}, Case{3000, 3},
          Case{134000, 16}, Case{583000, 30}, Case{632000, 31}, Case{1776000, 46},
          Case{3862999, 59}, Case{3863000, 60}, Case{999'999'999'999, 60}})
        EXPECT_EQ(PlayerLevels::levelOf(c.exp), c.level) << c.exp;
}

TEST(PlayerLevels, StartsFollowTheStepRuleAndReadBack) {
    // Within each run of five steps the step grows by the same amount.
    const int64_t growth[] = {1000, 1200, 1400, 1700, 2000, 2500,
                              3000, 3700, 4400, 5400, 6400, 7600};
    int64_t step = 0;
    for (int32_t level = 2; level <= PlayerLevels::TOP_LEVEL; ++level) {
        // Levels 2 to 6 use the first growth value, 7 to 11 the second. The steps begin 1000,
        // 2000, 3000, so level 3 starts at 3000 and level 4 at 6000.
        step += growth[(level - 2) / 5];
        EXPECT_EQ(PlayerLevels::startOf(level) - PlayerLevels::startOf(level - 1), step) << level;
        EXPECT_EQ(PlayerLevels::levelOf(PlayerLevels::startOf(level)), level);
        EXPECT_EQ(PlayerLevels::levelOf(PlayerLevels::startOf(level) - 1), level - 1);
    }
    // Level 61 does not exist for players; its start serves as the far end of level 60. Other
    // levels outside the table give 0.
    EXPECT_EQ(PlayerLevels::startOf(61), 999'999'999'999);
    for (int32_t outside : {-1, 0, 62, 1000}) EXPECT_EQ(PlayerLevels::startOf(outside), 0);
}

// The gauge is the share of the current level's span: level 2 runs from 1000 to 3000, so 2000 is
// half way. Level 60 is measured against the huge start of 61, so 9,000,000 barely moves it.
TEST(PlayerLevels, GaugeRunsFromZeroWithinEachLevel) {
    EXPECT_DOUBLE_EQ(PlayerLevels::gaugePercent(0), 0.0);
    EXPECT_DOUBLE_EQ(PlayerLevels::gaugePercent(1000), 0.0);
    EXPECT_DOUBLE_EQ(PlayerLevels::gaugePercent(2000), 50.0);
    EXPECT_DOUBLE_EQ(PlayerLevels::gaugePercent(3863000), 0.0);
    EXPECT_LT(PlayerLevels::gaugePercent(3862999), 100.0);
    EXPECT_GT(PlayerLevels::gaugePercent(3862999), 99.9);
    EXPECT_LT(PlayerLevels::gaugePercent(9'000'000), 0.001);
}

// The number is level / 5 + 1 in whole numbers, 14 giving 3, but it stops at 12, where level 60
// would give 13.
TEST(PlayerLevels, CompanySizePictureByBandsOfFiveLevels) {
    struct Case {
        int32_t level;
        const char* picture;
    };
    for (const Case c : {Case{1, "titleIcon1"}, Case{4, "titleIcon1"}, Case{5, "titleIcon2"},
                         Case{14, "titleIcon3"}, Case{50, "titleIcon11"}, Case{54, "titleIcon11"},
                         Case{55, "titleIcon12"}, Case{60, "titleIcon12"}})
        EXPECT_EQ(PlayerLevels::titleIconName(c.level), c.picture) << c.level;
}

// The money is 500 for each level above the first: level 7 gives 6 * 500 = 3000.
TEST(PlayerLevels, RiseRewards) {
    EXPECT_EQ(PlayerLevels::rewardMoney(2), 500);
    EXPECT_EQ(PlayerLevels::rewardMoney(7), 3000);
    EXPECT_EQ(PlayerLevels::rewardMoney(60), 29500);
    EXPECT_EQ(PlayerLevels::REWARD_CUBE, 1);
}

}  // namespace
