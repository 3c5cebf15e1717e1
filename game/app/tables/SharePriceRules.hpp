#pragma once
// How share prices move, as the market and its server both count it: a price holds for one
// period of 180 server seconds, then takes one step up or down of at most 6 %. Which step is
// the server's secret; the market shows the prices it is sent.
#include <cstdint>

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
};

}  // namespace game
