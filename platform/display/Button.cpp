/*
 * Turns touches on a fixed box into a pressed look and a bubbling TRIGGERED event. The picture and
 * label sit in an inner sprite, so pressing can shrink them while the button's own scale and hit
 * box stay put. The hit test claims the box for the button, the touch listener follows the phases
 * of the press, and showDown is where the look changes between up and down.
 */
#include "platform/display/Button.hpp"

#include "platform/display/TouchEvent.hpp"

namespace platform::display {

namespace {
constexpr double disabledAlpha = 0.5;
}

Button::Button(core::Ref<Texture> upState, std::string text, core::Ref<Texture> downState)
    : background_(core::makeRef<Image>(std::move(upState))), downTexture_(std::move(downState)) {
    // The parameter has been moved into the image, so the texture is read back from there. The
    // size must be known before setText, which makes the label with it.
    up_ = core::Ref<Texture>(background_->texture());
    w_ = up_->width();
    h_ = up_->height();
    contents_->addChild(background_);
    addChild(contents_);
    if (!text.empty()) setText(std::move(text));
    listen();
}

Button::Button(double width, double height) : w_(width), h_(height) {
    addChild(contents_);
    listen();
}

void Button::listen() {
    // Listening on itself: the closure may hold `this`.
    addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        auto& touch = static_cast<TouchEvent&>(e);
        // Touches can also arrive here for objects added on top; those whose pressed() is not this
        // very button are ignored.
        if (touch.pressed() != this) return;
        switch (touch.phase()) {
            case TouchPhase::Began:
                showDown(enabled_);
                break;
            case TouchPhase::Moved:
                showDown(enabled_ && touch.isOver(*this));
                break;
            case TouchPhase::Ended: {
                // A tap begins and ends on this button, nothing covering it.
                bool tapped = enabled_ && touch.isOver(*this);
                // The up look comes back before the event goes out, so listeners find the button
                // released.
                showDown(false);
                if (tapped) dispatchEventWith(Event::TRIGGERED, true);
                break;
            }
            case TouchPhase::Cancelled:
                showDown(false);
                break;
        }
    });
}

// With both a down texture and a background the picture is swapped; otherwise the contents shrink
// about the centre. A width of 200 at scale 0.9 is drawn 180 wide, moved right by 10.
void Button::showDown(bool down) {
    if (down == down_) return;
    down_ = down;
    if (downTexture_ && background_) {
        background_->setTexture(down ? downTexture_ : up_);
        return;
    }
    double s = down ? scaleWhenDown_ : 1.0;
    contents_->setScale(s);
    contents_->setPosition(w_ * (1 - s) / 2, h_ * (1 - s) / 2);
}

// The box keeps its first size whatever the new texture measures. A new background goes in at
// index 0 to lie under the label, and during a press with a down picture the new texture waits for
// the release.
void Button::setUpState(core::Ref<Texture> texture) {
    up_ = std::move(texture);
    if (!background_) {
        background_ = core::makeRef<Image>(up_);
        contents_->addChildAt(background_, 0);
        up_ = core::Ref<Texture>(background_->texture());
    }
    if (!down_ || !downTexture_) background_->setTexture(up_);
}

void Button::setDownState(core::Ref<Texture> texture) {
    downTexture_ = std::move(texture);
    if (down_ && downTexture_ && background_) background_->setTexture(downTexture_);
}

TextField& Button::textField() {
    if (!label_) {
        label_ = core::makeRef<TextField>(w_, h_);
        label_->setTouchable(false);
        contents_->addChild(label_);
    }
    return *label_;
}

// Sets alpha outright, replacing any value set before. Disabling during a press also ends the down
// look, and the release will not trigger.
void Button::setEnabled(bool on) {
    enabled_ = on;
    setAlpha(on ? 1.0 : disabledAlpha);
    if (!on) showDown(false);
}

// Uses the full box even while the contents are shrunk, so a press near the edge stays on the
// button. The enabled flag plays no part here: a disabled button still takes the hit.
DisplayObject* Button::hitTest(Point local) {
    if (!isHittable()) return nullptr;
    if (DisplayObject* child = Sprite::hitTest(local); child && !contents_->contains(child))
        return child;  // something added on top of the button
    return localBounds().contains(local) ? this : nullptr;
}

Rectangle Button::bounds(const DisplayObject* space) const {
    const Rectangle drawn = Sprite::bounds(space);
    return drawn.isEmpty() ? DisplayObject::bounds(space) : drawn;
}

std::string Button::describe() const {
    std::string s = DisplayObject::describe();
    if (label_) s += " text=\"" + label_->text() + "\"";
    if (!enabled_) s += " disabled";
    return s;
}

}  // namespace platform::display
