#pragma once
// The vacation popup of the staff card: holding its button rests the member frame by frame,
// his stress falling on his live record; each release that rested him asks to be saved.
#include <functional>

#include "game/app/tables/VacationHold.hpp"
#include "game/state/StaffData.hpp"
#include "game/view/staff/StaffHoldPopup.hpp"
#include "platform/runtime/SoundChannel.hpp"

namespace game {

class VacationPopup : public StaffHoldPopup {
public:
    // The record is the slot list's own and must outlive the popup. `onSave` hears the frames
    // of each release that rested him.
    VacationPopup(StaffData& record, const Layout& layout,
                  std::function<void(int32_t questCount)> onSave);

    platform::core::Ref<platform::display::TextField> stressText;
    platform::core::Ref<platform::display::MovieClip> staffArt;

    const char* kind() const override { return "VacationPopup"; }

private:
    void onPress() override;
    void onFrame() override;
    void onRelease() override;
    void terminate() override;
    void showStress(int32_t stress);

    StaffData& record_;
    VacationHold hold_;
    std::function<void(int32_t)> onSave_;
    platform::core::Ref<platform::display::Image> faces_[3];
    platform::core::Ref<platform::runtime::SoundChannel> downSound_;
};

}  // namespace game
