#pragma once
// How many floors stand open and how many staff the player may employ, from the floor records.
#include <vector>

#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"

namespace game {

// Sets the count of open floors and usable staff slots from the floor records.
void initMaxNum_Floor_Staff(Tower& tower, StaffRoster& roster,
                            const std::vector<FloorOpenInfo>& floorRecords);

}  // namespace game
