#pragma once
// A notice picture over the whole screen: one picture built into the app with a close button, a
// do-not-show-today button and a confirm (or download) button, or, in the period mode, the
// event's period written over it. Every button reports "change" with its name; the popup never
// closes itself, its owner takes it down after `terminate`.
#include <string>

#include "platform/display/Sprite.hpp"

namespace game {

class EventPopUp : public platform::display::Sprite {
public:
    static constexpr const char* CLOSE_BTN = "closeBtn";
    static constexpr const char* DO_NOT_SHOW_TODAY_BTN = "doNotShowTodayBtn";
    static constexpr const char* EVENT_CONFIRM_BTN = "eventConfirmBtn";

    // 0 plain, 1 download, 2 period (both lower buttons hidden, `eventPeriod` shown).
    static constexpr int DOWNLOAD = 1;
    static constexpr int PERIOD = 2;

    EventPopUp(const std::string& textureName, int gamerScreenHeight, int topbarHeight,
               int posYtoCenter, int downloadAvailable = 0, const std::string& eventPeriod = "");

    // Lets go of the picture's texture; the built-in pictures make it again when next asked.
    void terminate();

    const char* kind() const override { return "EventPopUp"; }

private:
    std::string textureName_;
};

}  // namespace game
