#pragma once
// Takes a piece off the screen for good, with its children, listeners and tweens, and forgets
// it: what a logout or a room's end does to the pieces it leaves behind.
#include "platform/anim/Juggler.hpp"

namespace game {

template <typename Ref>
void takeOff(Ref& object) {
    if (!object) return;
    platform::anim::Juggler::removeEverywhere(object.get());
    object->removeFromParent(true);
    object = nullptr;
}

}  // namespace game
