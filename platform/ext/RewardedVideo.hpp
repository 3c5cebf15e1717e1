#pragma once
// Stands in for the rewarded-video kit: set up with a game id, ready for any zone, it shows a
// full-screen placeholder that completes after a few seconds of the app's clock. A Skip
// button ends it without the reward; a show that cannot play reports a failure. As a real
// video network's servers do, the stand-in confirms each completed view to the game's server,
// under the user id the game set, through the back end the program connects.
#include <functional>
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

    // The network's confirmation of a view watched to its end: the user id the game set and
    // the view's own key.
    using ProviderBackEnd =
        std::function<void(const std::string& userId, const std::string& viewKey)>;

    RewardedVideo(display::Stage& stage, runtime::TimerQueue& timers, int seconds = 5);

    // Where every kit of the process confirms its views; none: nobody hears of them.
    static void setProviderBackEnd(ProviderBackEnd backEnd);

    bool isSupported() const { return true; }
    void init(const std::string& gameId, bool testMode = false);
    void setUserId(const std::string& userId);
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
    std::string userId_;
    int views_ = 0;
    bool initialised_ = false;
    bool available_ = true;
    bool silent_ = false;
    std::string zone_;
    core::Ref<display::TextField> countdown_;
    std::unique_ptr<runtime::Timer> timer_;
};

}  // namespace platform::ext
