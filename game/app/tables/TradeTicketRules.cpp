#include "game/app/tables/TradeTicketRules.hpp"

#include <algorithm>
#include <limits>

namespace game {

int32_t TradeTicketRules::ticketsFor(int64_t elapsed) {
    if (elapsed < PERIOD) return 0;
    return static_cast<int32_t>(
        std::min<int64_t>(elapsed / PERIOD, std::numeric_limits<int32_t>::max()));
}

int64_t TradeTicketRules::countdown(int64_t elapsed) {
    // The remainder keeps the sign of the elapsed time, so a moment ahead counts above 179.
    return PERIOD - elapsed % PERIOD - 1;
}

}  // namespace game
