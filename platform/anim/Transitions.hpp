#pragma once
// Easing curves: each maps the share of time passed (0..1) to the share of the way moved.

namespace platform::anim {

enum class Transition {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseOutIn,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInBounce,
    EaseOutBounce,
};

namespace Transitions {
double apply(Transition transition, double ratio);
}

}  // namespace platform::anim
