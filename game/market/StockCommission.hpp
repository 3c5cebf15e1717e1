#pragma once
// The commission the market window shows: 1 % at the weekend and from 18:00 on weekdays, 3 %
// otherwise, read from the server clock as a date in the device's time zone.
#include <cstdint>

namespace game {

class StockCommission {
public:
    static int32_t rate(int64_t serverTime);
};

}  // namespace game
