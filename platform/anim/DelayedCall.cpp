#include "platform/anim/DelayedCall.hpp"

#include <algorithm>

namespace platform::anim {

DelayedCall::DelayedCall(std::function<void()> call, double delay, int repeatCount)
    : call_(std::move(call)), delay_(std::max(0.0, delay)), remaining_(std::max(0, repeatCount)) {}

void DelayedCall::advanceTime(double seconds) {
    currentTime_ += seconds;
    // A long step fires every call that fell due in it; a zero delay fires once a step.
    while (!finished_ && currentTime_ >= delay_) {
        currentTime_ -= delay_;
        if (remaining_ > 0 && --remaining_ == 0) finished_ = true;
        if (call_) call_();
        if (delay_ <= 0) break;
    }
}

}  // namespace platform::anim
