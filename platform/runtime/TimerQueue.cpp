/*
 * Holds plain pointers to the running timers and gives each the same reading of the clock in turn.
 * A timer adds itself on start and takes itself out on stop or destruction. During a pass a
 * removed entry turns null and keeps its slot, so the indexes stay valid, and update sweeps the
 * nulls out at the end.
 */
#include "platform/runtime/TimerQueue.hpp"

#include <algorithm>

#include "platform/runtime/Timer.hpp"

namespace platform::runtime {

TimerQueue::~TimerQueue() {
    for (Timer* timer : timers_) {
        if (timer == nullptr) continue;
        timer->running_ = false;
        timer->queue_ = nullptr;
    }
}

void TimerQueue::add(Timer* timer) {
    timers_.push_back(timer);
}

void TimerQueue::remove(Timer* timer) {
    auto it = std::find(timers_.begin(), timers_.end(), timer);
    if (it == timers_.end()) return;
    if (updating_) {
        *it = nullptr;  // compacted when the pass ends
    } else {
        timers_.erase(it);
    }
}

void TimerQueue::update() {
    // A listener that calls update would otherwise begin a second pass inside the first and erase
    // entries under it.
    if (updating_) return;
    updating_ = true;
    double now = clock_.now();
    // Timers started by listeners land past this count. The walk uses indexes because that growth
    // may move the list.
    size_t existing = timers_.size();
    for (size_t i = 0; i < existing; ++i) {
        if (Timer* timer = timers_[i]) timer->fireDue(now);
    }
    std::erase(timers_, nullptr);
    updating_ = false;
}

size_t TimerQueue::running() const {
    return std::count_if(timers_.begin(), timers_.end(), [](Timer* t) { return t != nullptr; });
}

}  // namespace platform::runtime
