#pragma once
// A full-screen notice: one built-in picture on a panel over the play area, with a
// do-not-show-today button, a confirm (or download) button and a close button. In the period
// mode the two lower buttons are hidden and the period text is written over the picture, so
// only the close button can be pressed. It sends "change" with the pressed button's name and
// never closes itself.
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class EventPopUp : public platform::display::Sprite {
public:
    enum Mode : int32_t { PLAIN = 0, DOWNLOAD = 1, PERIOD = 2 };

    EventPopUp(std::string textureName, int32_t gamerScreenHeight, int32_t topbarHeight,
               int32_t posYtoCenter, int32_t downloadAvailable = PLAIN,
               const std::string& eventPeriod = "");
    // Lets go of the picture's texture; the caller then removes and disposes the popup.
    void terminate();
    // The period line of the period mode, for a period that comes after the popup.
    void setPeriod(const std::string& period);

    const char* kind() const override { return "EventPopUp"; }

private:
    std::string textureName_;
    platform::core::Ref<platform::display::TextField> period_;
};

}  // namespace game
