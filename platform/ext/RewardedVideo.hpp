#pragma once
// Stands in for the rewarded-video kit: set up with a game id, ready for any zone, it shows a
// full-screen placeholder that completes after a few seconds of the app's clock. A Skip
// button ends it without the reward; a show that cannot play reports a failure.
#include <memory>
#include <string>

#include "platform/display/TextField.hpp"
#include "platform/ext/Extension.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/runtime/TimerQueue.hpp"

namespace platform::ext {

class RewardedVideo : public Extension {
public:
    // Events; their data is the zone (std::string).
    static constexpr const char* VIDEO_COMPLETED = "videoCompleted";
    static constexpr const char* VIDEO_SKIPPED = "videoSkipped";
    static constexpr const char* VIDEO_FAILED = "videoFailed";

    RewardedVideo(display::Stage& stage, runtime::TimerQueue& timers, int seconds = 5);

    bool isSupported() const { return true; }
    void init(const std::string& gameId, bool testMode = false);
    // True once set up, while no video plays and none is held back.
    bool isReady(const std::string& zone) const;
    void show(const std::string& zone);
    bool isShowing() const { return overlayShown(); }

    // For tests: the next videos are not available (as when the network has none).
    void setAvailable(bool available) { available_ = available; }
    // For tests: the next videos end without a word to the game (as when the network loses
    // its report).
    void setSilent(bool silent) { silent_ = silent; }
    // The player's tap on Skip.
    void skip();

private:
    void finish(const char* event);

    runtime::TimerQueue& timers_;
    int seconds_;
    bool initialised_ = false;
    bool available_ = true;
    bool silent_ = false;
    std::string zone_;
    core::Ref<display::TextField> countdown_;
    std::unique_ptr<runtime::Timer> timer_;
};

}  // namespace platform::ext
