#pragma once
// Calls a function after a delay, once or a number of times.
#include <functional>

#include "platform/anim/Animatable.hpp"
#include "platform/core/Ref.hpp"

namespace platform::anim {

class DelayedCall : public core::RefCounted, public Animatable {
public:
    // `repeatCount` calls in all, `delay` seconds apart; 0 repeats until removed.
    DelayedCall(std::function<void()> call, double delay, int repeatCount = 1);

    void advanceTime(double seconds) override;
    bool isFinished() const override { return finished_; }
    double currentTime() const { return currentTime_; }

private:
    std::function<void()> call_;
    double delay_;
    int remaining_;
    double currentTime_ = 0;
    bool finished_ = false;
};

}  // namespace platform::anim
