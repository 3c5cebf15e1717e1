// A rewarded video watched to its end: the claim of its placement, the server's grant, the
// figures and the message, and the free row's cycle as the device counts it.
#include <string>

#include "game/app/AppSettings.hpp"
#include "game/app/tables/PlayerLevels.hpp"
#include "game/screens/RewardedAds.hpp"
#include "tests/unit/game/main/MainScene.hpp"

namespace {

using game::LocalSaveData;
using game::Main;
using platform::core::makeRef;

class RewardedVideo : public mainscene::MainScene<> {
protected:
    RewardedVideo() {
        signIn();
        game::AppSettings::useLocalServer("http://127.0.0.1:1");
        main_->rewardedAds->setUpRewardedVideo();
        main_->player->gamerExp = std::to_string(game::PlayerLevels::startOf(10));
        for (auto* figure :
             {&main_->topBar.moneyNumText, &main_->topBar.fameNumText, &main_->topBar.cubeNumText})
            *figure = makeRef<platform::display::TextField>(100, 20, "--");
        game::Session::timeStampFromServer = 1'800'000'000;
    }

    // The video of `placement` played to its end and the moment after it.
    void watch(const std::string& placement) {
        main_->rewardedAds->placementAD = placement;
        ASSERT_TRUE(main_->rewardedAds->isRewardedVideoReady());
        main_->rewardedAds->rewardedVideo->show("rewardedVideoZone");
        scene_.harness.advance(6);
    }
    size_t requests(const std::string& operation) {
        size_t n = 0;
        for (const auto& sent : transport_.sent)
            if (sent.url.ends_with("/" + operation + ".php")) ++n;
        return n;
    }
    // The placement of the last reward request.
    std::string claimed() {
        for (auto it = transport_.sent.rbegin(); it != transport_.sent.rend(); ++it)
            if (it->url.ends_with("/get_reward_by_gift_box.php"))
                return it->form.value("placement").value_or("");
        return "";
    }
    void answerReward(const std::string& body) {
        for (size_t i = transport_.sent.size(); i-- > 0;)
            if (transport_.sent[i].url.ends_with("/get_reward_by_gift_box.php"))
                return transport_.answer(i, body);
    }
};

TEST_F(RewardedVideo, SetUpOncePerRun) {
    main_->rewardedAds->setUpRewardedVideo();
    const auto& calls = main_->rewardedAds->rewardedVideo->calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.starts_with("init("); }),
              1);
    EXPECT_TRUE(main_->rewardedAds->isRewardedVideoReady());
}

TEST_F(RewardedVideo, TheClaimNamesThePlacementAndTheGiftBoxGoesAtOnce) {
    for (const char* placement : {"gift", "shop"}) {
        main_->figures.isGiftBoxOn = true;
        main_->figures.giftBoxShowTimestamp = 99;
        watch(placement);
        EXPECT_EQ(claimed(), std::string(placement)) << placement;
        EXPECT_EQ(main_->figures.isGiftBoxOn, std::string(placement) == "shop") << placement;
        EXPECT_EQ(main_->rewardedAds->placementAD, "");
        answerReward("success=0");
    }
}

// The device counts the free row's videos; the end of the cycle's third starts the rest at
// once, whatever the server answers; a rest the server began later holds too.
TEST_F(RewardedVideo, TheFreeRowRestsAfterItsThirdVideoAndAfterTheServersLaterRest) {
    LocalSaveData::freeADcount(2);
    watch("shop");
    EXPECT_EQ(LocalSaveData::freeADcount(), 2) << "below the cycle's three";
    EXPECT_FALSE(game::CacheSaveData::startTimeFreeAd.has_value());
    answerReward("success=1&rewardType=cube&rewardAmount=2&gamerCube=12&freeAdStartTime=-1");
    EXPECT_EQ(main_->topBar.cubeNumText->text(), "12");

    LocalSaveData::freeADcount(3);
    watch("shop");
    EXPECT_EQ(LocalSaveData::freeADcount(), 0);
    EXPECT_EQ(game::CacheSaveData::startTimeFreeAd, 1'800'000'000);
    EXPECT_EQ(LocalSaveData::startTimeFreeAd(), 1'800'000'000);
    // The server, which paid fewer, has no rest: the device's stays.
    answerReward("success=0&freeAdCount=2&freeAdStartTime=-1");
    EXPECT_EQ(game::CacheSaveData::startTimeFreeAd, 1'800'000'000);
    // An earlier rest of the server's changes nothing; a later one is taken.
    LocalSaveData::freeADcount(1);
    watch("shop");
    answerReward("success=0&freeAdStartTime=1799990000");
    EXPECT_EQ(game::CacheSaveData::startTimeFreeAd, 1'800'000'000);
    EXPECT_EQ(LocalSaveData::freeADcount(), 1);
    watch("shop");
    answerReward("success=0&freeAdStartTime=1800000100");
    EXPECT_EQ(game::CacheSaveData::startTimeFreeAd, 1'800'000'100);
    EXPECT_EQ(LocalSaveData::freeADcount(), 0);
}

TEST_F(RewardedVideo, AGrantReachesTheRecordAndTheBarAndIsAnnouncedOnce) {
    watch("gift");
    ASSERT_EQ(claimed(), "gift");
    EXPECT_TRUE(busy());
    // The clock and the share price are reloaded after every video.
    EXPECT_EQ(requests("load"), 1u);
    answerReward("success=1&rewardType=money&rewardAmount=490&gamerMoney=12490");
    EXPECT_EQ(main_->player->money, "12490");
    EXPECT_EQ(main_->topBar.moneyNumText->text(), "12,490");
    EXPECT_TRUE(Main::isWindowOpen());
    EXPECT_EQ(main_->dialogs.alertText->text(),
              game::Root::SYS_TXT["MONEY"] + " 490 " + game::Root::SYS_TXT["GET_REWARD"] + "!");

    // The same completion heard again pays nothing more.
    main_->rewardedAds->rewardedVideo->dispatchEventWith(
        platform::ext::RewardedVideo::VIDEO_COMPLETED);
    scene_.harness.advance(1);
    EXPECT_EQ(requests("get_reward_by_gift_box"), 1u);
}

TEST_F(RewardedVideo, UnderAPopupTheRewardIsKeptSilentlyAndATicketShowsNowhere) {
    main_->dialogs.alert("news");
    watch("gift");
    answerReward("success=1&rewardType=ticket&rewardAmount=1&gamerTicket=4");
    EXPECT_EQ(main_->player->ticket, "4");
    for (const auto& figure :
         {main_->topBar.moneyNumText, main_->topBar.fameNumText, main_->topBar.cubeNumText})
        EXPECT_EQ(figure->text(), "--");
    EXPECT_EQ(main_->dialogs.alertText->text(), "news");
}

TEST_F(RewardedVideo, ARefusalOrAFailureGrantsNothing) {
    watch("gift");
    answerLast("success=1&serverTimeStamp=1800000050&stockPrice=1");
    answerReward("success=2&rewardType=cube&rewardAmount=1&gamerCube=999");
    EXPECT_NE(main_->player->cube, "999");
    EXPECT_FALSE(Main::isWindowOpen());

    watch("gift");
    for (size_t i = transport_.sent.size(); i-- > 0;)
        if (transport_.sent[i].url.ends_with("/get_reward_by_gift_box.php")) {
            transport_.fail(i, "connection refused");
            break;
        }
    answerLast("success=1&serverTimeStamp=1800000050&stockPrice=1");
    EXPECT_FALSE(busy());
    EXPECT_EQ(main_->topBar.cubeNumText->text(), "--");
}

}  // namespace
