#pragma once
// What the share market allows a trader, as the market window and its server both count it:
// the shares a company issues per day by its owner's level, and the fame a look at an owner's
// last attendance costs, charged once a day.
#include <array>
#include <cstdint>

namespace game {

class ShareTradeRules {
public:
    static constexpr int64_t DAY = 86400;
    // The amounts the three buy buttons ask for.
    static constexpr std::array<int32_t, 3> BUY_AMOUNTS = {1, 10, 50};
    static constexpr int64_t ATTENDANCE_FAME = 10;

    // 1,000 for levels 1 to 9, 1,000 more for each ten levels, 6,000 from level 50 on.
    static int64_t dailyShares(int32_t ownerLevel);
    static bool isBuyAmount(int64_t amount);
    // The number of the server day that second `time` falls in.
    static int64_t dayOf(int64_t time) { return time >= 0 ? time / DAY : (time - DAY + 1) / DAY; }
};

}  // namespace game
