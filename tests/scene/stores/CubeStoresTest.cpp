// The cube stores and rewarded videos end to end, with the local server on the game's clock:
// money bought at each row's price, the chip store's limit, the free video row's cycle kept by
// the server across a logout, a video that never reports, and the gift box.
#include <filesystem>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/StoreOffers.hpp"
#include "game/app/tables/VideoRewards.hpp"
#include "game/screens/CubeStore.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/Stores.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/CountdownText.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/SoundChannel.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;
using game::NumberFormat;
using game::Root;
using game::StoreOffers;
using game::VideoRewards;

constexpr int64_t kServerStart = 1'800'000'000;

class StoreScene : public GameScene {
protected:
    StoreScene() { useServerClock(kServerStart); }

    // A returning player with `cubes`; `giftSeed` replaces the account's gift-box seed.
    void homeWith(int64_t cubes, const std::string& language = "ko",
                  std::optional<int64_t> giftSeed = std::nullopt) {
        ASSERT_TRUE(returningPlayer(language, [=](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET cube = ?1 WHERE idx = ?2")
                .bind(1, cubes)
                .bind(2, account)
                .run();
            if (giftSeed)
                db.prepare("UPDATE video_cycles SET gift_seed = ?1 WHERE account = ?2")
                    .bind(1, *giftSeed)
                    .bind(2, account)
                    .run();
        }));
        if (!clockHooked_)
            harness().onFrame([this](double seconds) { serverClock().advance(seconds); });
        clockHooked_ = true;
    }
    // The server's trading event of the Korean edition, open for another hour.
    void openTradingEvent() {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("INSERT OR REPLACE INTO trading_events VALUES ('ko', '12/20 - 12/27', ?1)")
            .bind(1, game::Session::timeStampFromServer + 3600)
            .run();
        main()->topBar.simulationTopBar->setVisible(true);
        main()->tradingEvent.simulationEventClosingTime3 =
            game::Session::timeStampFromServer + 3600;
    }
    void play(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) harness().advance(0.25);
    }
    // Time passes on both clocks at once, then a few seconds tick one by one.
    void pass(int64_t seconds) {
        ASSERT_TRUE(allAnswered());
        serverClock().advance(static_cast<double>(seconds - 3));
        game::Session::timeStampFromServer += seconds - 3;
        play(3);
    }
    bool settled() {
        return runUntil([this] { return !busy(); });
    }
    int64_t serverCubes() {
        return serverValue("SELECT cube FROM accounts WHERE gamer_id = 'returner1'");
    }
    // Taps the centre of `target`, which must be what the finger lands on.
    bool tapOn(platform::display::DisplayObject* target) {
        if (!target) return false;
        const auto b = target->bounds(&harness().stage());
        auto hit = harness().tap(platform::display::Point{b.x + b.width / 2, b.y + b.height / 2});
        return hit && (hit.get() == target || target->isAncestorOf(*hit));
    }
    // Buys row `row` of the open store, scrolled into view.
    bool buyRow(size_t row) {
        game::StoreWindow* store =
            main()->stores->cubeStore ? main()->stores->cubeStore->window().get() : nullptr;
        if (!store) return false;
        store->list()->setVerticalScrollPosition(
            std::min(static_cast<double>(row) * 106, store->list()->maxVerticalScrollPosition()));
        harness().frame();
        return tapOn(store->rowButton(row).get()) && settled();
    }
    // The newest alert of the main object; empty while none is up.
    std::string mainAlert() {
        return main()->dialogs.alertText ? main()->dialogs.alertText->text() : "";
    }
    bool closeAlert() { return harness().tap("closeBtnOnAlert") && settled(); }
    // The cube store's video row, watched to its reward.
    bool watchStoreVideo() {
        if (!harness().tap("moreBtn2") || !main()->stores->cubeStore) return false;
        if (!tapOn(main()->stores->cubeStore->window()->rowButton(0).get())) return false;
        play(VideoRewards::SHOP_VIDEOS_PER_CYCLE + 5);
        return settled();
    }
    std::string rewardLine(const std::string& label, const std::string& amount) {
        return Root::SYS_TXT[label] + " " + amount + " " + Root::SYS_TXT["GET_REWARD"] + "!";
    }

    void screenshots(const std::string& language);

    bool clockHooked_ = false;
};

