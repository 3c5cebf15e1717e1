/*
 * Turns outside input and elapsed time into events on the tree. A touch runs from Began to Ended
 * or Cancelled, and its events go to one weakly held owner, which claimTouch may replace on the
 * way. Touch events pass through sendTouch, which supplies the previous position; keys are
 * broadcast instead.
 */
#include "platform/display/Stage.hpp"

#include <vector>

#include "platform/display/KeyboardEvent.hpp"

namespace platform::display {
namespace {
std::vector<Stage*> liveStages;
}

Stage::Stage(double width, double height) : width_(width), height_(height) {
    liveStages.push_back(this);
}

Stage::~Stage() {
    std::erase(liveStages, this);
}

Stage* Stage::current() {
    return liveStages.empty() ? nullptr : liveStages.back();
}

void Stage::setStageSize(double width, double height) {
    width_ = width;
    height_ = height;
}

void Stage::advanceTime(double seconds) {
    Event enterFrame(Event::ENTER_FRAME, false, seconds);
    broadcast(enterFrame);
    juggler_.advanceTime(seconds);
}

DisplayObject* Stage::hitTest(Point global) {
    if (!localBounds().contains(global)) return nullptr;
    DisplayObject* hit = Sprite::hitTest(global);
    return hit ? hit : this;
}

void Stage::touch(TouchPhase phase, Point global) {
    switch (phase) {
        case TouchPhase::Began:
            if (touching_) return;
            touching_ = true;
            // Makes the previous position equal the current one in the Began event.
            lastTouch_ = global;
            touchOwner_ = hitTest(global);
            sendTouch(touchOwner_.get(), phase, global);
            break;
        case TouchPhase::Moved:
            if (touching_) sendTouch(touchOwner_.get(), phase, global);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!touching_) return;
            // Cleared before the last event goes out, so a claimTouch from one of its listeners
            // does nothing.
            touching_ = false;
            sendTouch(touchOwner_.get(), phase, global);
            touchOwner_ = nullptr;
            break;
    }
}

void Stage::claimTouch(DisplayObject* claimer) {
    if (!touching_) return;
    // Held strongly so that the old owner survives until its Cancelled event, by which time the
    // new owner is in place.
    core::Ref<DisplayObject> old = touchOwner_.lock();
    touchOwner_ = claimer;
    if (old && old.get() != claimer) sendTouch(old.get(), TouchPhase::Cancelled, lastTouch_);
}

void Stage::sendTouch(DisplayObject* to, TouchPhase phase, Point global) {
    Point previous = lastTouch_;
    // Updated even when the owner is gone. Began at 10,10 and then Moved to 14,10 reports 10,10 as
    // previous.
    lastTouch_ = global;
    if (!to) return;
    TouchEvent e(phase, global, previous, to);
    to->dispatchEvent(e);
}

bool Stage::key(int keyCode, bool down) {
    KeyboardEvent e(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, keyCode);
    broadcast(e);
    return e.isDefaultPrevented();
}

void Stage::textInput(std::string_view text) {
    DisplayObject* to = focus_.get();
    // A focused object that has left this stage no longer receives the text.
    if (!to || to->stage() != this) to = this;
    to->dispatchEventWith(Event::TEXT_INPUT, true, std::string(text));
}

}  // namespace platform::display
