/*
 * Keeps the next due time of one repeating timer and calls its listeners. start puts the timer on
 * its queue and stop takes it off; the queue's pass calls fireDue, which catches up on the ticks
 * due and hands each to dispatch. Listeners may stop, restart or destroy the timer, so its state
 * is read anew after they run, and the shared alive flag is checked before a member is touched
 * again.
 */
#include "platform/runtime/Timer.hpp"

#include <algorithm>

#include "platform/runtime/TimerQueue.hpp"

namespace platform::runtime {

Timer::Timer(TimerQueue& queue, double delaySeconds, int repeatCount)
    : queue_(&queue), delay_(delaySeconds), repeatCount_(repeatCount) {}

Timer::~Timer() {
    *alive_ = false;
    // Takes the pointer out of the queue, which would otherwise keep it after the timer is gone.
    stop();
}

void Timer::start() {
    if (running_ || queue_ == nullptr) return;
    running_ = true;
    next_ = queue_->clock().now() + delay_;
    queue_->add(this);
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    if (queue_ != nullptr) queue_->remove(this);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

Timer::ListenerId Timer::onTimer(Listener listener) {
    listeners_.push_back({nextId_, false, std::move(listener)});
    return nextId_++;
}

Timer::ListenerId Timer::onComplete(Listener listener) {
    listeners_.push_back({nextId_, true, std::move(listener)});
    return nextId_++;
}

void Timer::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Timer::fireDue(double now) {
    std::shared_ptr<bool> alive = alive_;
    bool firedOnce = false;
    // A timer without a delay ticks once a pass rather than forever.
    // Frames of 1/60 s add up to a hair under a whole second; that hair is not a frame late.
    constexpr double kSlack = 1e-9;
    while (running_ && now + kSlack >= next_ && !(firedOnce && delay_ <= 0)) {
        firedOnce = true;
        // Stepping from the due time and not from now keeps ticks from drifting. With a delay of
        // 1, a tick due at 1 and a pass at 3.5, the ticks for 1, 2 and 3 fire and the next is due
        // at 4.
        next_ += std::max(delay_, 0.0);
        ++count_;
        dispatch(false);
        if (!*alive) return;
        if (running_ && repeatCount_ > 0 && count_ >= repeatCount_) {
            // Stopped before completion is reported, so a completion listener can call start and
            // have it take effect.
            stop();
            dispatch(true);
            return;
        }
    }
}

void Timer::dispatch(bool complete) {
    std::shared_ptr<bool> alive = alive_;
    // Listeners may add or remove entries while they run, so the walk goes over copied ids; one
    // added meanwhile waits for the next dispatch.
    std::vector<ListenerId> ids;
    for (const Entry& e : listeners_) {
        if (e.complete == complete) ids.push_back(e.id);
    }
    for (ListenerId id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it == listeners_.end()) continue;  // removed by an earlier listener
        // A copy, because a listener that removes itself would otherwise destroy the function
        // while it runs.
        Listener call = it->listener;
        call();
        if (!*alive) return;
    }
}

}  // namespace platform::runtime
