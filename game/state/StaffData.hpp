#pragma once
// One staff slot; slot 0 is the CEO. Values stay as the load answer held them, absent ones
// included, so that the salary and head-count rules tell an absent id from an empty one.
#include <cstdint>

#include "game/state/ServerText.hpp"

namespace game {

struct StaffData {
    // Position in the slot list; never changes.
    int32_t order = 0;
    // Four digits, the thousands digit the star grade; "", "0" or absent: an empty slot.
    ServerText staffId;
    ServerText staffExp;
    // 1 to the top floor; "" or 0 while not placed.
    ServerText staffFloor;
    // Desk 1 to 4 on that floor.
    ServerText staffRoom;
    // 0 to 5 for staff, 6 for the CEO.
    ServerText staffRank;
    // "coding", "creative", "media" or "design", from the staff table.
    ServerText staffClass;
    // 0 to 100.
    ServerText staffStress;
    // A personality text of the edition's pack, from the staff table.
    ServerText staffPersonal;

    // Someone holds the slot: the id is present, not empty and not 0.
    bool isFilled() const { return staffId && !equalsZero(staffId); }
};

}  // namespace game
