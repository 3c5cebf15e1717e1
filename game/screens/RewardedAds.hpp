#pragma once
// The rewards of the ad kits: the rewarded videos of the gift box and the cube store's free
// row, and the offer wall's cubes. The server pays each one; the game claims it, shows the new
// balance and tells the player.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/HomeFiguresState.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Subscription.hpp"
#include "platform/ext/Extension.hpp"
#include "platform/ext/RewardedVideo.hpp"
#include "platform/runtime/Timer.hpp"

namespace game::screens {

class RewardedAds : public platform::core::RefCounted {
public:
    // What the rewards set off outside themselves.
    struct Wiring {
        // A modal or the ranking is up: a reward is then taken silently.
        std::function<bool()> isWindowOpen;
        // The clock and the share price loaded again after every video.
        std::function<void()> reloadClock;
        // The stage the video shows over; none before the game has one.
        std::function<platform::display::Stage*()> stage;
    };

    RewardedAds(HomeFiguresState& figures, HomeFigures& homeFigures,
                const platform::core::Ref<PlayerState>& player, Dialogs& dialogs,
                GameSounds& sounds, TopBar& topBar, Wiring wiring);

    // --- Rewarded videos.
    // Once per run, at the end of a load.
    void setUpRewardedVideo();
    bool isRewardedVideoReady() const;
    // A video watched to its end: the reward is rolled, granted by the server and announced.
    void onAdCompleted();
    // The reward of a finished video, a moment after it: rolled, posted, announced.
    void rewardAfterVideo();
    // The gift box takes taps again.
    void listenForGiftBox() { figures_.isGiftBoxListening = true; }
    // Shows the video of `placement` ("shop" or "gift") over the game; false when none is ready.
    bool playRewardedVideo(const std::string& placement);
    // A video that ended without its reward (skipped, failed or never heard of again): the
    // game is given back to the player.
    void onVideoEndedUnpaid();
    // A video reward still on its way is not paid to the next account.
    void forgetVideoUnderWay();
    std::unique_ptr<platform::runtime::Timer> videoTimeoutTimer;
    platform::core::Ref<platform::ext::RewardedVideo> rewardedVideo;
    std::unique_ptr<platform::runtime::Timer> afterVideoTimer;
    // "shop", "gift" or "".
    std::string placementAD;

    // --- The offer wall: a reward the kit reports is claimed from the server and acknowledged
    // to the kit once the server has paid it; closing the wall asks the kit for the rewards
    // still pending.
    void OnClientRewardEventCallback(const platform::ext::ExtensionStatus& event);
    void OnClosedOfferWallPage(const platform::ext::ExtensionStatus& event);
    // `cv` is the kit's tag of the reward, handed back with the acknowledgement.
    void checkRewardRtidOnServer(const std::string& _rtid, int32_t _cubeNum, const std::string& cv);
    // Hears the kits' rewards; called once, right after the object is made.
    void listenToOfferWall();
    int32_t cubeRewardNum = 0;

private:
    // The server's grant of a finished video into the record and the bar, announced.
    void takeVideoReward(const ServerAnswer& answer);

    HomeFiguresState& figures_;
    HomeFigures& homeFigures_;
    const platform::core::Ref<PlayerState>& player_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    const Wiring wiring_;
    // The ad kits' rewards, taken off when the object goes.
    platform::display::Subscription clientReward_, offerWallClosed_;
};

}  // namespace game::screens
