// The counts of open floors and of staff the player may employ, by edition.
#include "game/app/AppSettings.hpp"
#include "game/state/FloorCount.hpp"
#include "tests/unit/game/main/MainScene.hpp"

namespace {

using game::AppSettings;
using game::Main;

class FloorCount : public mainscene::MainScene<> {
protected:
    // The language is a static that outlives this test, so the value saved when the fixture was
    // built goes back here.
    ~FloorCount() override { AppSettings::sysLanguage = language_; }
    std::string language_ = AppSettings::sysLanguage;
};

TEST_F(FloorCount, TheHighestOpenFloorCountsAndKoreaHasTwentyMoreStaff) {
    struct Case {
        const char* language;
        int32_t openFloors;
        int32_t boughtSlots;
        int32_t maxStaff;
    };
    // Expected staff is four per open floor plus the bought slots, and 20 more for ko: 5 * 4 + 8
    // gives 28 for ja and 48 for ko. The ko case with one floor must stay last, because the check
    // after the loop expects its 1 and 24 to be still in place.
    for (const Case c :
         {Case{"ko", 5, 8, 48}, Case{"ja", 5, 8, 28}, Case{"ja", 1, 0, 4}, Case{"ko", 1, 0, 24}}) {
        AppSettings::sysLanguage = c.language;
        main_->roster.addStaffBox = c.boughtSlots;
        std::vector<game::FloorOpenInfo> floors(25);
        for (int32_t f = 0; f < c.openFloors; ++f) floors[f].isOfficeOpen = 1;
        game::initMaxNum_Floor_Staff(main_->tower, main_->roster, floors);
        EXPECT_EQ(main_->tower.currentMaxFloorNum, c.openFloors) << c.language << c.openFloors;
        EXPECT_EQ(main_->roster.maxStaffNum, c.maxStaff) << c.language << c.openFloors;
    }
    // Records with no floor open leave both counts as they were.
    game::initMaxNum_Floor_Staff(main_->tower, main_->roster, std::vector<game::FloorOpenInfo>(25));
    EXPECT_EQ(main_->tower.currentMaxFloorNum, 1);
    EXPECT_EQ(main_->roster.maxStaffNum, 24);
}

}  // namespace
