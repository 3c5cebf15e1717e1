#include "game/app/tables/CustomerRules.hpp"

#include <algorithm>
#include <array>

#include "game/app/tables/SeededRoll.hpp"

namespace game {

namespace {

// The customer rolls apart from the spy and the reporter on the same seed.
constexpr int64_t kCustomerSalt = 0x435553544F4D4552;
constexpr int32_t kSides = 50000;
constexpr int32_t kSidesPerBonus = 100;
// Highest roll of each customer floor, floor 1 first.
constexpr std::array<int32_t, 20> kFloorRolls = {20, 35, 45, 55, 65,  70,  75,  80,  85,  90,
                                                 92, 94, 96, 98, 100, 101, 102, 103, 104, 110};

}  // namespace

int32_t CustomerRules::roll(int64_t seed, int64_t second, int32_t businessBonus) {
    return SeededRoll::roll(seed ^ kCustomerSalt, second,
                            std::max(1, kSides - kSidesPerBonus * businessBonus));
}

int32_t CustomerRules::floorOf(int32_t dice) {
    if (dice < 1) return 0;
    for (size_t i = 0; i < kFloorRolls.size(); ++i)
        if (dice <= kFloorRolls[i]) return static_cast<int32_t>(i) + 1;
    return 0;
}

}  // namespace game
