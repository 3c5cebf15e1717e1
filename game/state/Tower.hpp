#pragma once
// The office tower as the server holds it: which floors are open or being built, their
// upgrades, the three projects of each floor and the state of its desks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/state/ServerText.hpp"
#include "game/state/StaffRoster.hpp"

namespace game {

// A floor's building state, by floor - 1.
struct FloorOpenInfo {
    int32_t isOfficeOpen = 0;
    // Server seconds; -1 not being built; -2 only for floor 1, which is always open.
    int64_t buildStartTime = -1;
};

class Tower {
public:
    // --- Floors (MAX = GameSetting::MAX_AVAIL_FLOOR).
    int32_t currentMaxFloorNum = 0;
    // MAX records by floor - 1.
    std::vector<FloorOpenInfo> floorOpenInfoArray;
    // By floor number, 0 the lobby: "0", "1" or "2".
    std::vector<ServerText> officeUpgradeInfoArray;
    // MAX + 1 by floor number: server seconds (-1 none), and 1 once the last one finished.
    std::vector<int64_t> officeUpgradeStartTime;
    std::vector<int32_t> officeUpgradeComplete;
    // The lobby's level, 0 to 2; 0 before a load.
    int32_t lobbyLevel() const;

    // --- Projects, MAX x 3 by project index (floor - 1) x 3 + slot - 1.
    // Server seconds; -1 idle.
    std::vector<int64_t> projectStartTimeArray;
    // 1 finished and not yet collected.
    std::vector<int32_t> projectCompleteArray;
    // Work points fixed at the start; 0 while idle.
    std::vector<int32_t> sumOfWorkArray;
    // Divides the slot-1 durations: 5 while the beginner's bonus runs.
    int32_t projectTimeBonusRatio = 1;
    // The ratio each running project was started with, as the server fixed it; 1 while idle.
    std::vector<int32_t> projectTimeBonusRatioArray;

    // --- Desks (MAX x 4 by desk index) and sleepers (by staff slot).
    std::vector<int32_t> brokenPCArray;
    std::vector<int32_t> sleepingStaffArray;
    // By floor number 1 to MAX: someone is placed there.
    std::vector<int32_t> isStaffExistOnFloorArray;
    int32_t isStaffExistOnFloorNum = 0;
    // Which floors have anyone of the roster seated.
    void checkStaffNumOfPlacement(const StaffRoster& roster);

    // Before a load: only floor 1 is open, nothing is built or upgraded.
    void resetFloors(size_t floors);
};

}  // namespace game
