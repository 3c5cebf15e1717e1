/*
 * Accepts a claimed cube price that lies between the price of the seconds left now and the price
 * of HOLD_SECONDS more, both ends included.
 */
#include "server/CubePrice.hpp"

#include <algorithm>
#include <limits>

#include "game/app/tables/ProjectRules.hpp"

namespace server {

int32_t CubePrice::clampedSeconds(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool CubePrice::holds(int64_t claim, int64_t remaining) {
    using game::ProjectRules;
    // With 600 seconds left, a claim passes from the price of 600 seconds up to the price of 720.
    return claim >= ProjectRules::cubesForTime(clampedSeconds(remaining)) &&
           claim <= ProjectRules::cubesForTime(clampedSeconds(remaining + HOLD_SECONDS));
}

}  // namespace server
