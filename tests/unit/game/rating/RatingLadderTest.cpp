// The rating prompt's money ladder: where the load and a No move the threshold.
#include <gtest/gtest.h>

#include "game/rating/RatingLadder.hpp"

namespace {

using game::RatingLadder;

TEST(RatingLadder, TheNextStepIsStrictlyAboveTheMoney) {
    struct Case {
        double money;
        std::optional<int32_t> next;
    };
    for (const Case c :
         {Case{0, 500000}, Case{499999, 500000}, Case{500000, 1000000}, Case{640000, 1000000},
          Case{4999999, 5000000}, Case{9999999, 10000000}, Case{10000000, std::nullopt},
          Case{12500000, std::nullopt}, Case{3e12, std::nullopt}})
        EXPECT_EQ(RatingLadder::nextStepAbove(c.money), c.next) << c.money;
}

TEST(RatingLadder, TheLoadOnlyRaisesAndNoClimbsToTheEnd) {
    struct Case {
        int32_t stored;
        double money;
        int32_t afterLoad;
        int32_t afterNo;
    };
    for (const Case c : {
             Case{0, 120000, 500000, 500000},
             Case{1000000, 120000, 1000000, 1000000},  // the load never lowers it
             Case{500000, 640000, 1000000, 1000000},
             Case{0, 10000000, 0, -1},  // at the top the load leaves it, No ends it
             Case{1000000, 12500000, 1000000, -1},
             Case{5000000, 2147483648.0, 5000000, -1},  // past 32 bits, taken whole
             Case{-1, 120000, -1, 500000},
         }) {
        EXPECT_EQ(RatingLadder::afterLoad(c.stored, c.money), c.afterLoad)
            << c.stored << " " << c.money;
        EXPECT_EQ(RatingLadder::afterNo(c.stored, c.money), c.afterNo)
            << c.stored << " " << c.money;
    }
}

TEST(RatingLadder, ThePromptIsDueOnlyStrictlyAboveALiveThreshold) {
    EXPECT_TRUE(RatingLadder::isDue(500000, 500001));
    EXPECT_FALSE(RatingLadder::isDue(500000, 500000));
    EXPECT_FALSE(RatingLadder::isDue(-1, 9e12));
    EXPECT_TRUE(RatingLadder::isDue(0, 1));
}

}  // namespace
