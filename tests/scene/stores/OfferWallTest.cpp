// The offer wall end to end on an Android phone: a reward earned on the wall is reported to the
// server by the provider, claimed by the game when the wall closes and acknowledged once paid.
#include <nlohmann/json.hpp>

#include "game/Root.hpp"
#include "game/screens/RewardedAds.hpp"
#include "platform/ext/AdAnalytics.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Root;
using platform::ext::AdAnalytics;
using platform::ext::ExtensionStatus;

// Takes a reward from the top bar's free button through the wall to the server's payment, starting
// from 10 cubes. Closing the wall makes the kit send a CLIENT_REWARD event, which the game turns
// into a claim and stays busy until the answer. The checks then compare the server's balance with
// the top bar, the alert and the kit's pending rewards. By sending such events by hand, report
// tries repeated, altered and malformed ones without the wall.
class OfferWallScene : public GameScene {
protected:
    void comeBack() {
        ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET cube = 10 WHERE idx = ?1").bind(1, account).run();
        }));
        // kit() follows this pointer unchecked, so a missing kit is reported here first.
        ASSERT_TRUE(Root::adAnalyticsKit);
    }
    AdAnalytics& kit() { return *Root::adAnalyticsKit; }
    int64_t serverCubes() {
        return serverValue("SELECT cube FROM accounts WHERE gamer_id = 'returner1'");
    }
    // The kit reports a reward event as it would.
    void report(const std::string& text) {
        kit().dispatchEventWith(AdAnalytics::CLIENT_REWARD, false,
                                ExtensionStatus{AdAnalytics::GET_REWARD_INFO, text});
    }
    bool settled() {
        return runUntil([this] { return !busy(); });
    }
};

TEST_F(OfferWallScene, ARewardEarnedOnTheWallIsPaidOnceAndAcknowledgedAfterThePayment) {
    comeBack();
    // The kit knows the company by a pseudonymous id, and nothing else of the player.
    const auto& calls = kit().calls();
    // Searches from the back to get the latest id the kit was given, should there be several
    // calls.
    const auto idCall = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& c) {
        return c.starts_with("setUserId(");
    });
    ASSERT_NE(idCall, calls.rend());
    // Cuts the argument out of the logged call: "setUserId(" is 10 characters and the closing
    // bracket one more. For "setUserId(ab)", 13 long, that is 2 characters from position 10, "ab".
    const std::string analyticsId = idCall->substr(10, idCall->size() - 11);
    EXPECT_EQ(analyticsId, main()->loadAnswer()->text("analyticsId"));
    // The id must not simply be the account's index written as text.
    EXPECT_NE(analyticsId, std::to_string(game::Session::userData->gamer_idx));
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.starts_with("setGender"); }),
              0);

    ASSERT_TRUE(tapOn(main()->topBar.freeBtn.get()));
    ASSERT_TRUE(kit().isOfferWallOpen());
    ASSERT_TRUE(harness().tap("offerWallTestReward"));
    ASSERT_TRUE(harness().tap("offerWallClose"));
    EXPECT_TRUE(busy());
    // The claim is still under way, so the kit must keep the reward. Dropping it now would lose it
    // if the payment failed.
    EXPECT_EQ(kit().pendingRewards(), 1u);
    ASSERT_TRUE(settled());
    // 10 cubes plus the test reward of 5.
    EXPECT_EQ(serverCubes(), 15);
    EXPECT_EQ(main()->topBar.cubeNumText->text(), "15");
    EXPECT_EQ(main()->dialogs.alertText->text(), Root::SYS_TXT["ALERT_COMP_GET_CUBE"]);
    EXPECT_EQ(kit().pendingRewards(), 0u);
    EXPECT_EQ(main()->rewardedAds->cubeRewardNum, 0);
    main()->dialogs.removeAlert();

    // Closing the wall again with nothing pending changes nothing.
    ASSERT_TRUE(tapOn(main()->topBar.freeBtn.get()));
    ASSERT_TRUE(harness().tap("offerWallClose"));
    // With no reward pending the close starts no claim, so there is nothing to wait for.
    EXPECT_FALSE(busy());
    EXPECT_EQ(serverCubes(), 15);
}

TEST_F(OfferWallScene, AReplayedRewardPaysNothingAndABrokenEventLeavesNoWait) {
    comeBack();
    ASSERT_TRUE(tapOn(main()->topBar.freeBtn.get()));
    ASSERT_TRUE(harness().tap("offerWallTestReward"));
    // The earned reward's event, caught to be sent again.
    std::string event;
    // Must be added before the wall closes, because the close is what sends the event.
    kit().addEventListener(AdAnalytics::CLIENT_REWARD, [&](platform::display::Event& e) {
        const auto status = e.dataOr<ExtensionStatus>({});
        if (status.code == AdAnalytics::GET_REWARD_INFO) event = status.text;
    });
    ASSERT_TRUE(harness().tap("offerWallClose"));
    ASSERT_TRUE(settled());
    ASSERT_FALSE(event.empty());
    ASSERT_EQ(serverCubes(), 15);
    // Cleared before the next report, since an alert still up would keep the new one from showing,
    // as the last test checks.
    main()->dialogs.removeAlert();

    // The very same text a second time: the server pays nothing and answers with a different alert
    // from that of a first claim.
    report(event);
    ASSERT_TRUE(settled());
    EXPECT_EQ(serverCubes(), 15);
    EXPECT_EQ(main()->topBar.cubeNumText->text(), "15");
    EXPECT_EQ(main()->dialogs.alertText->text(), Root::SYS_TXT["ERR_EVENT_2"]);
    main()->dialogs.removeAlert();

    // A changed amount is no reward the provider reported.
    auto forged = nlohmann::json::parse(event);
    // The reward was 5. The rest of the event stays as it was, so the amount alone causes the
    // refusal.
    forged["quantity"] = 500;
    report(forged.dump());
    ASSERT_TRUE(settled());
    EXPECT_EQ(serverCubes(), 15);
    EXPECT_EQ(main()->dialogs.alertText->text(), Root::SYS_TXT["ERR_EVENT_1"]);
    main()->dialogs.removeAlert();

    // Text that is not JSON, no text at all, and valid JSON with just two fields. busy is read
    // right after each, without settled, because no request may start; the streamed text names the
    // case that failed.
    for (const char* broken : {"not json", "", R"({"cv":"x","quantity":5})"}) {
        report(broken);
        EXPECT_FALSE(busy()) << broken;
    }
    kit().dispatchEventWith(AdAnalytics::CLIENT_REWARD, false,
                            ExtensionStatus{"someOtherCode", event});
    EXPECT_FALSE(busy());
    EXPECT_FALSE(game::Main::isWindowOpen());
    EXPECT_EQ(serverCubes(), 15);
}

TEST_F(OfferWallScene, AReportWhileAPopupIsUpPaysWithoutAnAlert) {
    comeBack();
    ASSERT_TRUE(tapOn(main()->topBar.freeBtn.get()));
    ASSERT_TRUE(harness().tap("offerWallTestReward"));
    // The alert goes up before the wall closes, so the payment arrives while a popup is open. The
    // cubes are still credited, and "news" must not be replaced.
    main()->dialogs.alert("news");
    kit().closeOfferWall();
    ASSERT_TRUE(settled());
    EXPECT_EQ(serverCubes(), 15);
    EXPECT_EQ(main()->topBar.cubeNumText->text(), "15");
    EXPECT_EQ(main()->dialogs.alertText->text(), "news");
}

}  // namespace
}  // namespace scene
