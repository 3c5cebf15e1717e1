/*
 * Picks the commission percentage from the local weekday and hour; a time that cannot be converted
 * gets the full 3.
 */
#include "game/market/StockCommission.hpp"

#include <ctime>

namespace game {

int32_t StockCommission::rate(int64_t serverTime) {
    const std::time_t at = static_cast<std::time_t>(serverTime);
    std::tm local{};
    if (!localtime_r(&at, &local)) return 3;
    const bool weekend = local.tm_wday == 0 || local.tm_wday == 6;
    return weekend || local.tm_hour >= 18 ? 1 : 3;
}

}  // namespace game