TEST_F(StoreScene, EachMoneyRowBuysItsAmountForItsPrice) {
    // Enough for every row once, and then too few for the dearest.
    homeWith(9'185 + 4'999);
    Main& m = *main();
    int64_t money = std::stoll(*m.player->money);
    int64_t cubes = 9'185 + 4'999;
    const auto offers = StoreOffers::money();
    for (size_t row = 0; row < offers.size(); ++row) {
        ASSERT_TRUE(harness().tap("moreBtn")) << row;
        ASSERT_TRUE(m.stores->cubeStore);
        EXPECT_FALSE(m.home->homeTower->visible()) << "the tower hides under the store";
        ASSERT_TRUE(buyRow(row)) << row;
        money += offers[row].amount;
        cubes -= offers[row].cubes;
        EXPECT_FALSE(m.stores->cubeStore) << "a buy closes the store";
        EXPECT_TRUE(m.home->homeTower->visible());
        EXPECT_EQ(serverCubes(), cubes) << row;
        EXPECT_EQ(m.topBar.moneyNumText->text(), NumberFormat::style1(money)) << row;
        EXPECT_EQ(m.topBar.cubeNumText->text(), NumberFormat::style1(cubes)) << row;
        EXPECT_EQ(mainAlert(), Root::SYS_TXT["MONEY"] + " " +
                                   NumberFormat::style1(offers[row].amount) +
                                   Root::SYS_TXT["ALERT_GET"]);
        ASSERT_TRUE(closeAlert());
    }
    // Too few cubes: the server says so and nothing changes.
    ASSERT_TRUE(harness().tap("moreBtn"));
    ASSERT_TRUE(buyRow(offers.size() - 1));
    EXPECT_EQ(mainAlert(), Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
    EXPECT_EQ(serverCubes(), cubes);
}

TEST_F(StoreScene, TheChipStoreRefusesTheSixthBuyWithItsMessage) {
    homeWith(500);
    Main& m = *main();
    openTradingEvent();
    for (int buy = 1; buy <= StoreOffers::CHIP_BUYS_PER_EVENT; ++buy) {
        ASSERT_TRUE(harness().tap("chipMoreBtn")) << buy;
        ASSERT_TRUE(m.stores->cubeStore);
        EXPECT_EQ(m.stores->cubeStore->window()->infoText()->text(),
                  Root::SYS_TXT["STORE_AVAIL_BUY_NUM"] + std::to_string(buy - 1) + "/5");
        ASSERT_TRUE(buyRow(0));
        EXPECT_EQ(mainAlert(), Root::SYS_TXT["ALERT_CHIP"] + "1,000" + Root::SYS_TXT["ALERT_GET"]);
        ASSERT_TRUE(closeAlert());
    }
    EXPECT_EQ(m.topBar.chipNumText->text(), "5,000");
    const int64_t cubes = serverCubes();
    ASSERT_TRUE(harness().tap("chipMoreBtn"));
    ASSERT_TRUE(buyRow(2));
    EXPECT_EQ(mainAlert(), Root::SYS_TXT["ALERT_OVER_BUY_NUM"]);
    EXPECT_EQ(serverCubes(), cubes);
    EXPECT_EQ(m.topBar.chipNumText->text(), "5,000");
    EXPECT_EQ(m.tradingEvent.chipBuyCount, 5);

    // Once the event has closed, the gauge opens nothing.
    ASSERT_TRUE(closeAlert());
    m.tradingEvent.simulationEventClosingTime3 = game::Session::timeStampFromServer - 1;
    ASSERT_TRUE(harness().tap("chipMoreBtn"));
    EXPECT_FALSE(m.stores->cubeStore);
    EXPECT_EQ(mainAlert(), Root::SYS_TXT["ALERT_END_EVENT"]);
}

// The back key leaves a store up, just opened or opened again after a buy whose alert has
// closed: the modal flag holds while any modal is up, whichever closed before.
TEST_F(StoreScene, TheBackKeyLeavesAStoreUpBeforeAndAfterABuy) {
    homeWith(500);
    Main& m = *main();
    for (const char* store : {"moreBtn", "chipMoreBtn", "chipMoreBtn2"}) {
        // The event's gauges stand over the normal ones.
        if (std::string(store).starts_with("chip") && !m.topBar.simulationTopBar->visible())
            openTradingEvent();
        ASSERT_TRUE(harness().tap(store)) << store;
        harness().pressBack();
        ASSERT_TRUE(m.stores->cubeStore) << store << ": just opened";
        ASSERT_TRUE(buyRow(0)) << store;
        harness().pressBack();
        EXPECT_FALSE(mainAlert().empty()) << store << ": the buy's alert stays";
        ASSERT_TRUE(closeAlert()) << store;
        ASSERT_TRUE(harness().tap(store)) << store;
        harness().pressBack();
        EXPECT_TRUE(m.stores->cubeStore) << store << ": after a buy";
        EXPECT_TRUE(Main::isWindowOpen()) << store;
        ASSERT_TRUE(harness().tap("closeBtn")) << store;
        EXPECT_FALSE(Main::isWindowOpen()) << store;
    }
}

TEST_F(StoreScene, AfterTheServersEventClosedAStoreStillOpenSellsNothing) {
    homeWith(100);
    Main& m = *main();
    openTradingEvent();
    {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("UPDATE trading_events SET closing_time = ?1")
            .bind(1, game::Session::timeStampFromServer - 1)
            .run();
    }
    for (const char* store : {"chipMoreBtn", "chipMoreBtn2"}) {
        ASSERT_TRUE(harness().tap(store)) << store;
        ASSERT_TRUE(buyRow(0)) << store;
        EXPECT_FALSE(m.stores->cubeStore) << store;
        EXPECT_EQ(mainAlert(), "") << store;
        EXPECT_EQ(serverCubes(), 100) << store;
        EXPECT_EQ(m.topBar.cubeNumText->text(), "100") << store;
    }
    EXPECT_EQ(m.tradingEvent.chipBuyCount, 0);
}

TEST_F(StoreScene, TheTicketStoreCountsDownToTheNextFreeTicket) {
    homeWith(100);
    Main& m = *main();
    openTradingEvent();
    ASSERT_TRUE(harness().tap("chipMoreBtn2"));
    ASSERT_TRUE(m.stores->cubeStore);
    EXPECT_EQ(m.stores->cubeStore->window()->infoText()->text(), "--");
    m.tradingEvent.isUserInSimulation = true;
    m.tradingEvent.simulationTradeTicketChargedTime = game::Session::timeStampFromServer;
    play(1);
    EXPECT_EQ(m.stores->cubeStore->window()->infoText()->text(), "2m 58s");
    ASSERT_TRUE(buyRow(3));
    EXPECT_EQ(m.topBar.tradeTicketNumText->text(), "50/10") << "the count is not cut to ten";
    EXPECT_EQ(serverCubes(), 70);
}

TEST_F(StoreScene, TheStaffListHidesUnderTheStoreAndComesBack) {
    homeWith(10);
    Main& m = *main();
    ASSERT_TRUE(harness().tap("staffBtn"));
    ASSERT_EQ(m.windowRouter.current(), game::screens::STAFF_WINDOW);
    ASSERT_TRUE(harness().tap("moreBtn"));
    ASSERT_NE(m.staffOffice->staffWindow, nullptr);
    EXPECT_FALSE(m.staffOffice->staffWindow->visible());
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_TRUE(m.staffOffice->staffWindow->visible());
    EXPECT_FALSE(Main::isWindowOpen());
}

TEST_F(StoreScene, ThreeVideosPayThenTheRowRestsEvenAfterALogout) {
    homeWith(10);
    Main& m = *main();
    // The server's roll: one cube a video.
    localServer().game().setRandom(
        std::make_unique<platform::runtime::SequenceRandom>(std::vector{0.0}));
    for (int video = 1; video <= VideoRewards::SHOP_VIDEOS_PER_CYCLE; ++video) {
        ASSERT_TRUE(watchStoreVideo()) << video;
        EXPECT_EQ(mainAlert(), rewardLine("CUBE", "1")) << video;
        EXPECT_EQ(serverCubes(), 10 + video);
        EXPECT_EQ(m.topBar.cubeNumText->text(), std::to_string(10 + video));
        EXPECT_FALSE(Root::toggleBlockLayer());
        ASSERT_TRUE(closeAlert());
    }
    // The fourth waits: the row is dimmed, counts down and takes no tap.
    ASSERT_TRUE(harness().tap("moreBtn2"));
    ASSERT_TRUE(m.stores->cubeStore);
    const int64_t restStart = serverValue(
        "SELECT rest_start FROM video_cycles JOIN accounts ON account = idx "
        "WHERE gamer_id = 'returner1'");
    EXPECT_EQ(game::CacheSaveData::startTimeFreeAd, restStart);
    const auto left = [&] {
        return game::CountdownText::secondToHour(static_cast<int32_t>(
            VideoRewards::restLeft(restStart, game::Session::timeStampFromServer)));
    };
    EXPECT_LE(game::Session::timeStampFromServer - restStart, 5) << "the store opened right after";
    EXPECT_EQ(m.stores->cubeStore->window()->explainText(0)->text(), left());
    EXPECT_FALSE(tapOn(m.stores->cubeStore->window()->rowButton(0).get()));
    play(2);
    EXPECT_EQ(m.stores->cubeStore->window()->explainText(0)->text(), left());
    ASSERT_TRUE(harness().tap("closeBtn"));

    // A new sign-in on a cleared device still finds the rest: it is the server's.
    m.logOut();
    ASSERT_TRUE(runUntilTitle() && touchTitle());
    ASSERT_TRUE(harness().tap("loginBtn"));
    typeInto("gamerIdTextBox", "returner1");
    typeInto("gamerPasswordTextBox", "secret1");
    ASSERT_TRUE(harness().tap("loginBtn2"));
    ASSERT_TRUE(runUntilHome());
    ASSERT_TRUE(harness().tap("moreBtn2"));
    ASSERT_TRUE(main()->stores->cubeStore);
    EXPECT_FALSE(main()->stores->cubeStore->window()->rowButton(0)->touchable());
    ASSERT_TRUE(harness().tap("closeBtn"));
    // Even a forged claim is refused before the rest is over.
    EXPECT_EQ(serverCubes(), 13);

    // With the store up when the rest ends, the row frees itself within a second.
    pass(7200 - 20);
    ASSERT_TRUE(harness().tap("moreBtn2"));
    play(20);
    EXPECT_EQ(main()->stores->cubeStore->window()->explainText(0)->text(),
              Root::SYS_TXT["STORE_CUBE_EXPLAIN_FREE"]);
    ASSERT_TRUE(harness().tap("closeBtn"));
    ASSERT_TRUE(watchStoreVideo());
    EXPECT_EQ(serverCubes(), 14);
}

TEST_F(StoreScene, TheMusicAndTheKeyboardsPlayAgainAfterEveryVideoOnEveryPlatform) {
    homeWith(10);
    for (const bool ios : {false, true}) {
        SCOPED_TRACE(ios ? "ios" : "android");
        if (ios) {
            device_.ios = true;
            relaunch("ko");
            ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
            harness().onFrame([this](double seconds) { serverClock().advance(seconds); });
        }
        Main& m = *main();
        ASSERT_TRUE(m.sounds.bgmSoundChannel && m.sounds.bgmSoundChannel->playing());
        ASSERT_TRUE(watchStoreVideo());
        ASSERT_TRUE(m.sounds.bgmSoundChannel);
        EXPECT_TRUE(m.sounds.bgmSoundChannel->playing());
        ASSERT_TRUE(m.sounds.keyboardSoundChannel);
        EXPECT_TRUE(m.sounds.keyboardSoundChannel->playing());
    }
}

TEST_F(StoreScene, AVideoThatNeverReportsGivesTheScreenBackAfterItsTimeOut) {
    homeWith(10);
    Main& m = *main();
    m.rewardedAds->rewardedVideo->setSilent(true);
    ASSERT_TRUE(harness().tap("moreBtn2"));
    ASSERT_TRUE(tapOn(m.stores->cubeStore->window()->rowButton(0).get()));
    play(10);
    EXPECT_TRUE(busy());
    EXPECT_TRUE(Root::toggleBlockLayer());
    play(static_cast<double>(VideoRewards::LONGEST_VIDEO));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(Root::toggleBlockLayer());
    EXPECT_EQ(serverCubes(), 10);
    // The screen plays again: the store opens and the next video pays.
    m.rewardedAds->rewardedVideo->setSilent(false);
    ASSERT_TRUE(watchStoreVideo());
    EXPECT_GT(serverCubes(), 10);
    ASSERT_TRUE(closeAlert());

    // With no video to show, the store closes and says so; nothing is left up.
    m.rewardedAds->rewardedVideo->setAvailable(false);
    ASSERT_TRUE(harness().tap("moreBtn2"));
    ASSERT_TRUE(tapOn(m.stores->cubeStore->window()->rowButton(0).get()));
    EXPECT_FALSE(m.stores->cubeStore);
    EXPECT_EQ(mainAlert(), Root::SYS_TXT["NOT_READY_AD"]);
    EXPECT_FALSE(busy());
    EXPECT_FALSE(Root::toggleBlockLayer());
}

// The tap on the free row counts its video: one that never reports its end counts towards the
// three, so the row rests after the third tap's video, though the server paid two.
TEST_F(StoreScene, ATapCountsTheVideoEvenWhenItNeverReports) {
    homeWith(10);
    Main& m = *main();
    // The server's roll: one cube a video.
    localServer().game().setRandom(
        std::make_unique<platform::runtime::SequenceRandom>(std::vector{0.0}));
    m.rewardedAds->rewardedVideo->setSilent(true);
    ASSERT_TRUE(harness().tap("moreBtn2"));
    ASSERT_TRUE(tapOn(m.stores->cubeStore->window()->rowButton(0).get()));
    EXPECT_EQ(game::LocalSaveData::freeADcount(), 1) << "counted on the tap";
    play(static_cast<double>(VideoRewards::LONGEST_VIDEO) + 1);
    ASSERT_FALSE(busy());
    m.rewardedAds->rewardedVideo->setSilent(false);
    for (int video = 2; video <= VideoRewards::SHOP_VIDEOS_PER_CYCLE; ++video) {
        ASSERT_TRUE(watchStoreVideo()) << video;
        ASSERT_TRUE(closeAlert());
    }
    EXPECT_EQ(serverCubes(), 12) << "the server paid the two it saw";
    EXPECT_EQ(game::LocalSaveData::freeADcount(), 0);
    ASSERT_TRUE(harness().tap("moreBtn2"));
    ASSERT_TRUE(m.stores->cubeStore);
    EXPECT_FALSE(m.stores->cubeStore->window()->rowButton(0)->touchable()) << "the row rests";
    EXPECT_NE(m.stores->cubeStore->window()->explainText(0)->text(),
              Root::SYS_TXT["STORE_CUBE_EXPLAIN_FREE"]);
}

TEST_F(StoreScene, AVideoNoNetworkConfirmedPaysNothingAndGivesTheScreenBack) {
    homeWith(10);
    Main& m = *main();
    // As against another server than ours: nobody confirms the views.
    videoProvider_.reset();
    ASSERT_TRUE(watchStoreVideo());
    EXPECT_FALSE(Root::toggleBlockLayer());
    EXPECT_FALSE(Main::isWindowOpen()) << "no reward is announced";
    EXPECT_EQ(serverCubes(), 10);
    EXPECT_EQ(m.topBar.cubeNumText->text(), "10");
    EXPECT_TRUE(harness().tap("moreBtn")) << "the screen plays on";
}

TEST_F(StoreScene, AGiftBoxComesUnderTheSeededRollAndPaysOnceAfterItsVideo) {
    // The first box of this seed comes within a minute of the load.
    int64_t seed = 0;
    auto firstBox = [&seed] {
        for (int64_t t = kServerStart; t < kServerStart + 400; ++t)
            if (VideoRewards::giftBoxAppears(seed, t)) return t;
        return int64_t{0};
    };
    while (firstBox() < kServerStart + 60 || firstBox() > kServerStart + 120) ++seed;
    homeWith(10, "ko", seed);
    Main& m = *main();
    localServer().game().setRandom(
        std::make_unique<platform::runtime::SequenceRandom>(std::vector{0.95, 0.5}));
    ASSERT_FALSE(m.figures.isGiftBoxOn);
    ASSERT_TRUE(runUntil([&m] { return m.figures.isGiftBoxOn; }, 60 * 60 * 3));
    EXPECT_EQ(m.figures.giftBoxShowTimestamp, firstBox());
    m.home->homeTower->setVerticalScrollPosition(m.home->homeTower->maxVerticalScrollPosition());
    harness().frame();
    ASSERT_TRUE(harness().tap("giftBoxBtn"));
    EXPECT_TRUE(showsText(Root::SYS_TXT["AD_MOVIE_EXPLAIN"]));
    ASSERT_TRUE(harness().tap("yesBtn"));
    EXPECT_FALSE(harness().tap("giftBoxBtn")) << "the video covers the game";
    play(6);
    EXPECT_FALSE(m.figures.isGiftBoxOn);
    ASSERT_TRUE(settled());
    EXPECT_EQ(mainAlert(), rewardLine("CUBE", "1"));
    EXPECT_EQ(serverCubes(), 11);
}

TEST_F(StoreScene, YesOnAGiftBoxWithNoVideoSaysSoAndTheBoxStaysUsable) {
    homeWith(10);
    Main& m = *main();
    m.figures.isGiftBoxOn = true;
    m.figures.giftBoxShowTimestamp = game::Session::timeStampFromServer;
    m.home->removeMain();
    m.home->createMainAgain();
    m.home->homeTower->setVerticalScrollPosition(m.home->homeTower->maxVerticalScrollPosition());
    m.rewardedAds->rewardedVideo->setAvailable(false);
    harness().frame();
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(harness().tap("giftBoxBtn")) << tap;
        ASSERT_TRUE(harness().tap("yesBtn")) << tap;
        EXPECT_EQ(mainAlert(), Root::SYS_TXT["NOT_READY_AD"]) << tap;
        ASSERT_TRUE(closeAlert());
        EXPECT_FALSE(Main::isWindowOpen());
    }
    EXPECT_TRUE(m.figures.isGiftBoxOn);
}

