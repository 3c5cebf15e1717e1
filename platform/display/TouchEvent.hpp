#pragma once
// The one finger. A touch begins on the object under it and stays with that object until it
// ends, even off its bounds. A scroll container that takes over a drag sends `Cancelled` to
// the object that was pressed.
#include "platform/display/Event.hpp"
#include "platform/display/Point.hpp"

namespace platform::display {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";  // bubbles

    TouchEvent(TouchPhase phase, Point global, Point previousGlobal, DisplayObject* pressed)
        : Event(TOUCH, true),
          phase_(phase),
          global_(global),
          previous_(previousGlobal),
          pressed_(pressed) {}

    TouchPhase phase() const { return phase_; }
    // Where the finger is, in stage units.
    Point globalPoint() const { return global_; }
    Point previousGlobalPoint() const { return previous_; }
    // Where the finger is in the space of `space`.
    Point location(const DisplayObject& space) const;
    // The object that holds the touch (the one first pressed).
    DisplayObject* pressed() const { return pressed_; }
    // Whether the finger is over `object` now, by a real hit test on the stage: a covered object
    // is not under the finger.
    bool isOver(const DisplayObject& object) const;

private:
    TouchPhase phase_;
    Point global_;
    Point previous_;
    DisplayObject* pressed_;
};

}  // namespace platform::display
