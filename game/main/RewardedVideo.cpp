// Rewarded videos: the kit is set up once per run, and a video watched to its end becomes a
// reward that the game server grants. The gift box gives money, fame, a ticket or a cube; the
// cube store's free row always gives cubes and rests for two hours after its third.
#include <cmath>
#include <limits>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/App.hpp"
#include "platform/runtime/Random.hpp"

namespace game {

namespace {

// Runs a rewarded video from set-up to payment. setUpRewardedVideo prepares the kit and listens
// for a finished video, onAdCompleted waits a moment, and rewardAfterVideo draws the reward and
// asks the server to grant it. placementAD links the steps: it must name the placement before the
// video ends, and it is cleared once the reward is drawn. Balances change only from the server's
// answer.
constexpr const char* kZone = "rewardedVideoZone";
constexpr const char* kShop = "shop";
constexpr const char* kGift = "gift";
// The kit needs a moment after the video before the game goes on.
constexpr double kAfterVideoSeconds = 0.05;
constexpr int32_t kFreeVideosPerPause = 3;

// A whole number from `low` to `high`, both included.
int32_t between(int32_t low, int32_t high) {
    // For u below 1 the result stays in range: between(10, 49) with u at 0.5 gives 10 + floor(0.5
    // * 40) = 30.
    const double u = platform::runtime::Random::shared().next();
    return low + static_cast<int32_t>(std::floor(u * (high - low + 1)));
}

// Both texts point at string literals, so the copy kept by the server callback stays valid after
// rewardAfterVideo returns.
struct Reward {
    const char* type;
    const char* label;
    int32_t amount;
};

}  // namespace

// The done flag is set only at the end, so a call that comes before the app or stage exists, or
// finds no support, can be repeated later. The flag also keeps the listener from being added
// twice, which would run onAdCompleted twice for one video.
void Main::setUpRewardedVideo() {
    if (AppSettings::isRewardedVideoInit) return;
    auto* onStage = stage() ? stage() : platform::display::Stage::current();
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
    rewardedVideo->addEventListener(platform::ext::RewardedVideo::VIDEO_COMPLETED,
                                    [this](platform::display::Event&) { onAdCompleted(); });
    AppSettings::isRewardedVideoInit = true;
}

// Also false before setUpRewardedVideo has made the kit, so callers need no null check of their
// own.
bool Main::isRewardedVideoReady() const {
    return rewardedVideo && rewardedVideo->isSupported() && rewardedVideo->isReady(kZone);
}

void Main::onAdCompleted() {
    // Only a video that a placement asked for pays, and it pays once.
    if (placementAD.empty() || !Root::app) return;
    // Only a gift video takes the gift box down and resets its timestamp; a shop video leaves a
    // waiting box as it is.
    if (placementAD == kGift) {
        if (giftBoxBtn) giftBoxBtn->setVisible(false);
        if (giftShiningArt) {
            giftShiningArt->setVisible(false);
            giftShiningArt->stop();
            giftShiningArt->setCurrentFrame(0);
        }
        isGiftBoxOn = false;
        giftBoxShowTimestamp = 0;
    }
    // The timer is a member because it must outlive this call; a local one would be destroyed
    // before it fired.
    afterVideoTimer =
        std::make_unique<platform::runtime::Timer>(Root::app->timers(), kAfterVideoSeconds, 1);
    afterVideoTimer->onTimer([this] {
        afterVideoTimer->stop();
        rewardAfterVideo();
        afterVideoTimer.reset();
    });
    afterVideoTimer->start();
}

void Main::rewardAfterVideo() {
    const bool fromShop = placementAD == kShop;
    // A shop video skips the draw: 99 falls past every lower band into the cube branch. For a
    // gift, 0 to 49 is money, 50 to 79 fame, 80 to 89 a ticket and 90 to 99 a cube, so 50, 30, 10
    // and 10 in a hundred.
    const int32_t d = fromShop ? 99 : between(0, 99);
    Reward reward{"cube", "CUBE", 1};
    if (d < 50) {
        const int32_t exp = gamerDataArray.empty()
                                ? 0
                                : LooseNumber::toInt32(gamerDataArray[0]->gamerExp.value_or(""));
        // Money grows with the level: a draw of 30 at level 12 gives 360.
        reward = {"money", "MONEY", between(10, 49) * expToLevelForUser(exp)};
    } else if (d < 80) {
        reward = {"fame", "FAME", between(5, 19)};
    } else if (d < 90) {
        reward = {"ticket", "TICKET", 1};
    } else if (fromShop) {
        const int32_t e = between(1, 100);
        // Of the 100 values, 1 to 79 give one cube, 80 to 98 two, and 99 and 100 three.
        reward.amount = e < 80 ? 1 : (e < 99 ? 2 : 3);
        // The count is read and reset here but not raised. The pause starts from the server's
        // time, stored on the device and in the running game alike.
        if (LocalSaveData::freeADcount() >= kFreeVideosPerPause) {
            LocalSaveData::freeADcount(0);
            LocalSaveData::startTimeFreeAd(static_cast<double>(timeStampFromServer));
            CacheSaveData::startTimeFreeAd = static_cast<double>(timeStampFromServer);
        }
    }
    // Cleared only after fromShop has been read; from here a further completion finds no placement
    // and pays nothing.
    placementAD.clear();

    if (Root::netManager && userData) {
        if (loaderMC) loaderMC->setVisible(true);
        auto done = [this] {
            if (loaderMC) loaderMC->setVisible(false);
            Root::toggleBlockLayer(false);
        };
        Root::netManager->getRewardByGiftBox(
            *userData, reward.type, reward.amount,
            [this, reward, done](const ServerAnswer& answer) {
                // Runs ahead of every early return, so the loader and the block layer are lifted
                // for a refused answer too.
                done();
                if (answer.isSignedInElsewhere()) {
                    logOut();
                    return;
                }
                if (!answer.equals("success", 1) || gamerDataArray.empty()) return;
                GamerData& gamer = *gamerDataArray[0];
                // As a std::string, so that == compares the text; on two const char* it would
                // compare addresses.
                const std::string type = reward.type;
                auto show = [](const TextRef& field, const std::string& value) {
                    if (field) field->setText(numberFormat(LooseNumber::parse(value).value_or(0)));
                };
                if (type == "money") {
                    gamer.money = answer.text("gamerMoney");
                    show(moneyNumText, answer.text("gamerMoney"));
                } else if (type == "fame") {
                    gamer.fame = answer.text("gamerFame");
                    show(fameNumText, answer.text("gamerFame"));
                } else if (type == "ticket") {
                    // A ticket changes the record only; no text field is updated for it here.
                    gamer.ticket = answer.text("gamerTicket");
                } else {
                    gamer.cube = answer.text("gamerCube");
                    show(cubeNumText, answer.text("gamerCube"));
                }
                listenForGiftBox();
                // With a window open the message is left out, but the balance above has already
                // been taken over.
                if (!isWindowOpen())
                    alert(Root::SYS_TXT[reward.label] + " " + std::to_string(reward.amount) + " " +
                          Root::SYS_TXT["GET_REWARD"] + "!");
            },
            [done](const NetFailure&) { done(); });
    }
    if (AppSettings::isIOS) {
        bgmSoundPlay();
        keyboardSoundPlay();
    }
    loadByBackground();
}

}  // namespace game
