#pragma once
// Runs the app's timers from one clock. The app loop calls `update()` once a frame; a test with
// a ManualClock can advance minutes and have every due tick run, in order.
#include <cstddef>
#include <vector>

#include "platform/runtime/Clock.hpp"

namespace platform::runtime {

class Timer;

class TimerQueue {
public:
    explicit TimerQueue(const Clock& clock) : clock_(clock) {}
    // Timers still alive stop and forget this queue.
    ~TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // Fires every tick that is due. Timers started during the pass begin on the next one; a
    // timer stopped or destroyed during it is skipped at once.
    void update();
    const Clock& clock() const { return clock_; }
    size_t running() const;

private:
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);

    const Clock& clock_;
    std::vector<Timer*> timers_;
    bool updating_ = false;
};

}  // namespace platform::runtime
