#pragma once
// How share prices move, as the market and its server both count it: a price holds for one
// period of 180 server seconds, then takes one step up or down. The step is fixed by the
// company's public id and the period's number alone, so every reader sees the same walk.
#include <cstdint>
#include <string_view>

namespace game {

class SharePriceRules {
public:
    static constexpr int64_t PERIOD = 180;
    // The prices a list row carries: the latest first.
    static constexpr int RECENT_PRICES = 10;
    static constexpr int64_t MIN_PRICE = 10;
    // A step moves the price by at most this many thousandths.
    static constexpr int64_t MAX_STEP_PERMILLE = 60;

    // The number of the period that server second `time` falls in.
    static int64_t periodOf(int64_t time);
    static int64_t periodStart(int64_t period) { return period * PERIOD; }
    // The price in `period` of the company whose price was `previous` in the period before.
    static int64_t nextPrice(int64_t previous, std::string_view publicId, int64_t period);
};

}  // namespace game
