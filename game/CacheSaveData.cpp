/*
 * Lets go of the shared player record and clears its companions.
 */
#include "game/CacheSaveData.hpp"

namespace game {

void CacheSaveData::init() {
    gamerData = nullptr;
    owned_vehicles.clear();
    vehicle_bonus_coding = 0;
    vehicle_bonus_business = 0;
    startTimeFreeAd.reset();
}

}  // namespace game
