// The offer wall's reward is acknowledged to the kit only once the server has paid it, now or
// before; a refusal or a lost answer leaves it with the kit for the next time the wall closes.
#include "game/screens/RewardedAds.hpp"
#include "platform/ext/AdAnalytics.hpp"
#include "tests/unit/game/main/MainScene.hpp"

namespace {

using platform::ext::AdAnalytics;
using platform::ext::ExtensionStatus;

class OfferWall : public mainscene::MainScene<> {
protected:
    OfferWall() {
        game::Root::adAnalyticsKit = &kit_;
        kit_.setUserId("pseudonym");
        signIn();
        for (auto* figure : {&main_->topBar.cubeNumText, &main_->dialogs.alertText})
            *figure = platform::core::makeRef<platform::display::TextField>(100, 20);
        // The game hears the kit as its construction set it up to.
        kit_.addEventListener(AdAnalytics::CLIENT_REWARD, [this](platform::display::Event& e) {
            main_->rewardedAds->OnClientRewardEventCallback(e.dataOr<ExtensionStatus>({}));
        });
    }
    ~OfferWall() override { game::Root::adAnalyticsKit = nullptr; }
    // The kit's pending reward, reported to the game as the kit reports it.
    void reportPending() {
        ASSERT_EQ(kit_.pendingRewards(), 1u);
        kit_.requestPendingRewards();
    }

    AdAnalytics kit_{scene_.stage(), scene_.harness.clock()};
};

TEST_F(OfferWall, OnlyAPaymentOrAnEarlierOneAcknowledgesTheReward) {
    kit_.earnTestReward();
    struct Case {
        const char* answer;  // empty: the request fails
        bool acknowledged;
        const char* cubes;
    };
    for (const Case c : {Case{"", false, ""}, Case{"success=2", false, ""},
                         Case{"success=1&gamerCube=25", true, "25"}}) {
        SCOPED_TRACE(c.answer);
        reportPending();
        EXPECT_EQ(lastOperation(), "check_rtid_and_give_cube");
        EXPECT_EQ(lastField("cube_num"), "5");
        EXPECT_EQ(main_->rewardedAds->cubeRewardNum, 5);
        EXPECT_TRUE(busy());
        if (*c.answer)
            answerLast(c.answer);
        else
            transport_.fail(transport_.sent.size() - 1, "connection reset");
        EXPECT_FALSE(busy());
        EXPECT_EQ(kit_.pendingRewards(), c.acknowledged ? 0u : 1u);
        EXPECT_EQ(main_->topBar.cubeNumText->text(), c.cubes);
        main_->dialogs.removeAlert();
    }
    EXPECT_EQ(main_->rewardedAds->cubeRewardNum, 0);

    // Paid before, on another device's claim: acknowledged too, and nothing is credited.
    kit_.earnTestReward();
    reportPending();
    answerLast("success=3");
    EXPECT_EQ(kit_.pendingRewards(), 0u);
    EXPECT_EQ(main_->topBar.cubeNumText->text(), "25");
    EXPECT_EQ(main_->dialogs.alertText->text(), game::Root::SYS_TXT["ERR_EVENT_2"]);
}

}  // namespace
