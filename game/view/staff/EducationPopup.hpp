#pragma once
// The education popup of the staff card: holding its button teaches the member frame by frame
// for money, up to the top level of his star grade; experience and money change on the live
// records, and each release that taught him asks to be saved.
#include <functional>

#include "game/app/tables/EducationHold.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/StaffData.hpp"
#include "game/view/staff/StaffHoldPopup.hpp"

namespace game {

class EducationPopup : public StaffHoldPopup {
public:
    struct Hooks {
        // The frames of each release that counted some.
        std::function<void(int32_t questCount)> onSave;
        // The money after a frame, for the top bar.
        std::function<void(int64_t money)> showMoney;
        // A press with no money left.
        std::function<void()> onNoMoney;
    };

    // Both records must outlive the popup; the grade is the member's as the popup opens.
    EducationPopup(StaffData& record, platform::core::Ref<PlayerState> gamer, int32_t grade,
                   const Layout& layout, Hooks hooks);

    int32_t grade() const { return grade_; }
    // The level the popup showed last.
    int32_t shownLevel() const { return shownLevel_; }

    platform::core::Ref<platform::display::TextField> levelText;
    platform::core::Ref<platform::display::MovieClip> teacherArt, staffArt;

    const char* kind() const override { return "EducationPopup"; }

private:
    void onPress() override;
    void onFrame() override;
    void onRelease() override;
    void terminate() override;
    void playFigures(bool on);
    bool figuresPlaying() const;
    void showLevel(int64_t exp);
    int64_t exp() const;
    int64_t money() const;

    StaffData& record_;
    platform::core::Ref<PlayerState> gamer_;
    int32_t grade_;
    EducationHold hold_;
    Hooks hooks_;
    int32_t shownLevel_ = 1;
    int32_t lastSoundedLevel_ = 1;
};

}  // namespace game
