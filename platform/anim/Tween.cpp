/*
 * Drives a list of getter and setter pairs from their starting values to their end values along an
 * easing curve. The set-up methods return the tween so that calls chain, and advanceTime does the
 * work: it waits out a delay, reads the starting values once, writes the eased values, then
 * finishes or rewinds for another run. A delay is simply a negative current time, so waiting and
 * running share one clock. Properties have to be added before the first run begins, because that
 * is when starting values are read.
 */
#include "platform/anim/Tween.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/display/DisplayObject.hpp"

namespace platform::anim {

// The plain address is kept beside the weak reference to tell a target that has gone from one that
// was never given; both look expired.
Tween::Tween(core::RefCounted* target, double seconds, Transition transition)
    : target_(target),
      targetAddress_(target),
      totalTime_(std::max(0.0, seconds)),
      transition_(transition) {}

Tween& Tween::animate(std::string_view property, double endValue) {
    auto* object = dynamic_cast<display::DisplayObject*>(target_.get());
    // A null target, one that is no display object, or an unknown name is reported and skipped;
    // the tween itself still runs its time and callbacks.
    if (!object || !object->property(property)) {
        std::fprintf(stderr, "tween: no numeric property \"%.*s\" on its target\n",
                     static_cast<int>(property.size()), property.data());
        return *this;
    }
    // The object is reached through the weak target, so the tween never keeps it alive.
    std::string name(property);
    auto get = [this, name] {
        auto* o = static_cast<display::DisplayObject*>(target_.get());
        return o ? o->property(name).value_or(0) : 0;
    };
    auto set = [this, name](double v) {
        if (auto* o = static_cast<display::DisplayObject*>(target_.get())) o->setProperty(name, v);
    };
    return animate(get, set, endValue);
}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set,
                      double endValue) {
    // The 0 is a placeholder for the start value, which advanceTime fills in when the first run
    // starts.
    properties_.push_back({std::move(get), std::move(set), 0, endValue});
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    // Delays add up: 0.5 and then 1 leave the clock at -1.5.
    currentTime_ -= std::max(0.0, seconds);
    return *this;
}
Tween& Tween::setRepeatCount(int count) {
    repeatCount_ = std::max(0, count);
    return *this;
}
Tween& Tween::setReverse(bool reverse) {
    reverse_ = reverse;
    return *this;
}
Tween& Tween::setRepeatDelay(double seconds) {
    repeatDelay_ = std::max(0.0, seconds);
    return *this;
}
Tween& Tween::setTransition(Transition t) {
    transition_ = t;
    return *this;
}
Tween& Tween::onStart(Callback f) {
    onStart_ = std::move(f);
    return *this;
}
Tween& Tween::onUpdate(Callback f) {
    onUpdate_ = std::move(f);
    return *this;
}
Tween& Tween::onRepeat(Callback f) {
    onRepeat_ = std::move(f);
    return *this;
}
Tween& Tween::onComplete(Callback f) {
    onComplete_ = std::move(f);
    return *this;
}

void Tween::advanceTime(double seconds) {
    // Time beyond the end of a run carries into the next one.
    while (!finished_) {
        // Checked on each turn of the loop, since a setter or callback of the previous run may
        // have let the target go.
        if (targetAddress_ && target_.expired()) {
            finished_ = true;
            return;
        }
        double previous = currentTime_;
        double rest = totalTime_ - currentTime_;
        // At 0.8 of a 1 second run, a step of 0.5 has 0.2 left to use and carries 0.3 over.
        double carry = seconds > rest ? seconds - rest : 0;
        currentTime_ = std::min(totalTime_, currentTime_ + seconds);
        if (currentTime_ < 0 || (totalTime_ > 0 && (currentTime_ == 0 || previous >= totalTime_)))
            return;

        if (!started_) {
            started_ = true;
            // Read once and kept for later runs, so a repeat without reverse jumps back to the
            // same start.
            for (auto& p : properties_) p.start = p.get();
            if (onStart_) onStart_();
        }
        double ratio = totalTime_ > 0 ? currentTime_ / totalTime_ : 1;
        // Runs count from 0, so the odd ones go back. The ratio is flipped before easing, which
        // retraces the same curve rather than easing anew.
        bool backwards = reverse_ && run_ % 2 == 1;
        double eased = Transitions::apply(transition_, backwards ? 1 - ratio : ratio);
        for (auto& p : properties_) p.set(p.start + (p.end - p.start) * eased);
        if (onUpdate_) onUpdate_();

        if (currentTime_ < totalTime_) return;
        // The count falls to 1 on the last run; 0 never matches and so repeats without end. The
        // finished flag is set first so that onComplete already sees it.
        if (repeatCount_ == 1) {
            finished_ = true;
            if (onComplete_) onComplete_();
            return;
        }
        if (repeatCount_ > 1) --repeatCount_;
        ++run_;
        currentTime_ = -repeatDelay_;
        if (onRepeat_) onRepeat_();
        // A zero-length run repeats once per update, never in a tight loop.
        if (carry <= 0 || totalTime_ + repeatDelay_ <= 0) return;
        seconds = carry;
    }
}

}  // namespace platform::anim
