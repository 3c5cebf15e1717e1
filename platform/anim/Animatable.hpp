#pragma once
#include "platform/core/Ref.hpp"

namespace platform::anim {

// Something that a Juggler moves forward in time.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // True once it has nothing left to do; the juggler then lets it go.
    virtual bool isFinished() const { return false; }
    // The object it moves, for removeTweens(target); null when it moves nothing.
    virtual const core::RefCounted* animationTarget() const { return nullptr; }
};

}  // namespace platform::anim
