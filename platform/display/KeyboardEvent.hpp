#pragma once
#include "platform/display/Event.hpp"

namespace platform::display {

// Keys as SDL key codes; the phone's back key (Escape on a desktop) is `BACK`.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    static constexpr int BACK = 0x4000010E;  // SDLK_AC_BACK

    KeyboardEvent(const char* type, int keyCode) : Event(type), keyCode_(keyCode) {}
    int keyCode() const { return keyCode_; }
    // Tells the platform that the game handled the key (a handled back key does not exit).
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    int keyCode_;
    bool prevented_ = false;
};

}  // namespace platform::display
