/*
 * Turns a ratio of time into a ratio of progress by choosing one curve from a fixed set. Each
 * curve family is written out in one direction; its opposite is the same curve turned about the
 * centre, 1 - f(1 - r), and the two-part curves join two of them at r = 0.5. No state is kept, so
 * ratios may come in any order, falling ones included.
 */
#include "platform/anim/Transitions.hpp"

#include <cmath>
#include <numbers>

namespace platform::anim::Transitions {
namespace {

double easeIn(double r) {
    return r * r * r;
}
double easeOut(double r) {
    return 1 - easeIn(1 - r);
}
// Dips below 0 before it rises: r = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. Callers
// must accept results outside 0..1.
double easeInBack(double r) {
    constexpr double s = 1.70158;
    return r * r * ((s + 1) * r - s);
}
double easeOutBack(double r) {
    return 1 - easeInBack(1 - r);
}
double easeOutElastic(double r) {
    // The sine term has not quite died out at r = 1, where the formula gives about 1.0005, so the
    // end is returned exactly.
    if (r == 0 || r == 1) return r;
    constexpr double p = 0.3, s = p / 4;
    return std::pow(2.0, -10 * r) * std::sin((r - s) * (2 * std::numbers::pi) / p) + 1;
}
double easeInElastic(double r) {
    return 1 - easeOutElastic(1 - r);
}
// Four parabolas that meet at height 1. The added constant is the low point of each later arc: the
// second bottoms out at 0.75 when r is 1.5 / 2.75.
double easeOutBounce(double r) {
    constexpr double s = 7.5625, p = 2.75;
    if (r < 1 / p) return s * r * r;
    if (r < 2 / p) return (r -= 1.5 / p, s * r * r + 0.75);
    if (r < 2.5 / p) return (r -= 2.25 / p, s * r * r + 0.9375);
    return (r -= 2.625 / p, s * r * r + 0.984375);
}
double easeInBounce(double r) {
    return 1 - easeOutBounce(1 - r);
}
// The first curve over the first half, the second over the second.
double combined(double (*first)(double), double (*second)(double), double r) {
    // Each half gets its own full 0..1 range: with easeIn first, r = 0.25 becomes easeIn(0.5) / 2
    // = 0.0625.
    return r < 0.5 ? first(r * 2) / 2 : second(r * 2 - 1) / 2 + 0.5;
}

}  // namespace

double apply(Transition t, double r) {
    switch (t) {
        case Transition::Linear:
            return r;
        case Transition::EaseIn:
            return easeIn(r);
        case Transition::EaseOut:
            return easeOut(r);
        case Transition::EaseInOut:
            return combined(easeIn, easeOut, r);
        case Transition::EaseOutIn:
            return combined(easeOut, easeIn, r);
        case Transition::EaseInBack:
            return easeInBack(r);
        case Transition::EaseOutBack:
            return easeOutBack(r);
        case Transition::EaseInOutBack:
            return combined(easeInBack, easeOutBack, r);
        case Transition::EaseInElastic:
            return easeInElastic(r);
        case Transition::EaseOutElastic:
            return easeOutElastic(r);
        case Transition::EaseInBounce:
            return easeInBounce(r);
        case Transition::EaseOutBounce:
            return easeOutBounce(r);
    }
    // Reached just for a value that is no named enumerator, which then moves linearly.
    return r;
}

}  // namespace platform::anim::Transitions
