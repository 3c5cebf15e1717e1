/*
 * Picks the percentage from the local weekday and hour of the given moment, then applies it to a
 * trade; of() asks rate() anew on each call.
 */
#include "game/app/tables/StockCommission.hpp"

#include <ctime>

namespace game {

int32_t StockCommission::rate(int64_t serverTime) {
    const std::time_t at = static_cast<std::time_t>(serverTime);
    std::tm local{};
    // A moment that cannot be converted is charged the higher rate.
    if (!localtime_r(&at, &local)) return 3;
    const bool weekend = local.tm_wday == 0 || local.tm_wday == 6;
    return weekend || local.tm_hour >= 18 ? 1 : 3;
}

int64_t StockCommission::of(int64_t amount, int64_t serverTime) {
    if (amount <= 0) return 0;
    // In two parts, so that no amount overflows.
    const int64_t rate = StockCommission::rate(serverTime);
    // For 199 at 3 % this is 3 + 297 / 100 = 5, the same as 597 / 100.
    return amount / 100 * rate + amount % 100 * rate / 100;
}

}  // namespace game
