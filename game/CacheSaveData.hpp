#pragma once
// What the main object shares with the views that do not reach it (the campus, the parking floor,
// the rankings, the staff cards, a floor's team, the picture book) and with the free video's
// cycle: the credentials for their requests, the player's record, the vehicles and their bonuses.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/state/PlayerState.hpp"
#include "platform/core/Ref.hpp"

namespace game {

class CacheSaveData {
public:
    // The main object's player record itself, not a copy; none before the load.
    static inline platform::core::Ref<PlayerState> gamerData;
    // By vehicle index: 0 not owned, 1 owned, 2 owned and in use (at most one; where it stands
    // is the vehicle in use).
    static inline std::vector<int32_t> owned_vehicles;
    // Bonuses of the parked vehicle, from its ability text.
    static inline int32_t vehicle_bonus_coding = 0;
    static inline int32_t vehicle_bonus_business = 0;
    // Server time at which the free video's pause began; none while no pause runs.
    static inline std::optional<double> startTimeFreeAd;

    // Everything back to its state before the first load (at logout).
    static void init();
};

}  // namespace game
