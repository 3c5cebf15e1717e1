// The offer wall's rewards. The kit reports each reward it holds; the game claims its cubes from
// the server, which pays only what the wall's provider reported, and acknowledges the reward to
// the kit once the server has paid it (now or before), so a reward whose claim was lost is
// reported again the next time the wall closes.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/offerwall/OfferWallReward.hpp"
#include "platform/ext/AdAnalytics.hpp"

namespace game {

namespace {

using platform::ext::AdAnalytics;

constexpr int32_t kPaidBefore = 3;

}  // namespace

void Main::OnClosedOfferWallPage(const platform::ext::ExtensionStatus&) {
    if (Root::adAnalyticsKit) Root::adAnalyticsKit->requestPendingRewards();
}

void Main::OnClientRewardEventCallback(const platform::ext::ExtensionStatus& event) {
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

void Main::checkRewardRtidOnServer(const std::string& _rtid, int32_t _cubeNum,
                                   const std::string& cv) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->checkRtidAndGiveCube(
        *Session::userData, _rtid, _cubeNum, [self, _rtid, cv](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m) return;
            const bool paid = answer.equals("success", 1);
            if (paid) {
                if (m->player) m->player->cube = answer.text("gamerCube");
                if (m->topBar.cubeNumText)
                    m->topBar.cubeNumText->setText(numberFormat(answer.text("gamerCube")));
                if (!isWindowOpen()) m->dialogs.alert(Root::SYS_TXT["ALERT_COMP_GET_CUBE"]);
            } else if (answer.equals("success", kPaidBefore)) {
                m->dialogs.alert(Root::SYS_TXT["ERR_EVENT_2"]);
            } else if (answer.equals("success", 2)) {
                m->dialogs.alert(Root::SYS_TXT["ERR_EVENT_1"]);
            }
            if ((paid || answer.equals("success", kPaidBefore)) && Root::adAnalyticsKit)
                Root::adAnalyticsKit->giveRewardItem(cv, _rtid);
        });
}

}  // namespace game
