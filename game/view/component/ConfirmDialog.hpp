#pragma once
// The message box of the screens outside the main game object (campus, parking floor): one
// text with a No/Yes pair, or with a close button when no answer is asked for. It looks like
// the game's own alert and goes on the same modal stack, so the game counts it as an open
// window while it is up. One shared instance, filled anew at each `show`.
#include <functional>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class ConfirmDialog : public platform::display::Sprite {
public:
    using Callback = std::function<void()>;

    static constexpr double OUTLINE_WIDTH = 512;
    static constexpr double OUTLINE_HEIGHT = 260;
    static constexpr uint32_t OUTLINE_COLOR = 0x333333;
    static constexpr double PANEL_INSET = 6;
    static constexpr uint32_t PANEL_COLOR = 0xDBDBDB;
    static constexpr double TEXT_SIZE = 24;

    // The shared instance, made on first use.
    static ConfirmDialog& getInstance();

    // `_content` is the finished text. No calls `callbackCancel`, Yes `callbackConfirm`; each
    // shows only with its callback, and neither closes the dialog: the callback does. With
    // neither, a close button closes it with the button sound.
    void show(const std::string& _content, Callback callbackCancel = nullptr,
              Callback callbackConfirm = nullptr);
    // Closes it and empties it for the next `show`.
    void terminate();

    // Closes and drops the shared instance (for tests).
    static void reset();

    const char* kind() const override { return "ConfirmDialog"; }

private:
    void clear();
    void addButton(const char* picture, double x, double y, Callback onTouch);
};

}  // namespace game
