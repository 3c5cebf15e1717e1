/*
 * Works out the figures of a company's detail from plain numbers and one price string. The
 * functions are static and keep nothing between calls, so they can be called in any order. Absent
 * or odd values end in a bounded figure: no price gives 0 per cent, and bars are clamped.
 */
#include "game/market/CompanyDetailFigures.hpp"

#include <algorithm>
#include <cstdio>

#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/ShareTradeRules.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game {

namespace {

constexpr double kFullHeight = 200;
constexpr double kLeastHeight = 1;

}  // namespace

PriceLine CompanyDetailFigures::priceLine(int64_t price, int64_t change) {
    const double percent =
        price == 0 ? 0.0 : static_cast<double>(change) / static_cast<double>(price) * 100;
    char digits[48];
    std::snprintf(digits, sizeof digits, "%.2f", percent);
    const bool rise = change >= 0;
    PriceLine line;
    line.color = rise ? RISE_COLOR : FALL_COLOR;
    // The arrow carries the sign of the units, so a fall is negated first, while the per cent
    // keeps its own minus. No change counts as a rise: "(▲0 | +0.00%)".
    line.text = NumberFormat::style1(price) + (rise ? "(▲" : "(▼") +
                NumberFormat::style1(rise ? change : -change) + " | " + (rise ? "+" : "") + digits +
                "%)";
    return line;
}

int CompanyDetailFigures::attendanceTerm(int64_t now, int64_t lastSignIn) {
    // A sign-in later than now counts as today. Whole days only: two and a half give 2, ten are
    // capped at 4.
    const int64_t days = std::max<int64_t>(0, now - lastSignIn) / ShareTradeRules::DAY;
    return static_cast<int>(std::min<int64_t>(days, ATTENDANCE_TERMS - 1));
}

int64_t CompanyDetailFigures::remainAmount(int64_t ownerExp, int64_t soldToday) {
    const int64_t daily = ShareTradeRules::dailyShares(PlayerLevels::levelOf(ownerExp));
    return std::max<int64_t>(0, daily - soldToday);
}

PriceChart CompanyDetailFigures::chart(const std::string& recentPrices) {
    std::array<int64_t, PriceChart::BARS> prices{};
    const auto items = ServerAnswer::split(recentPrices, ServerAnswer::ITEM_SEPARATOR);
    // Missing prices stay 0 and those past the ninth are ignored.
    for (size_t i = 0; i < prices.size() && i < items.size(); ++i)
        prices[i] = LooseNumber::toInt64(items[i]);
    int64_t sum = 0;
    for (int64_t p : prices) sum += p;
    PriceChart chart;
    chart.average = sum / PriceChart::BARS;
    for (size_t i = 0; i < prices.size(); ++i) {
        if (chart.average <= 0) {
            // No average to measure by: a price shows full, none shows as the least bar.
            chart.heights[i] = prices[i] > 0 ? kFullHeight : kLeastHeight;
            continue;
        }
        const double avg = static_cast<double>(chart.average);
        // With an average of 100, a price of 120 gives 140, while 50 gives 0 and is raised to 1.
        const double h = (static_cast<double>(prices[i]) - avg) / avg * kFullHeight + 100;
        chart.heights[i] = std::clamp(h, kLeastHeight, kFullHeight);
    }
    return chart;
}

}  // namespace game
