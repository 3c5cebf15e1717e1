/*
 * Plays a placeholder video as a full-stage overlay with a countdown driven by a repeating timer.
 * Completion and skip both go through finish(), which clears the overlay and the timer before it
 * sends the event. The timer doubles as the playing state: while it exists, isReady() is false and
 * a further show fails.
 */
#include "platform/ext/RewardedVideo.hpp"

#include "platform/runtime/OverlayParts.hpp"

namespace platform::ext {

namespace {
std::string remaining(int seconds) {
    return "Reward in " + std::to_string(seconds) + " s";
}

RewardedVideo::ProviderBackEnd& providerBackEnd() {
    // Built on first use, so it can be set at any point of start-up, whatever the order in which
    // statics are made.
    static RewardedVideo::ProviderBackEnd backEnd;
    return backEnd;
}
}  // namespace

void RewardedVideo::setProviderBackEnd(ProviderBackEnd backEnd) {
    providerBackEnd() = std::move(backEnd);
}

// At least one, as this is also the number of ticks the timer is given.
RewardedVideo::RewardedVideo(display::Stage& stage, runtime::TimerQueue& timers, int seconds)
    : Extension(stage), timers_(timers), seconds_(std::max(seconds, 1)) {}

void RewardedVideo::init(const std::string& gameId, bool testMode) {
    record("init(" + gameId + "," + (testMode ? "test" : "live") + ")");
    initialised_ = !gameId.empty();
}

void RewardedVideo::setUserId(const std::string& userId) {
    record("setUserId(" + userId + ")");
    userId_ = userId;
}

bool RewardedVideo::isReady(const std::string& zone) const {
    return initialised_ && available_ && !timer_;
}

void RewardedVideo::show(const std::string& zone) {
    record("show(" + zone + ")");
    display::Stage* on = stage();
    if (!isReady(zone) || on == nullptr) {
        dispatchEventWith(VIDEO_FAILED, false, zone);
        return;
    }
    zone_ = zone;
    auto screen = core::makeRef<display::Sprite>();
    screen->setName("rewardedVideo");
    countdown_ = runtime::OverlayParts::addPanel(*screen, 0, 0, on->stageWidth(), on->stageHeight(),
                                                 0x101010, remaining(seconds_),
                                                 "rewardedVideoCountdown", 32);
    auto skipButton = runtime::OverlayParts::addButton(*screen, on->stageWidth() - 160, 40, 120, 60,
                                                       "Skip", "rewardedVideoSkip");
    skipButton->addEventListener(display::Event::TRIGGERED, [this](display::Event&) { skip(); });
    showOverlay(screen);

    timer_ = std::make_unique<runtime::Timer>(timers_, 1.0, seconds_);
    timer_->onTimer([this] {
        // Counts down from seconds_: at a count of 1 out of 5, the text reads "Reward in 4 s".
        if (countdown_) countdown_->setText(remaining(seconds_ - timer_->currentCount()));
    });
    // User "u7" ending the first view at second 1000 gives the key "view-u7-1000-1". It goes out
    // even when silent_ holds back the game's event.
    timer_->onComplete([this] {
        // The network hears of the view before the game does, as its servers would; keys stay
        // unique across runs and players, as the server pays each key once.
        if (providerBackEnd())
            providerBackEnd()(userId_, "view-" + userId_ + "-" +
                                           std::to_string(timers_.clock().epochSeconds()) + "-" +
                                           std::to_string(++views_));
        finish(VIDEO_COMPLETED);
    });
    timer_->start();
}

void RewardedVideo::skip() {
    if (!timer_) return;
    record("skip()");
    finish(VIDEO_SKIPPED);
}

void RewardedVideo::finish(const char* event) {
    // The zone is moved out and the timer dropped before the event goes, so a listener may call
    // show() at once for the next video and set zone_ anew.
    std::string zone = std::move(zone_);
    hideOverlay();
    countdown_ = nullptr;
    // A timer may be dropped from inside its own listener.
    timer_.reset();
    if (!silent_) dispatchEventWith(event, false, zone);
}

}  // namespace platform::ext
