#pragma once
// The root of the display tree: a design stage of 640 x h units, fitted whole into the window or
// the headless surface. It turns raw input into touch and key events and drives the frame:
// enter-frame events, then its juggler.
#include <cstdint>
#include <string_view>

#include "platform/anim/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"

namespace platform::display {

class Stage : public Sprite {
public:
    explicit Stage(double width = 640, double height = 1136);
    ~Stage() override;

    // The stage made last that is still alive (the app has one).
    static Stage* current();

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setStageSize(double width, double height);
    // Background colour, 0xRRGGBB.
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }

    anim::Juggler& juggler() { return juggler_; }
    // One frame: "enterFrame" to every listener in the tree (data: seconds), then the juggler.
    void advanceTime(double seconds);

    // The object under a stage point: the stage itself where nothing else is touchable.
    DisplayObject* hitTest(Point global) override;

    // A touch in stage units. Began goes to the object under the finger, which keeps the touch;
    // a second finger is ignored.
    void touch(TouchPhase phase, Point global);
    // Hands the running touch to `claimer` (a scroll container that starts to drag); the object
    // that was pressed gets a Cancelled touch.
    void claimTouch(DisplayObject* claimer);
    DisplayObject* touchOwner() const { return touchOwner_.get(); }

    // A key went down or up; returns true when a listener prevented the default (for the back
    // key: the app must not exit).
    bool key(int keyCode, bool down);
    // Typed text goes to the focused object (else the stage) as a bubbling "textInput".
    void textInput(std::string_view text);
    DisplayObject* focus() const { return focus_.get(); }
    void setFocus(DisplayObject* object) { focus_ = object; }

    const char* kind() const override { return "Stage"; }

protected:
    Rectangle localBounds() const override { return {0, 0, width_, height_}; }

private:
    void sendTouch(DisplayObject* to, TouchPhase phase, Point global);

    double width_, height_;
    uint32_t color_ = 0x000000;
    anim::Juggler juggler_;
    core::Weak<DisplayObject> touchOwner_;
    core::Weak<DisplayObject> focus_;
    Point lastTouch_;
    bool touching_ = false;
};

}  // namespace platform::display
