#pragma once
// The staff card: the modal detail of one staff slot, with the actions that fit the window it
// was opened from. It acts on nothing itself: every press is reported to its owner as "change"
// with the pressed button's name.
#include <array>
#include <cstdint>
#include <string>

#include "game/state/StaffData.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class StaffPopup : public platform::display::Sprite {
public:
    // Opened from the staff list, from the seat picker to seat him, from a floor view.
    static constexpr int32_t MODE_STAFF_LIST = 0;
    static constexpr int32_t MODE_PLACEMENT = 1;
    static constexpr int32_t MODE_FLOOR = 2;

    static constexpr double PANEL_WIDTH = 540;
    static constexpr double PANEL_HEIGHT = 600;
    // The floor mode's unplace button needs a row of its own.
    static constexpr double FLOOR_MODE_EXTRA = 60;
    static constexpr double GAUGE_WIDTH = 78;

    // The record is the live one of the slot list, so that a refresh shows what the vacation
    // and education screens wrote into it; it must outlive the card.
    StaffPopup(int32_t mode, StaffData& staffDataByStaffOrder, int32_t availableRank,
               bool isStaffWorking);

    // Takes the record again (and the rank, when above 0) and renews stress, level, gauge,
    // salary and the buttons.
    void refresh(StaffData& staffDataByStaffOrder, int32_t availableRank = -1);
    void updateAblityText(const StaffData& staffDataByStaffOrder);
    // Only the star of that grade shows, for 1 to 5; any other grade changes nothing.
    void changeVovorStar(int32_t vovorRate);
    void changeVovorArt(const std::string& idxStr);

    // The ability values as the card shows them, by level, job and the CEO's vehicle bonus.
    struct Abilities {
        int32_t coding = 0, creative = 0, media = 0, design = 0;
    };
    static Abilities abilitiesOf(const StaffData& staff, bool isVovor);

    const int32_t mode;
    StaffData* staffDataByStaffOrder;
    int32_t availableRank;
    const bool isStaffWorking;

    using TextRef = platform::core::Ref<platform::display::TextField>;
    using ImageRef = platform::core::Ref<platform::display::Image>;
    using ButtonRef = platform::core::Ref<platform::display::Button>;
    TextRef titleText, levelTextOnPopup, staffSalary, personalityText, floorText, rankText,
        stressText, codingIndex, creativeIndex, mediaIndex, designIndex, storyText;
    ImageRef staffYellowGage, stressFaceOnPopup1, stressFaceOnPopup2, stressFaceOnPopup3,
        staffArtOnPopup;
    std::array<ImageRef, 5> starImg;
    ButtonRef educationBtn, vacationBtn, promotionBtn, fireBtn, placementBtn, clearBtn,
        closeBtnOnAlert;
    ImageRef educationDefaultBtn, vacationDefaultBtn, promotionDefaultBtn, fireDefaultBtn;

    const char* kind() const override { return "StaffPopup"; }

private:
    void drawUI();
    void showStressAndLevel();
    void showAbilities(const Abilities& abilities);
    void checkForButtonsStatus();
    double panelHeight() const;

    bool isVovorByName_ = false;
};

}  // namespace game
