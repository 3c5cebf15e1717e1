#pragma once
// Stands in for the toast kit: a strip of text near the bottom of the stage, over the app, for
// a short (0) or long (1) while of the app's clock. A new toast takes the place of the last.
#include <memory>
#include <string>

#include "platform/ext/Extension.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/runtime/TimerQueue.hpp"

namespace platform::ext {

class Toast : public Extension {
public:
    static constexpr int SHORT = 0;
    static constexpr int LONG = 1;
    static constexpr double SHORT_SECONDS = 2;
    static constexpr double LONG_SECONDS = 3.5;

    Toast(display::Stage& stage, runtime::TimerQueue& timers);

    void show(const std::string& message, int duration);
    bool isShowing() const { return overlayShown(); }
    const std::string& message() const { return message_; }

private:
    runtime::TimerQueue& timers_;
    std::string message_;
    std::unique_ptr<runtime::Timer> timer_;
};

}  // namespace platform::ext
