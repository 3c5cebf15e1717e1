#include "game/state/FloorCount.hpp"

#include "game/app/AppSettings.hpp"

namespace game {

namespace {

// Korean players start with twenty extra desks' worth of staff.
constexpr int32_t kKoreanEditionSlots = 20;

}  // namespace

// Floors open one after another from the bottom, so the highest open record is the count. With
// no floor open (records not loaded yet) both counts stay as they were.
void initMaxNum_Floor_Staff(Tower& tower, StaffRoster& roster,
                            const std::vector<FloorOpenInfo>& floorRecords) {
    const int32_t bonus = AppSettings::sysLanguage == "ko" ? kKoreanEditionSlots : 0;
    for (size_t i = floorRecords.size(); i-- > 0;) {
        if (floorRecords[i].isOfficeOpen != 1) continue;
        tower.currentMaxFloorNum = static_cast<int32_t>(i) + 1;
        roster.maxStaffNum = tower.currentMaxFloorNum * 4 + bonus + roster.addStaffBox;
        return;
    }
}

}  // namespace game
