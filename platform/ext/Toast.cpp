/*
 * Puts a message in a strip on the stage and starts a one-shot timer that hides it; a new message
 * replaces both strip and timer.
 */
#include "platform/ext/Toast.hpp"

#include "platform/runtime/OverlayParts.hpp"

namespace platform::ext {

Toast::Toast(display::Stage& stage, runtime::TimerQueue& timers)
    : Extension(stage), timers_(timers) {}

void Toast::show(const std::string& message, int duration) {
    record("show(" + message + "," + std::to_string(duration) + ")");
    display::Stage* on = stage();
    if (on == nullptr) return;
    message_ = message;
    auto strip = core::makeRef<display::Sprite>();
    strip->setName("toast");
    strip->setTouchable(false);
    // Centred: on a stage 640 wide the strip is 512 wide and starts at 64.
    double w = on->stageWidth() * 0.8;
    runtime::OverlayParts::addPanel(*strip, (on->stageWidth() - w) / 2, on->stageHeight() * 0.78, w,
                                    80, 0x202020, message, "toastText");
    showOverlay(strip);
    // The earlier toast's timer goes here, so it cannot hide the new strip early. A duration other
    // than LONG counts as short.
    timer_ = std::make_unique<runtime::Timer>(timers_,
                                              duration == LONG ? LONG_SECONDS : SHORT_SECONDS, 1);
    timer_->onComplete([this] { hideOverlay(); });
    timer_->start();
}

}  // namespace platform::ext
