// Rewarded videos: the kit is set up once per run; the video network confirms each video
// watched to its end to the game server, and the game then asks for the reward, which the
// server rolls and grants only for that confirmed view. The gift box gives money, fame, a
// ticket or a cube; the cube store's free row always gives cubes and rests for two hours after
// its third. A video that ends without its reward gives the game back to the player.
#include "game/screens/RewardedAds.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/VideoRewards.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/store/FreeVideoCycle.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/runtime/App.hpp"

namespace game::screens {

namespace {

constexpr const char* kZone = "rewardedVideoZone";
constexpr const char* kShop = "shop";
constexpr const char* kGift = "gift";
// The kit needs a moment after the video before the game goes on.
constexpr double kAfterVideoSeconds = 0.05;

struct Kind {
    const char* type;
    const char* label;
    const char* field;
    ServerText PlayerState::*balance;
    // The top-bar figure; tickets have none.
    platform::core::Ref<platform::display::TextField> TopBar::*shown;
};
constexpr Kind kKinds[] = {
    {"money", "MONEY", "gamerMoney", &PlayerState::money, &TopBar::moneyNumText},
    {"fame", "FAME", "gamerFame", &PlayerState::fame, &TopBar::fameNumText},
    {"ticket", "TICKET", "gamerTicket", &PlayerState::ticket, nullptr},
    {"cube", "CUBE", "gamerCube", &PlayerState::cube, &TopBar::cubeNumText}};

}  // namespace

RewardedAds::RewardedAds(HomeFiguresState& figures, HomeFigures& homeFigures,
                         const platform::core::Ref<PlayerState>& player, Dialogs& dialogs,
                         GameSounds& sounds, TopBar& topBar, Wiring wiring)
    : figures_(figures),
      homeFigures_(homeFigures),
      player_(player),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      wiring_(std::move(wiring)) {}

void RewardedAds::setUpRewardedVideo() {
    if (AppSettings::isRewardedVideoInit) return;
    auto* onStage = wiring_.stage();
    if (!Root::app || !onStage) return;
    if (!rewardedVideo)
        rewardedVideo =
            platform::core::makeRef<platform::ext::RewardedVideo>(*onStage, Root::app->timers());
    if (!rewardedVideo->isSupported()) return;
    const std::string& gameId =
        AppSettings::isIOS ? (AppSettings::isAdOn ? AppSettings::VIDEO_GAME_ID_IOS_AD_ON()
                                                  : AppSettings::VIDEO_GAME_ID_IOS_AD_OFF())
                           : (AppSettings::isAdOn ? AppSettings::VIDEO_GAME_ID_AND_AD_ON()
                                                  : AppSettings::VIDEO_GAME_ID_AND_AD_OFF());
    rewardedVideo->init(gameId);
    using platform::ext::RewardedVideo;
    rewardedVideo->addEventListener(RewardedVideo::VIDEO_COMPLETED,
                                    [this](platform::display::Event&) { onAdCompleted(); });
    for (const char* unpaid : {RewardedVideo::VIDEO_SKIPPED, RewardedVideo::VIDEO_FAILED})
        rewardedVideo->addEventListener(
            unpaid, [this](platform::display::Event&) { onVideoEndedUnpaid(); });
    AppSettings::isRewardedVideoInit = true;
}

bool RewardedAds::isRewardedVideoReady() const {
    return rewardedVideo && rewardedVideo->isSupported() && rewardedVideo->isReady(kZone);
}

bool RewardedAds::playRewardedVideo(const std::string& placement) {
    if (!isRewardedVideoReady() || !Root::app) return false;
    placementAD = placement;
    sounds_.stopLoops();
    // A video the kit never reports on is given up after the longest a video can take.
    videoTimeoutTimer = std::make_unique<platform::runtime::Timer>(
        Root::app->timers(), static_cast<double>(VideoRewards::LONGEST_VIDEO), 1);
    videoTimeoutTimer->onTimer([this] { onVideoEndedUnpaid(); });
    videoTimeoutTimer->start();
    rewardedVideo->show(kZone);
    return true;
}

void RewardedAds::onVideoEndedUnpaid() {
    if (placementAD.empty()) return;
    // The free row's tap raised the wait and the block layer; the gift box raised neither.
    if (placementAD == kShop) Root::showBusyIndicator(false);
    Root::toggleBlockLayer(false);
    placementAD.clear();
    if (videoTimeoutTimer) videoTimeoutTimer->stop();
    sounds_.bgmSoundPlay();
    sounds_.keyboardSoundPlay();
    listenForGiftBox();
}

void RewardedAds::onAdCompleted() {
    // Only a video that a placement asked for pays, and it pays once.
    if (placementAD.empty() || !Root::app) return;
    if (videoTimeoutTimer) videoTimeoutTimer->stop();
    if (placementAD == kGift) {
        if (homeFigures_.giftBoxBtn) homeFigures_.giftBoxBtn->setVisible(false);
        if (homeFigures_.giftShiningArt) {
            homeFigures_.giftShiningArt->setVisible(false);
            homeFigures_.giftShiningArt->stop();
            homeFigures_.giftShiningArt->setCurrentFrame(0);
        }
        figures_.isGiftBoxOn = false;
        figures_.giftBoxShowTimestamp = 0;
    }
    afterVideoTimer =
        std::make_unique<platform::runtime::Timer>(Root::app->timers(), kAfterVideoSeconds, 1);
    afterVideoTimer->onTimer([this] {
        afterVideoTimer->stop();
        rewardAfterVideo();
        afterVideoTimer.reset();
    });
    afterVideoTimer->start();
}

void RewardedAds::rewardAfterVideo() {
    const std::string placement = std::move(placementAD);
    placementAD.clear();
    if (placement.empty()) return;

    // The third video of the free row's cycle starts its rest.
    if (placement == kShop) FreeVideoCycle::videoEnded(Session::timeStampFromServer);
    if (Root::netManager && Session::userData) {
        // The free row's wait has been up since its tap; the gift box opens its own.
        if (placement != kShop) Root::showBusyIndicator(true);
        platform::core::Weak<RewardedAds> self(this);
        auto done = [self] {
            Root::showBusyIndicator(false);
            Root::toggleBlockLayer(false);
            if (RewardedAds* ads = self.get()) ads->listenForGiftBox();
        };
        Root::netManager->getRewardByGiftBox(
            *Session::userData, placement,
            [self, done](const ServerAnswer& answer) {
                done();
                FreeVideoCycle::take(answer);
                if (RewardedAds* ads = self.get()) ads->takeVideoReward(answer);
            },
            [done](const NetFailure&) { done(); });
    } else if (placement == kShop) {
        Root::showBusyIndicator(false);
        Root::toggleBlockLayer(false);
    }
    // The music and the keyboards come back after every video, whether or not the device sends
    // the game to the background and back around it.
    sounds_.bgmSoundPlay();
    sounds_.keyboardSoundPlay();
    wiring_.reloadClock();
}

void RewardedAds::takeVideoReward(const ServerAnswer& answer) {
    if (!answer.equals("success", 1) || !player_) return;
    PlayerState& gamer = *player_;
    const std::string& type = answer.text("rewardType");
    for (const Kind& kind : kKinds) {
        if (type != kind.type) continue;
        const std::string& balance = answer.text(kind.field);
        gamer.*kind.balance = balance;
        if (kind.shown && topBar_.*kind.shown)
            (topBar_.*kind.shown)
                ->setText(NumberFormat::style1(LooseNumber::parse(balance).value_or(0)));
        if (!wiring_.isWindowOpen())
            dialogs_.alert(Root::SYS_TXT[kind.label] + " " + answer.text("rewardAmount") + " " +
                           Root::SYS_TXT["GET_REWARD"] + "!");
    }
}

void RewardedAds::forgetVideoUnderWay() {
    placementAD.clear();
    afterVideoTimer.reset();
    videoTimeoutTimer.reset();
}

}  // namespace game::screens
