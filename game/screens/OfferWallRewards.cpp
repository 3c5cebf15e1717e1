// The offer wall's rewards. The kit reports each reward it holds; the game claims its cubes from
// the server, which pays only what the wall's provider reported, and acknowledges the reward to
// the kit once the server has paid it (now or before), so a reward whose claim was lost is
// reported again the next time the wall closes.
#include <any>

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/offerwall/OfferWallReward.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/ext/AdAnalytics.hpp"

namespace game::screens {

namespace {

using platform::ext::AdAnalytics;

constexpr int32_t kPaidBefore = 3;

}  // namespace

// Android only: the kit's objects do not exist on iOS or when the kit failed, and the game runs
// on without the offer wall.
void RewardedAds::listenToOfferWall() {
    using platform::display::Event;
    using platform::ext::ExtensionStatus;
    auto status = [](Event& e) { return std::any_cast<ExtensionStatus>(&e.data()); };
    if (Root::adAnalyticsKit)
        clientReward_ = platform::display::Subscription(
            *Root::adAnalyticsKit, AdAnalytics::CLIENT_REWARD, [this, status](Event& e) {
                if (const auto* s = status(e)) OnClientRewardEventCallback(*s);
            });
    if (Root::offerWallKit) {
        offerWallClosed_ = platform::display::Subscription(
            *Root::offerWallKit, AdAnalytics::OFFER_WALL, [this, status](Event& e) {
                if (const auto* s = status(e); s && s->code == AdAnalytics::OFFER_WALL_CLOSED)
                    OnClosedOfferWallPage(*s);
            });
        if (!Root::offerWallKit->inSession()) Root::offerWallKit->startSession();
    }
}

void RewardedAds::OnClosedOfferWallPage(const platform::ext::ExtensionStatus&) {
    if (Root::adAnalyticsKit) Root::adAnalyticsKit->requestPendingRewards();
}

void RewardedAds::OnClientRewardEventCallback(const platform::ext::ExtensionStatus& event) {
    if (event.code == AdAnalytics::GIVE_REWARD_RESULT) {
        cubeRewardNum = 0;
        return;
    }
    if (event.code != AdAnalytics::GET_REWARD_INFO) return;
    // An event whose text names no reward is dropped before any wait is opened for it.
    const auto reward = OfferWallReward::parse(event.text);
    if (!reward) return;
    cubeRewardNum = reward->quantity;
    checkRewardRtidOnServer(reward->rewardKey, reward->quantity, reward->cv);
}

void RewardedAds::checkRewardRtidOnServer(const std::string& _rtid, int32_t _cubeNum,
                                          const std::string& cv) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<RewardedAds> self(this);
    Root::netManager->checkRtidAndGiveCube(
        *Session::userData, _rtid, _cubeNum, [self, _rtid, cv](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            RewardedAds* ads = self.get();
            if (!ads) return;
            const bool paid = answer.equals("success", 1);
            if (paid) {
                if (ads->player_) ads->player_->cube = answer.text("gamerCube");
                if (ads->topBar_.cubeNumText)
                    ads->topBar_.cubeNumText->setText(
                        NumberFormat::style1(answer.text("gamerCube")));
                if (!ads->wiring_.isWindowOpen())
                    ads->dialogs_.alert(Root::SYS_TXT["ALERT_COMP_GET_CUBE"]);
            } else if (answer.equals("success", kPaidBefore)) {
                ads->dialogs_.alert(Root::SYS_TXT["ERR_EVENT_2"]);
            } else if (answer.equals("success", 2)) {
                ads->dialogs_.alert(Root::SYS_TXT["ERR_EVENT_1"]);
            }
            if ((paid || answer.equals("success", kPaidBefore)) && Root::adAnalyticsKit)
                Root::adAnalyticsKit->giveRewardItem(cv, _rtid);
        });
}

}  // namespace game::screens
