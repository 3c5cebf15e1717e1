/*
 * Pins down which projects run at a fifth of their time and how that time is worked out. ratioAt
 * turns a project's order, the hour's end and the current second into 5 or 1, knownRatio reduces a
 * received ratio to one of those two, and shortened divides a duration by it. In these cases 1
 * means that nothing changes.
 */
#include "game/app/tables/BeginnersWingsRules.hpp"

#include <gtest/gtest.h>

namespace {

using game::BeginnersWingsRules;

TEST(BeginnersWingsRules, OnlyAFloorsFirstProjectStartedInsideTheHourIsShortened) {
    constexpr int64_t kEnd = 1'800'003'600;
    struct Case {
        const char* what;
        int32_t projectOrder;
        int64_t endTime, now;
        int32_t ratio;
    };
    for (const Case c : {
             // Orders divisible by three are first slots: 117 is 39 * 3, so floor 40. The hour
             // includes kEnd - 3600 and excludes kEnd. Order -3 divides evenly too, yet must give
             // 1.
             Case{"floor 1 slot 1, the first second", 0, kEnd, kEnd - 3600, 5},
             Case{"floor 1 slot 1, the last second", 0, kEnd, kEnd - 1, 5},
             Case{"floor 2 slot 1", 3, kEnd, kEnd - 100, 5},
             Case{"floor 40 slot 1", 117, kEnd, kEnd - 100, 5},
             Case{"slot 2", 1, kEnd, kEnd - 100, 1},
             Case{"slot 3", 5, kEnd, kEnd - 100, 1},
             Case{"at the hour's end", 0, kEnd, kEnd, 1},
             Case{"before the hour", 0, kEnd, kEnd - 3601, 1},
             Case{"no hour", 0, 0, kEnd, 1},
             Case{"no project", -3, kEnd, kEnd - 100, 1},
         })
        EXPECT_EQ(BeginnersWingsRules::ratioAt(c.projectOrder, c.endTime, c.now), c.ratio)
            << c.what;
}

TEST(BeginnersWingsRules, AnAnswersRatioAndTheShortenedTime) {
    for (const int64_t broken : {0LL, -5LL, 2LL, 4LL, 6LL, 1LL << 40})
        EXPECT_EQ(BeginnersWingsRules::knownRatio(broken), 1) << broken;
    EXPECT_EQ(BeginnersWingsRules::knownRatio(5), 5);
    // Rounded down, as the server stores it.
    EXPECT_EQ(BeginnersWingsRules::shortened(812, 5), 162);
    EXPECT_EQ(BeginnersWingsRules::shortened(4, 5), 0);
    // Ratios 1 and 0 both leave the time whole, so a zero does not reach the division.
    EXPECT_EQ(BeginnersWingsRules::shortened(812, 1), 812);
    EXPECT_EQ(BeginnersWingsRules::shortened(812, 0), 812);
}

}  // namespace
