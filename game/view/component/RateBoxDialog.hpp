#pragma once
// The rating prompt: one question whether to review the game, Yes over No. Yes opens the game's
// page in the store and stops every later prompt; No moves the threshold up the money ladder.
// One instance for the whole process, filled anew at each `show`; it goes on the modal stack,
// so the game counts it as an open window exactly while it is up.
#include <functional>

#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class RateBoxDialog : public platform::display::Sprite {
public:
    using Callback = std::function<void()>;

    static constexpr double PANEL_WIDTH = 512;
    static constexpr double PANEL_HEIGHT = 450;
    static constexpr uint32_t FRAME_COLOR = 0xCCC6B3;
    static constexpr uint32_t FACE_COLOR = 0xFFFFFF;
    static constexpr double FRAME_INSET = 6;
    static constexpr double TEXT_SIZE = 24;

    // The one instance, made at the first call.
    static RateBoxDialog& getInstance();

    // Asks about `gamerMoney`; `onCloseCallback` runs once, when the player answers. Whether
    // it came up shows in `isShown`.
    void show(double gamerMoney, Callback onCloseCallback);
    bool isShown() const;

    // Takes the shared instance down and drops it (for tests).
    static void reset();

    const char* kind() const override { return "RateBoxDialog"; }

private:
    void answer(bool yes);
    void addButton(const char* name, const char* textKey, bool confirms, double y);

    double gamerMoney_ = 0;
    Callback onClose_;
    bool answered_ = false;
};

}  // namespace game
