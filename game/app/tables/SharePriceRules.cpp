/*
 * Numbers price periods by rounding down, so second -1 falls in period -1, not 0.
 */
#include "game/app/tables/SharePriceRules.hpp"

namespace game {

int64_t SharePriceRules::periodOf(int64_t time) {
    return time >= 0 ? time / PERIOD : -((-time + PERIOD - 1) / PERIOD);
}

}  // namespace game
