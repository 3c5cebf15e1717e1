// What a company's detail works out from its row: the price line, the chart's bars, the
// owner's attendance term and the shares still for sale today.
#include <gtest/gtest.h>

#include <string>

#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/ShareTradeRules.hpp"
#include "game/market/CompanyDetailFigures.hpp"

namespace {

using game::CompanyDetailFigures;
using game::PlayerLevels;
using game::ShareTradeRules;

// The per cent is taken of the present price, not of the one before the change: 4 / 15 = 26.67%.
// The arrow carries the sign of the amount, so -30 reads ▼30, while the per cent keeps its own
// sign. A change of 0 counts as a rise, and a price of 0 gives 0.00% with no division by 0.
TEST(CompanyDetailFigures, ThePriceLineShowsTheChangeInUnitsAndPerCentInItsColour) {
    struct Case {
        int64_t price, change;
        const char* text;
        uint32_t color;
    };
    for (const Case& c : {Case{15, 4, "15(▲4 | +26.67%)", CompanyDetailFigures::RISE_COLOR},
                          Case{1200, -30, "1,200(▼30 | -2.50%)", CompanyDetailFigures::FALL_COLOR},
                          Case{0, 0, "0(▲0 | +0.00%)", CompanyDetailFigures::RISE_COLOR},
                          Case{3'000'000'000, 150'000'000, "3,000,000,000(▲150,000,000 | +5.00%)",
                               CompanyDetailFigures::RISE_COLOR}}) {
        const auto line = CompanyDetailFigures::priceLine(c.price, c.change);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.color, c.color) << c.text;
    }
}

TEST(CompanyDetailFigures, TheChartMeasuresEachPriceAgainstTheAverageWithinOneAndTwoHundred) {
    struct Case {
        const char* prices;
        int64_t average;
        double heights[9];
    };
    // 300 and eight times 100 average 1100 / 9 = 122.2, cut to 122. A bar is (price - average) /
    // average * 200 + 100, held between 1 and 200: the 300 would come to about 392 and stops at
    // 200.
    const double other = (100.0 - 122) / 122 * 200 + 100;  // about 63.9
    for (const Case& c : {
             Case{"300,100,100,100,100,100,100,100,100",
                  122,
                  {200, other, other, other, other, other, other, other, other}},
             Case{"500,500,500,500,500,500,500,500,500,9999",
                  500,
                  {100, 100, 100, 100, 100, 100, 100, 100, 100}},
             // Four prices missing: they count 0 and their bars are the least.
             Case{"90,90,90,90,90", 50, {200, 200, 200, 200, 200, 1, 1, 1, 1}},
             // No average to measure by: a price shows full, none the least.
             Case{"5,0,0,0,0,0,0,0,0", 0, {200, 1, 1, 1, 1, 1, 1, 1, 1}},
             Case{"", 0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
         }) {
        // Nine prices count, so the 9999 in tenth place changes nothing. Missing ones still share
        // in the average: five times 90 gives 450 / 9 = 50.
        const auto chart = CompanyDetailFigures::chart(c.prices);
        EXPECT_EQ(chart.average, c.average) << c.prices;
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(chart.heights[i], c.heights[i], 1e-9) << c.prices;
    }
    EXPECT_NEAR(other, 63.93, 0.01);
}

// The seconds are divided by 86400 and cut: 259199 is still 2, 259200 is 3. The term stops at 4,
// and a sign-in later than now gives 0.
TEST(CompanyDetailFigures, TheAttendanceTermCountsWholeDaysSinceTheLastSignIn) {
    constexpr int64_t now = 1'800'000'000;
    struct Case {
        int64_t ago;
        int term;
    };
    for (const Case& c :
         {Case{0, 0}, Case{86399, 0}, Case{86400, 1}, Case{172800, 2}, Case{259199, 2},
          Case{259200, 3}, Case{345600, 4}, Case{30 * 86400, 4}, Case{-50, 0}})
        EXPECT_EQ(CompanyDetailFigures::attendanceTerm(now, now - c.ago), c.term) << c.ago;
}

// The issue grows by 1000 with every tenth level and stops at 6000, so level 60 gets no more than
// level 50.
TEST(CompanyDetailFigures, TheDayIssueFollowsTheOwnersLevelAndWhatIsSoldIsTakenOff) {
    struct Case {
        int32_t level;
        int64_t daily;
    };
    for (const Case& c : {Case{1, 1000}, Case{9, 1000}, Case{10, 2000}, Case{29, 3000},
                          Case{49, 5000}, Case{50, 6000}, Case{60, 6000}}) {
        EXPECT_EQ(ShareTradeRules::dailyShares(c.level), c.daily) << c.level;
        // remainAmount takes what startOf gives for a level, not the level itself; with nothing
        // sold the whole day issue is left.
        EXPECT_EQ(CompanyDetailFigures::remainAmount(PlayerLevels::startOf(c.level), 0), c.daily)
            << c.level;
    }
    // Level 10 with 1,995 sold leaves 5: ten are more than is left, one is not.
    struct Buy {
        int64_t sold, amount;
        bool sent;
    };
    const int64_t level10 = PlayerLevels::startOf(10);
    for (const Buy& b :
         {Buy{1995, 10, false}, Buy{1995, 1, true}, Buy{1950, 50, true}, Buy{2500, 1, false}}) {
        const int64_t left = CompanyDetailFigures::remainAmount(level10, b.sold);
        // Asking for exactly what is left passes: 2000 - 1950 - 50 is 0.
        EXPECT_EQ(left - b.amount >= 0, b.sent) << b.sold << " sold, " << b.amount << " asked";
    }
    // 2000 - 2500 would be -500.
    EXPECT_EQ(CompanyDetailFigures::remainAmount(level10, 2500), 0) << "never below 0";
}

}  // namespace
