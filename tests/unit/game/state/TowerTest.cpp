/*
 * Checks that a reset rebuilds the floor records and both upgrade lists from a floor count,
 * whatever size and contents they had before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/state/Tower.hpp"

namespace {

using game::Tower;

struct FloorsCase {
    size_t floors;
    // One more than the floors in each case, so even a tower of 0 floors keeps one upgrade entry.
    size_t upgrades;
};

// Whatever the last player built, a reset leaves floor 1 open, always, and nothing else.
TEST(Tower, ResetFloorsOpensOnlyTheFirst) {
    for (auto [floors, upgrades] : {FloorsCase{25, 26}, {20, 21}, {1, 2}, {0, 1}}) {
        Tower tower;
        // Thirty open floors are more than any case asks for, so the reset has to shrink the list
        // as well as overwrite it.
        tower.floorOpenInfoArray.assign(30, game::FloorOpenInfo{1, 1700000000});
        tower.officeUpgradeStartTime.assign(3, 1700000000);
        tower.officeUpgradeComplete.assign(3, 1);
        tower.resetFloors(floors);

        ASSERT_EQ(tower.floorOpenInfoArray.size(), floors);
        for (size_t f = 0; f < floors; ++f) {
            EXPECT_EQ(tower.floorOpenInfoArray[f].isOfficeOpen, f == 0 ? 1 : 0) << floors;
            // The first floor's start time is -2 and the others' is -1, so the two marks must not
            // be merged.
            EXPECT_EQ(tower.floorOpenInfoArray[f].buildStartTime, f == 0 ? -2 : -1) << floors;
        }
        EXPECT_EQ(tower.officeUpgradeStartTime, std::vector<int64_t>(upgrades, -1)) << floors;
        EXPECT_EQ(tower.officeUpgradeComplete, std::vector<int32_t>(upgrades, 0)) << floors;
    }
}

}  // namespace
