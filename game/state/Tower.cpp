#include "game/state/Tower.hpp"

namespace game {

void Tower::resetFloors(size_t floors) {
    floorOpenInfoArray.assign(floors, FloorOpenInfo{0, -1});
    if (!floorOpenInfoArray.empty()) floorOpenInfoArray.front() = FloorOpenInfo{1, -2};
    officeUpgradeStartTime.assign(floors + 1, -1);
    officeUpgradeComplete.assign(floors + 1, 0);
}

int32_t Tower::lobbyLevel() const {
    return officeUpgradeInfoArray.empty() ? 0 : textToInt(officeUpgradeInfoArray[0]);
}

}  // namespace game
