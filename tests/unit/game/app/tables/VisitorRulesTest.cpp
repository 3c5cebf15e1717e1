// The spy's and the reporter's visits as the game and the server both roll them, and what a
// tap may pay at a level.
#include <gtest/gtest.h>

#include <set>

#include "game/app/tables/VisitorRules.hpp"

namespace {

using game::VisitorRules;
using Visitor = game::VisitorRules::Visitor;

TEST(VisitorRules, RollsStayOnTheDieAndTheTwoVisitorsRollApart) {
    // Low and high start at the opposite ends of the die, so they close in on the real extremes as
    // rolls come in.
    int32_t low = 1000, high = 1, differ = 0, below22 = 0;
    constexpr int64_t kSeconds = 20'000;
    for (int64_t second = 1'800'000'000; second < 1'800'000'000 + kSeconds; ++second) {
        const int32_t spy = VisitorRules::roll(77, Visitor::SPY, second);
        low = std::min(low, spy);
        high = std::max(high, spy);
        differ += spy != VisitorRules::roll(77, Visitor::REPORTER, second);
        // With 5 floors the threshold is 22, and the rolls 1 to 21 lie below it. Over 20,000
        // seconds that is about 420 visits, and the check allows 300 to 540.
        below22 += VisitorRules::appears(77, Visitor::SPY, second, 5);
        EXPECT_EQ(spy, VisitorRules::roll(77, Visitor::SPY, second)) << "the same for both sides";
    }
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1000);
    // Two separate dice of 1,000 sides agree about 20 times in 20,000, far fewer than the 200 this
    // bound leaves room for.
    EXPECT_GT(differ, kSeconds * 99 / 100);
    // 21 chances in 1,000 a second.
    EXPECT_NEAR(below22, kSeconds * 21 / 1000, kSeconds * 6 / 1000);
}

TEST(VisitorRules, ThresholdsNamesAndTapRewards) {
    // The threshold drops from 22 to 10 between 5 and 6 floors, so visitors come more rarely to a
    // higher building.
    for (const auto& [floors, threshold] : {std::pair{0, 22}, {5, 22}, {6, 10}, {40, 10}})
        EXPECT_EQ(VisitorRules::threshold(floors), threshold) << floors;
    EXPECT_EQ(VisitorRules::named("spy"), Visitor::SPY);
    EXPECT_EQ(VisitorRules::named("reporter"), Visitor::REPORTER);
    // Names must match exactly; a capital letter or a trailing space makes them unknown.
    for (const char* other : {"", "Spy", "customer", "spy "})
        EXPECT_FALSE(VisitorRules::named(other)) << other;
    struct Case {
        int32_t level;
        int64_t least, most;
    };
    // The bounds fit 1.5 and 3.45 times the level, cut to whole numbers: level 1 gives 1 and 3,
    // level 60 gives 90 and 207.
    for (const Case c : {Case{1, 1, 3}, Case{20, 30, 69}, Case{60, 90, 207}}) {
        EXPECT_EQ(VisitorRules::leastTapReward(c.level), c.least) << c.level;
        EXPECT_EQ(VisitorRules::mostTapReward(c.level), c.most) << c.level;
    }
}

TEST(VisitorRules, EachTapOfAVisitRollsItsOwnMoneyWithinTheLevelsBounds) {
    std::set<int64_t> paid;
    for (int64_t visit = 0; visit < 300; ++visit)
        for (int32_t tap = 0; tap < VisitorRules::PAID_TAPS; ++tap) {
            const int64_t at = 1'800'000'000 + visit * 200;
            const int64_t reward = VisitorRules::tapReward(77, Visitor::SPY, at, tap, 20);
            // The same arguments must give the same reward again, so it cannot depend on earlier
            // calls.
            EXPECT_EQ(reward, VisitorRules::tapReward(77, Visitor::SPY, at, tap, 20));
            EXPECT_GE(reward, VisitorRules::leastTapReward(20));
            EXPECT_LE(reward, VisitorRules::mostTapReward(20));
            paid.insert(reward);
        }
    // Every r from 30 to 69 comes up at level 20.
    EXPECT_EQ(paid.size(), 40u);
    // Separate rolls over 40 values may agree now and then, so the test does not ask every tap to
    // differ.
    int differ = 0;
    for (int32_t tap = 0; tap < VisitorRules::PAID_TAPS; ++tap)
        differ += VisitorRules::tapReward(77, Visitor::SPY, 1'800'000'000, tap, 20) !=
                  VisitorRules::tapReward(77, Visitor::REPORTER, 1'800'000'000, tap, 20);
    EXPECT_GT(differ, 5);
}

}  // namespace
