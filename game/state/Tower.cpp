/*
 * Sizes and resets the tower's per-floor arrays, reads the lobby's level from the upgrade list,
 * and derives from the roster which floors have staff.
 */
#include "game/state/Tower.hpp"

#include "game/app/tables/GameSetting.hpp"

namespace game {

void Tower::resetFloors(size_t floors) {
    floorOpenInfoArray.assign(floors, FloorOpenInfo{0, -1});
    if (!floorOpenInfoArray.empty()) floorOpenInfoArray.front() = FloorOpenInfo{1, -2};
    // One longer than the open-floor list, because floor numbers index these directly and 0 is the
    // lobby: 10 floors need 11 entries.
    officeUpgradeStartTime.assign(floors + 1, -1);
    officeUpgradeComplete.assign(floors + 1, 0);
}

int32_t Tower::lobbyLevel() const {
    return officeUpgradeInfoArray.empty() ? 0 : textToInt(officeUpgradeInfoArray[0]);
}

void Tower::checkStaffNumOfPlacement(const StaffRoster& roster) {
    isStaffExistOnFloorArray.assign(static_cast<size_t>(GameSetting::MAX_AVAIL_FLOOR) + 1, 0);
    isStaffExistOnFloorNum = 0;
    const size_t slots = roster.countedSlots();
    for (int32_t f = 1; f <= GameSetting::MAX_AVAIL_FLOOR; ++f) {
        for (size_t slot = 0; slot < slots; ++slot) {
            if (textToInt(roster.slots[slot].staffFloor) != f) continue;
            isStaffExistOnFloorArray[static_cast<size_t>(f)] = 1;
            ++isStaffExistOnFloorNum;
            // One person is enough for a floor: staff on floors 1, 1 and 3 give a count of 2, with
            // entries 1 and 3 set.
            break;
        }
    }
}

}  // namespace game
