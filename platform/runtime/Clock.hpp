#pragma once
// The one source of time. Everything that moves (animations, timers, the game tick) reads a
// Clock, so tests can swap in a ManualClock and run minutes of play in milliseconds.
#include <chrono>
#include <cstdint>

namespace platform::runtime {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started; never goes backwards.
    virtual double now() const = 0;
    // Seconds since 1970 on the device's calendar (for stamps such as "not again today").
    virtual int64_t epochSeconds() const = 0;
};

class RealClock final : public Clock {
public:
    double now() const override;
    int64_t epochSeconds() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Time moves only when a test says so.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t epochStart = 1'767'225'600) : epochStart_(epochStart) {}
    double now() const override { return now_; }
    int64_t epochSeconds() const override { return epochStart_ + static_cast<int64_t>(now_); }
    void advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

private:
    int64_t epochStart_;
    double now_ = 0;
};

}  // namespace platform::runtime
