/*
 * Works out a company's daily issue and checks buy amounts against the fixed list; level 25 gives
 * 1000 * (1 + 2) = 3,000.
 */
#include "game/app/tables/ShareTradeRules.hpp"

#include <algorithm>

namespace game {

int64_t ShareTradeRules::dailyShares(int32_t ownerLevel) {
    return 1000 * (1 + std::clamp(ownerLevel / 10, 0, 5));
}

bool ShareTradeRules::isBuyAmount(int64_t amount) {
    return std::find(BUY_AMOUNTS.begin(), BUY_AMOUNTS.end(), amount) != BUY_AMOUNTS.end();
}

}  // namespace game
