#pragma once
// The figures a company's detail shows, worked out from its list row: the price line with the
// last change, the owner's attendance term, the shares still for sale today and the bars of
// the chart of its nine recent prices.
#include <array>
#include <cstdint>
#include <string>

#include "game/utils/Ink.hpp"

namespace game {

struct PriceLine {
    std::string text;
    uint32_t color = 0;
};

struct PriceChart {
    static constexpr int BARS = 9;
    // The average of the nine prices, a missing one counting 0.
    int64_t average = 0;
    // Bar i stands for price i, the latest first; 100 is the average, 1 to 200.
    std::array<double, BARS> heights{};
};

class CompanyDetailFigures {
public:
    static constexpr uint32_t RISE_COLOR = Ink::RED;
    static constexpr uint32_t FALL_COLOR = 0x0000FF;
    static constexpr int ATTENDANCE_TERMS = 5;

    // "1,200(▼30 | -2.50%)": the change in units and per cent of the price.
    static PriceLine priceLine(int64_t price, int64_t change);
    // 0 came today, 1 to 3 that many days ago, 4 three days or more, by the seconds since the
    // owner's last sign-in.
    static int attendanceTerm(int64_t now, int64_t lastSignIn);
    // The company's daily shares by its owner's experience, less those sold today; never below 0.
    static int64_t remainAmount(int64_t ownerExp, int64_t soldToday);
    // From the recent prices, "," between them, the latest first.
    static PriceChart chart(const std::string& recentPrices);
};

}  // namespace game
