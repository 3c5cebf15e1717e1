#pragma once
// The commission of the share market, as its window shows it and its server charges it on
// every purchase and sale: 1 % at the weekend and from 18:00 on weekdays, 3 % otherwise, read
// from the server clock as a date in the local time zone.
#include <cstdint>

namespace game {

class StockCommission {
public:
    static int32_t rate(int64_t serverTime);
    // The commission on a trade of `amount` at `serverTime`, cut to whole money.
    static int64_t of(int64_t amount, int64_t serverTime);
};

}  // namespace game
