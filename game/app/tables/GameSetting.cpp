/*
 * Checks a floor's staff against the customer's demand, rank by rank, and stops at the first
 * shortage.
 */
#include "game/app/tables/GameSetting.hpp"

#include <algorithm>

namespace game {

bool GameSetting::eventProjectConditionMet(int32_t floor, std::span<const int32_t> staffRanks) {
    if (floor < 1 || floor > CUSTOMER_FLOORS) return false;
    const auto& demands = eventProjectConditionArray[floor - 1];
    for (int32_t rank = 0; rank < static_cast<int32_t>(demands.size()); ++rank) {
        // Floor 3 asks for one each of ranks 0 and 1: ranks {0, 1, 6} pass, {1, 1} fail.
        if (demands[rank] > 0 &&
            std::count(staffRanks.begin(), staffRanks.end(), rank) < demands[rank])
            return false;
    }
    return true;
}

}  // namespace game
