// The rankings' level bands: the level of an experience total, its company-size icon and the
// experience range the level ranking asks for.
#include <gtest/gtest.h>

#include "game/app/tables/LevelBands.hpp"

namespace {

using game::LevelBands;
using game::PlayerLevels;

// The cases sit on both sides of the band edges. The lower bound is one below the band's first
// total, except for 0 in the first band, and the upper bound is the next band's first total:
// levels 5 to 9 cover 10000 to 46999 and give 9999 and 47000. The last band keeps 9999999 even for
// a total above it.
TEST(LevelBands, EachTotalFallsInItsBandWithTheBandsIconAndRange) {
    struct Case {
        int64_t exp;
        int32_t level;
        const char* icon;
        int64_t minExp, maxExp;
    };
    const Case cases[] = {
        {-50, 1, "titleIcon1", 0, 10000},
        {0, 1, "titleIcon1", 0, 10000},
        {9999, 4, "titleIcon1", 0, 10000},
        {10000, 5, "titleIcon2", 9999, 47000},
        {46999, 9, "titleIcon2", 9999, 47000},
        {47000, 10, "titleIcon3", 46999, 116000},
        {2969499, 54, "titleIcon11", 2247999, 2969500},
        {2969500, 55, "titleIcon12", 2969499, 9999999},
        {3862999, 59, "titleIcon12", 2969499, 9999999},
        {3863000, 60, "titleIcon12", 2969499, 9999999},
        {50000000, 60, "titleIcon12", 2969499, 9999999},
    };
    for (const Case& c : cases) {
        const auto range = LevelBands::expToLevelForUser(c.exp);
        EXPECT_EQ(range.gamerLevel, c.level) << c.exp;
        EXPECT_EQ(PlayerLevels::titleIconName(range.gamerLevel), c.icon) << c.exp;
        EXPECT_EQ(range.min_exp, c.minExp) << c.exp;
        EXPECT_EQ(range.max_exp, c.maxExp) << c.exp;
    }
}

TEST(LevelBands, TheTableRunsFromZeroThroughTheLevelStartsToTheCeiling) {
    // Index 0 holds zero, indexes 1 to 59 the starts of levels 2 to 60, and index 60 the ceiling.
    ASSERT_EQ(LevelBands::EXP_TABLE.size(), 61u);
    EXPECT_EQ(LevelBands::EXP_TABLE.front(), 0);
    EXPECT_EQ(LevelBands::EXP_TABLE[1], 1000);
    EXPECT_EQ(LevelBands::EXP_TABLE[59], 3863000);
    EXPECT_EQ(LevelBands::EXP_TABLE.back(), 9999999);
    // Every band's range is exactly the totals of its own levels.
    for (int32_t band = 0; band < LevelBands::BAND_COUNT; ++band) {
        // band * 5 + 5 is the first level of the next band, so one point less still lies in this
        // one: band 0 probes startOf(5) - 1 = 9999.
        const auto range = LevelBands::expToLevelForUser(PlayerLevels::startOf(band * 5 + 5) - 1);
        EXPECT_EQ(LevelBands::bandOf(LevelBands::expToLevelForUser(range.min_exp + 1).gamerLevel),
                  band);
        // The last band ends at the ceiling, with no band after it.
        if (band < LevelBands::BAND_COUNT - 1) {
            EXPECT_EQ(LevelBands::bandOf(LevelBands::expToLevelForUser(range.max_exp).gamerLevel),
                      band + 1);
        }
    }
}

}  // namespace
