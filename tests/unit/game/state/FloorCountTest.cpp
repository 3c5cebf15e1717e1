// The counts of open floors and of staff the player may employ, by edition.
#include "game/state/FloorCount.hpp"

#include <gtest/gtest.h>

#include "game/app/AppSettings.hpp"

namespace {

using game::AppSettings;

class FloorCount : public ::testing::Test {
protected:
    // The language is a static shared by the whole test program, so the value saved when the
    // fixture was built is put back here. Otherwise the last case's "ko" would leak into whichever
    // test runs next.
    ~FloorCount() override { AppSettings::sysLanguage = language_; }
    std::string language_ = AppSettings::sysLanguage;
    game::Tower tower_;
    game::StaffRoster roster_;
};

TEST_F(FloorCount, TheHighestOpenFloorCountsAndKoreaHasTwentyMoreStaff) {
    struct Case {
        const char* language;
        int32_t openFloors;
        int32_t boughtSlots;
        int32_t maxStaff;
    };
    for (const Case c :
         {Case{"ko", 5, 8, 48}, Case{"ja", 5, 8, 28}, Case{"ja", 1, 0, 4}, Case{"ko", 1, 0, 24}}) {
        AppSettings::sysLanguage = c.language;
        // The expected limits fit four staff for each open floor plus the bought slots, with
        // twenty more for "ko": 5 * 4 + 8 = 28 in "ja" and 48 in "ko".
        roster_.addStaffBox = c.boughtSlots;
        std::vector<game::FloorOpenInfo> floors(25);
        for (int32_t f = 0; f < c.openFloors; ++f) floors[f].isOfficeOpen = 1;
        game::initMaxNum_Floor_Staff(tower_, roster_, floors);
        EXPECT_EQ(tower_.currentMaxFloorNum, c.openFloors) << c.language << c.openFloors;
        EXPECT_EQ(roster_.maxStaffNum, c.maxStaff) << c.language << c.openFloors;
    }
    // Records with no floor open leave both counts as they were.
    game::initMaxNum_Floor_Staff(tower_, roster_, std::vector<game::FloorOpenInfo>(25));
    // The loop ended on "ko" with one floor and no bought slots, so 1 and 24 are the values that
    // must survive.
    EXPECT_EQ(tower_.currentMaxFloorNum, 1);
    EXPECT_EQ(roster_.maxStaffNum, 24);
}

}  // namespace
