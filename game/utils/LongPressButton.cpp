/*
 * Turns the touches on the button into a press event and a release event. A beginning touch sets
 * isTracking_, and followTrackedTouch takes over until an end or a slide-off clears it. isPressed_
 * follows the picture shown and can go false earlier, when the owner lets go.
 */
#include "game/utils/LongPressButton.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Point;
using platform::display::Texture;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

LongPressButton::LongPressButton(Ref<Texture> upTexture, Ref<Texture> pressedTexture)
    : upTexture_(std::move(upTexture)),
      pressedTexture_(std::move(pressedTexture)),
      picture_(makeRef<platform::display::Image>(upTexture_)) {
    picture_->setSmoothing(false);
    addChild(picture_);
    addEventListener(TouchEvent::TOUCH, [this](Event& event) {
        if (auto* touch = dynamic_cast<TouchEvent*>(&event)) onTouch(*touch);
    });
}

void LongPressButton::isPressed(bool pressed) {
    isPressed_ = pressed;
    picture_->setTexture(pressed ? pressedTexture_ : upTexture_);
}

DisplayObject* LongPressButton::hitTest(Point local) {
    if (!isHittable()) return nullptr;
    // Returns the button rather than its picture, because onTouch compares the pressed object with
    // this.
    return picture_->boundsInParent().contains(local) ? this : nullptr;
}

void LongPressButton::onTouch(const TouchEvent& touch) {
    if (touch.pressed() != this) {
        isPressed(false);
        return;
    }
    if (isTracking_) {
        followTrackedTouch(touch);
        return;
    }
    // A finger that slid off and comes back, or one still down after an early release, does
    // nothing until a new touch begins.
    if (touch.phase() != TouchPhase::Began) return;
    isTracking_ = true;
    // If the owner has already set the pressed state, the finger is tracked but no second press is
    // announced.
    if (isPressed_) return;
    isPressed(true);
    dispatchEventWith(PRESSED, true, true);
}

void LongPressButton::followTrackedTouch(const TouchEvent& touch) {
    const bool ended = touch.phase() == TouchPhase::Ended || touch.phase() == TouchPhase::Cancelled;
    const bool slidOff = touch.phase() == TouchPhase::Moved &&
                         !picture_->boundsInParent().contains(touch.location(*this));
    if (ended || slidOff) {
        isTracking_ = false;
        isPressed(false);
    }
    // Both flags are cleared before the event, so listeners find the button up. After an early
    // release isPressed_ is already false, but moves inside the picture stay silent because
    // isTracking_ still holds.
    if (!isTracking_ && !isPressed_) dispatchEventWith(RELEASE, true, true);
}

std::string LongPressButton::describe() const {
    return Sprite::describe() + (isPressed_ ? " pressed" : "");
}

}  // namespace game
