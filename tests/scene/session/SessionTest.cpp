// The session's edges, end to end: the more-menu and its settings, logout with everything that
// was up, another account after it, the background and a rewarded video.
#include <deque>
#include <filesystem>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/VideoRewards.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/runtime/Random.hpp"
#include "server/Database.hpp"
#include "server/Form.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::LocalSaveData;
using game::Main;
using game::Root;

class SessionScene : public GameScene {
protected:
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
    // Seconds of game time, frame by frame, so timers fire as they would.
    void play(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) harness().advance(0.25);
    }
    // The more tab, tapped where the finger lands on its left side.
    bool tapMoreTab() {
        auto hit = harness().tap(platform::display::Point{530, 996});
        return hit && hit.get() == main()->home->bottomBar->gridBtn.get();
    }
    bool runUntilFreshTitle() {
        return runUntil([this] { return harness().find("touchthescreen") && !busy(); });
    }
    int titleScreens() {
        int count = 0;
        for (const auto& child : main()->children())
            if (dynamic_cast<game::IntroScreen*>(child.get())) ++count;
        return count;
    }
    bool signIn(const std::string& id, const std::string& password) {
        if (!harness().tap("loginBtn")) return false;
        typeInto("gamerIdTextBox", id);
        typeInto("gamerPasswordTextBox", password);
        return harness().tap("loginBtn2") && runUntil([this] { return !busy(); });
    }
    // Another device signs in: this one's session key is stale from now on.
    void signInElsewhere(const std::string& id, const std::string& password) {
        server::Form elsewhere;
        elsewhere.set("gamer_id", id);
        elsewhere.set("passwd", password);
        elsewhere.set("location", "ko");
        ASSERT_TRUE(localServer().game().handle("signin_complete", elsewhere));
    }
    // The title screen and nothing of the session beside it.
    void expectOnlyTheTitleScreen() {
        EXPECT_EQ(titleScreens(), 1);
        EXPECT_EQ(main()->numChildren(), 1);
        EXPECT_FALSE(Main::isWindowOpen());
        EXPECT_EQ(harness().find("webView"), nullptr);
        EXPECT_EQ(harness().find("alertQuestion"), nullptr);
        EXPECT_FALSE(main()->webPageHost.isCafeWebViewOpen());
        EXPECT_EQ(game::Session::isTutorialOn, 0);
        EXPECT_FALSE(game::Session::userData);
        EXPECT_FALSE(LocalSaveData::gamerId());
        EXPECT_FALSE(Root::toggleBlockLayer());
        EXPECT_FALSE(busy());
    }
};

TEST_F(SessionScene, TheMoreMenuAndItsSettingsPage) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database&, int64_t) {}));
    ASSERT_TRUE(tapMoreTab());
    EXPECT_EQ(main()->windowRouter.current(), game::screens::GRID_WINDOW);
    screenshot("session_more_menu_ko.png");
    ASSERT_TRUE(harness().tap("settingBtn"));
    EXPECT_TRUE(showsText(Root::SYS_TXT["GAME_ID_EQ"] + "returner1"));
    ASSERT_TRUE(harness().tap("checkBtnForBgm"));
    screenshot("session_settings_ko.png");
    EXPECT_FALSE(main()->settings.isBgmOn);
    ASSERT_TRUE(main()->sounds.bgmSoundChannel);
    EXPECT_TRUE(main()->sounds.bgmSoundChannel->playing());
    EXPECT_EQ(main()->sounds.bgmSoundChannel->volume(), 0);
    // Kept on the device: the next start hears it off.
    relaunch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(runUntilHome());
    EXPECT_FALSE(main()->settings.isBgmOn);
}

TEST_F(SessionScene, LogoutWithADialogAndTheWebViewUpLeavesOneCleanTitleScreen) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(signUp("first1", "secret1", "Firstworks", "Han"));
    ASSERT_TRUE(runUntilHome());
    // A first session logs out from the settings page, as a player does.
    ASSERT_TRUE(tapMoreTab());
    ASSERT_TRUE(harness().tap("settingBtn"));
    ASSERT_TRUE(harness().tap("logoutBtn"));
    ASSERT_TRUE(runUntilFreshTitle());
    expectOnlyTheTitleScreen();
    const long liveAfterFirst = platform::core::RefCounted::liveCount();

    // A second account comes in clean, opens the menu, a question and the web view, and is
    // then signed in elsewhere: its next answer logs it out.
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(signUp("second1", "secret2", "Secondworks", "Yun"));
    ASSERT_TRUE(runUntilHome());
    EXPECT_EQ(main()->topBar.companyNameText->text(), "Secondworks");
    EXPECT_EQ(main()->countBackBtnPressed, 1);
    EXPECT_EQ(main()->questBook.readOtherQuestArray, std::vector<int32_t>(100, 0));
    ASSERT_TRUE(tapMoreTab());
    ASSERT_TRUE(harness().tap("settingBtn"));
    ASSERT_TRUE(tapMoreTab());
    ASSERT_TRUE(harness().tap("tutorBtn"));
    ASSERT_NE(harness().find("webView"), nullptr);
    main()->alertQuestion("?", 60, 1000);
    main()->dialogs.alert("news");
    signInElsewhere("second1", "secret2");
    main()->loadByBackground();
    ASSERT_TRUE(runUntilFreshTitle());
    expectOnlyTheTitleScreen();
    EXPECT_EQ(platform::core::RefCounted::liveCount(), liveAfterFirst);

    // The first account signs in again on the same device.
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(signIn("first1", "secret1"));
    ASSERT_TRUE(runUntilHome());
    EXPECT_EQ(main()->topBar.companyNameText->text(), "Firstworks");
    EXPECT_FALSE(Main::isWindowOpen());
}

