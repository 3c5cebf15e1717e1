#pragma once
// Ticks every `delay` seconds of its queue's clock, `repeatCount` times (0: until stopped),
// then reports completion. Listeners run on the game thread inside TimerQueue::update().
#include <functional>
#include <memory>
#include <vector>

namespace platform::runtime {

class TimerQueue;

class Timer {
public:
    using Listener = std::function<void()>;
    using ListenerId = int;

    Timer(TimerQueue& queue, double delaySeconds, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // The first tick comes one delay after start; starting a running timer changes nothing.
    void start();
    // Keeps the count; a later start waits a whole delay again.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    // Takes effect from the next tick on.
    void setDelay(double seconds) { delay_ = seconds; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count; }

    ListenerId onTimer(Listener listener);
    ListenerId onComplete(Listener listener);
    void removeListener(ListenerId id);

private:
    friend class TimerQueue;
    struct Entry {
        ListenerId id;
        bool complete;
        Listener listener;
    };
    void fireDue(double now);
    void dispatch(bool complete);

    TimerQueue* queue_;
    double delay_;
    int repeatCount_;
    int count_ = 0;
    bool running_ = false;
    double next_ = 0;
    ListenerId nextId_ = 1;
    std::vector<Entry> listeners_;
    // Lets a tick notice that a listener destroyed the timer.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::runtime
