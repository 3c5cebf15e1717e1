#pragma once
// A picture button that its owner acts on for as long as it is held: "longPressed" when a
// finger goes down on it, "longRelease" once that finger lets go or slides off. It measures no
// time itself; the owner works frame by frame between the two. Both events bubble and carry
// true.
#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TouchEvent.hpp"

namespace game {

class LongPressButton : public platform::display::Sprite {
public:
    static constexpr const char* PRESSED = "longPressed";
    static constexpr const char* RELEASE = "longRelease";

    LongPressButton(platform::core::Ref<platform::display::Texture> upTexture,
                    platform::core::Ref<platform::display::Texture> pressedTexture);

    bool isPressed() const { return isPressed_; }
    // The owner may let go early: the up picture shows at once, the finger stays tracked and
    // its end still gives "longRelease".
    void isPressed(bool pressed);

    // The whole picture belongs to the button, so it holds the touches that land on it.
    platform::display::DisplayObject* hitTest(platform::display::Point local) override;
    std::string describe() const override;
    const char* kind() const override { return "LongPressButton"; }

private:
    void onTouch(const platform::display::TouchEvent& touch);
    void followTrackedTouch(const platform::display::TouchEvent& touch);

    platform::core::Ref<platform::display::Texture> upTexture_;
    platform::core::Ref<platform::display::Texture> pressedTexture_;
    platform::core::Ref<platform::display::Image> picture_;
    bool isPressed_ = false;
    // The one finger that began on the button and has neither ended nor slid off.
    bool isTracking_ = false;
};

}  // namespace game