TEST_F(SessionScene, TwoLogoutsCloseTogetherBringOneTitleScreen) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(signUp("twice1", "secret1", "Twiceworks", "Ko"));
    ASSERT_TRUE(runUntilHome());
    // Two answers that say the account is in use elsewhere, one right after the other.
    main()->logOut();
    main()->logOut();
    ASSERT_TRUE(runUntilFreshTitle());
    play(2);
    expectOnlyTheTitleScreen();
}

TEST_F(SessionScene, TheBackgroundReloadsTheClockAndTheSharePriceAndQuitsAfterLong) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
        db.prepare("UPDATE accounts SET money = 424242, stock_price = 300 WHERE idx = ?1")
            .bind(1, account)
            .run();
    }));
    auto& app = game_->app();
    // The load's salary report and mailbox check have their answers.
    ASSERT_TRUE(runUntil([] { return game::Root::netManager->pendingRequestCount() == 0; }));
    // The server moves the share price while the player is away.
    {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("UPDATE accounts SET money = 1, stock_price = 310 WHERE gamer_id = 'returner1'")
            .run();
    }
    main()->sounds.bgmSoundChannel->setVolume(0.5);
    app.simulateDeactivate();
    play(100);
    EXPECT_FALSE(app.exitRequested());
    const int64_t awayClock = game::Session::timeStampFromServer;
    app.simulateActivate();
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_NE(game::Session::timeStampFromServer, awayClock);
    EXPECT_EQ(main()->player->stockPrice, "310");
    EXPECT_EQ(main()->player->money, "424242");
    EXPECT_TRUE(main()->sounds.bgmSoundChannel->playing());

    // Away for longer than 180 ticks, under the block layer: the app stays.
    Root::toggleBlockLayer(true);
    app.simulateDeactivate();
    play(190);
    EXPECT_FALSE(app.exitRequested());
    Root::toggleBlockLayer(false);
    app.simulateActivate();
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    // Without it, the first tick past 180 quits.
    app.simulateDeactivate();
    play(180);
    EXPECT_FALSE(app.exitRequested());
    play(2);
    EXPECT_TRUE(app.exitRequested());
}

TEST_F(SessionScene, ACompletedVideoPaysOnce) {
    constexpr int64_t kNow = 1'800'000'000;
    useServerClock(kNow);
    // A gift box showed up ten seconds ago, and the server's roll gives a cube.
    int64_t seed = 0;
    while (!game::VideoRewards::giftBoxAppears(seed, kNow - 10)) ++seed;
    ASSERT_TRUE(returningPlayer("ko", [seed](server::Database& db, int64_t account) {
        db.prepare("UPDATE accounts SET cube = 10 WHERE idx = ?1").bind(1, account).run();
        db.prepare("UPDATE video_cycles SET gift_seed = ?1 WHERE account = ?2")
            .bind(1, seed)
            .bind(2, account)
            .run();
    }));
    localServer().game().setRandom(
        std::make_unique<platform::runtime::SequenceRandom>(std::vector{0.95, 0.5}));
    ASSERT_TRUE(main()->rewardedAds->isRewardedVideoReady());
    main()->rewardedAds->placementAD = "gift";
    main()->rewardedAds->rewardedVideo->show("rewardedVideoZone");
    play(6);
    ASSERT_TRUE(runUntil([this] { return !busy() && Main::isWindowOpen(); }));
    EXPECT_EQ(main()->player->cube, "11");
    EXPECT_EQ(main()->topBar.cubeNumText->text(), "11");
    ASSERT_TRUE(main()->dialogs.alertText);
    EXPECT_EQ(main()->dialogs.alertText->text(),
              Root::SYS_TXT["CUBE"] + " 1 " + Root::SYS_TXT["GET_REWARD"] + "!");
    // The completion heard twice pays nothing more.
    main()->rewardedAds->rewardedVideo->dispatchEventWith(
        platform::ext::RewardedVideo::VIDEO_COMPLETED);
    play(1);
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    server::Database db((dataFolder_ / "server.db").string());
    auto cube = db.prepare("SELECT cube FROM accounts WHERE gamer_id = 'returner1'");
    ASSERT_TRUE(cube.step());
    EXPECT_EQ(cube.integer(0), 11);
}

// A relaunch in the same program starts as a new process would: nothing the last run shared
// with its screens (the player, his vehicles, the free video's pause) is there before a load.
TEST_F(SessionScene, ARelaunchStartsWithNothingTheLastRunShared) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
        db.prepare("UPDATE video_cycles SET rest_start = 1700000000 WHERE account = ?1")
            .bind(1, account)
            .run();
    }));
    ASSERT_TRUE(game::Session::userData);
    ASSERT_TRUE(game::CacheSaveData::gamerData);
    relaunch("ko");
    ASSERT_TRUE(runUntilTitle());
    EXPECT_FALSE(game::Session::userData);
    EXPECT_FALSE(game::CacheSaveData::gamerData);
    EXPECT_TRUE(game::CacheSaveData::owned_vehicles.empty());
    EXPECT_FALSE(game::CacheSaveData::startTimeFreeAd);
}

}  // namespace
}  // namespace scene
