/*
 * Answers where a touch lies in an object's own space and whether that object, or a descendant of
 * it, is the topmost hit there.
 */
#include "platform/display/TouchEvent.hpp"

#include "platform/display/Stage.hpp"

namespace platform::display {

Point TouchEvent::location(const DisplayObject& space) const {
    return space.globalToLocal(global_);
}

bool TouchEvent::isOver(const DisplayObject& object) const {
    Stage* stage = object.stage();
    // An object that is not on a stage is never under the finger.
    if (!stage) return false;
    DisplayObject* hit = stage->hitTest(global_);
    return hit && (hit == &object || object.isAncestorOf(*hit));
}

}  // namespace platform::display
