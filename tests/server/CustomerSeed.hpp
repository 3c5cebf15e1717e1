#pragma once
// A visitor seed that brings a customer for a floor at a given second, so that a test can hold
// an offer the server's roll backs.
#include <cstdint>

#include "game/app/tables/CustomerRules.hpp"

namespace server_test {

// The first such seed from `from` on.
inline int64_t seedBringingCustomer(int64_t second, int32_t floor, int32_t businessBonus = 0,
                                    int64_t from = 1) {
    int64_t seed = from;
    while (game::CustomerRules::floorArriving(seed, second, businessBonus) != floor) ++seed;
    return seed;
}

}  // namespace server_test
