#pragma once
// Moves numeric properties of a target from where they are when it starts to given end values.
// The target is held weakly: a tween of a target that is gone (or disposed) ends silently. A
// tween of getters and setters alone may have no target.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/anim/Animatable.hpp"
#include "platform/anim/Transitions.hpp"
#include "platform/core/Ref.hpp"

namespace platform::anim {

class Tween : public core::RefCounted, public Animatable {
public:
    using Callback = std::function<void()>;

    Tween(core::RefCounted* target, double seconds, Transition transition = Transition::Linear);

    // A named property of a display object ("x", "y", "alpha", "scale", "rotation", ...).
    Tween& animate(std::string_view property, double endValue);
    // Any number reached through a getter and a setter.
    Tween& animate(std::function<double()> get, std::function<void(double)> set, double endValue);
    Tween& moveTo(double x, double y) { return animate("x", x).animate("y", y); }
    Tween& scaleTo(double s) { return animate("scaleX", s).animate("scaleY", s); }
    Tween& fadeTo(double alpha) { return animate("alpha", alpha); }

    Tween& setDelay(double seconds);
    // Runs this many times in all; 0 repeats for ever.
    Tween& setRepeatCount(int count);
    // Every second run goes back from the end values to the start (a yoyo).
    Tween& setReverse(bool reverse);
    Tween& setRepeatDelay(double seconds);
    Tween& setTransition(Transition t);
    Tween& onStart(Callback f);
    Tween& onUpdate(Callback f);
    Tween& onRepeat(Callback f);
    Tween& onComplete(Callback f);

    double totalTime() const { return totalTime_; }
    // Time into the current run; negative during a delay.
    double currentTime() const { return currentTime_; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return finished_; }
    const core::RefCounted* animationTarget() const override { return targetAddress_; }

private:
    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        double start, end;
    };
    core::Weak<core::RefCounted> target_;
    const core::RefCounted* targetAddress_;
    double totalTime_;
    double currentTime_ = 0;
    Transition transition_;
    std::vector<Property> properties_;
    int repeatCount_ = 1;
    bool reverse_ = false;
    double repeatDelay_ = 0;
    int run_ = 0;
    bool started_ = false;
    bool finished_ = false;
    Callback onStart_, onUpdate_, onRepeat_, onComplete_;
};

}  // namespace platform::anim