// The stores and the gift box's question, drawn for a look: each picture shows the store's
// title, its first row with its amount, price and button, and its close button; the gift box
// on the tower; the question with its text and both answers.
void StoreScene::screenshots(const std::string& language) {
    const std::filesystem::path folder = std::filesystem::path(TB_BINARY_DIR) / "screens";
    std::filesystem::create_directories(folder);
    homeWith(100, language);
    Main& m = *main();
    m.tradingEvent.simulationEventClosingTime3 = game::Session::timeStampFromServer + 3600;
    for (const char* store : {"moreBtn", "moreBtn2", "chipMoreBtn", "chipMoreBtn2"}) {
        // The trading event's gauges stand over the normal ones.
        m.topBar.simulationTopBar->setVisible(std::string(store).starts_with("chip"));
        ASSERT_TRUE(harness().tap(store));
        play(1);
        const std::string png =
            (folder / ("store-" + std::string(store) + "-" + language + ".png")).string();
        EXPECT_TRUE(harness().screenshot(png));
        const char* rowButton = std::string(store) == "moreBtn2" ? "playMovieBtn" : "buyBtn";
        expectDrawn(
            png, {"storeTitle", "storeRow0", "storeAmount", "storePrice", rowButton, "closeBtn"});
        ASSERT_TRUE(harness().tap("closeBtn"));
    }
    m.topBar.simulationTopBar->setVisible(false);
    m.figures.isGiftBoxOn = true;
    m.figures.giftBoxShowTimestamp = game::Session::timeStampFromServer;
    m.home->removeMain();
    m.home->createMainAgain();
    m.home->homeTower->setVerticalScrollPosition(m.home->homeTower->maxVerticalScrollPosition());
    play(1);
    const std::string box = (folder / ("giftbox-" + language + ".png")).string();
    EXPECT_TRUE(harness().screenshot(box));
    expectDrawn(box, {"giftBoxBtn"});
    ASSERT_TRUE(harness().tap("giftBoxBtn"));
    play(1);
    const std::string question = (folder / ("giftbox-question-" + language + ".png")).string();
    EXPECT_TRUE(harness().screenshot(question));
    expectDrawn(question, {"dialogText", "noBtn", "yesBtn"});
    ASSERT_TRUE(harness().tap("noBtn"));
}

TEST_F(StoreScene, ScreenshotsKo) {
    screenshots("ko");
}

TEST_F(StoreScene, ScreenshotsJa) {
    screenshots("ja");
}

}  // namespace
}  // namespace scene
