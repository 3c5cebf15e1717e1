// From the title screen to home: a new player and a returning one land on the home screen with
// the bars, the one-second tick and the bar buttons' router, built from the server's state.
#include "game/Root.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/state/PlayerState.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;

class HomeArrivalScene : public GameScene {
protected:
    void signUpToHome() {
        launch("ja");
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        ASSERT_TRUE(signUp("arrival1", "secret1", "Brookworks", "Dana"));
        ASSERT_TRUE(runUntilHome());
    }
    // Seconds of game time, frame by frame, so timers fire as they would.
    void play(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) harness().advance(0.25);
    }
};

TEST_F(HomeArrivalScene, NewPlayerLandsOnHomeWithTheBarsTheTickAndTheRouter) {
    signUpToHome();
    Main& m = *main();
    EXPECT_TRUE(m.isGamerSignUp());
    EXPECT_EQ(harness().find("touchthescreen"), nullptr);
    EXPECT_EQ(m.windowRouter.current(), game::screens::HOME_WINDOW);
    EXPECT_EQ(m.topBar.companyNameText->text(), "Brookworks");
    EXPECT_NE(m.home->bottomBar->stage(), nullptr);
    EXPECT_EQ(m.tower.currentMaxFloorNum, 1);
    EXPECT_EQ(m.home->homeTower->floorYelloBtnArray.size(), 2u);
    // The new player's first applicant waits in the lobby's keep.
    EXPECT_EQ(m.applicants.keepApplicantIdArray, std::vector<std::string>{"1002"});

    // The mail checks of the load have taken the server's clock.
    ASSERT_TRUE(allAnswered());
    const int64_t clock = game::Session::timeStampFromServer;
    play(5);
    EXPECT_EQ(game::Session::timeStampFromServer, clock + 5);

    struct Route {
        const char* button;
        int32_t window;
    };
    for (const Route r : {Route{"bankBtn", game::screens::BANK_WINDOW},
                          Route{"stockBtn", game::screens::STOCK_WINDOW},
                          Route{"homeBtn", game::screens::HOME_WINDOW}}) {
        ASSERT_TRUE(harness().tap(r.button)) << r.button;
        EXPECT_EQ(m.windowRouter.current(), r.window) << r.button;
        // The market loads its list before it takes touches again.
        ASSERT_TRUE(runUntil([&] { return !busy(); })) << r.button;
    }
    EXPECT_NE(harness().find("mainContainer"), nullptr);
}

TEST_F(HomeArrivalScene, ReturningPlayerSignsInToTheSameState) {
    ASSERT_TRUE(returningPlayer("ja", [](server::Database& db, int64_t account) {
        db.prepare("UPDATE accounts SET money = 777000, cube = 12, exp = 5000 WHERE idx = ?1")
            .bind(1, account)
            .run();
        db.prepare("INSERT INTO floors VALUES (?1, 2, 1, -1)").bind(1, account).run();
        db.prepare("INSERT INTO staff VALUES (?1, 1, 1002, 40, 2, 1, 0, 10)")
            .bind(1, account)
            .run();
    }));
    Main& m = *main();
    EXPECT_FALSE(m.isGamerSignUp());
    EXPECT_EQ(m.windowRouter.current(), game::screens::HOME_WINDOW);
    EXPECT_EQ(m.topBar.companyNameText->text(), "Brookworks");
    EXPECT_EQ(m.topBar.moneyNumText->text(), "777,000");
    EXPECT_EQ(m.topBar.cubeNumText->text(), "12");
    EXPECT_EQ(m.player->money, "777000");
    EXPECT_EQ(m.tower.currentMaxFloorNum, 2);
    ASSERT_GE(m.roster.slots.size(), 2u);
    EXPECT_EQ(m.roster.slots[1].staffId, "1002");
    EXPECT_EQ(m.roster.slots[1].staffFloor, "2");
    // The applicant kept at sign-up still waits, and no second one joins him.
    EXPECT_EQ(m.applicants.keepApplicantIdArray, std::vector<std::string>{"1002"});
    EXPECT_FALSE(busy());
}

TEST_F(HomeArrivalScene, TheTopBarTakesTheServersSharePriceEveryThreeMinutes) {
    ASSERT_TRUE(returningPlayer("ja", [](server::Database& db, int64_t account) {
        db.prepare("UPDATE accounts SET stock_price = 2300 WHERE idx = ?1").bind(1, account).run();
    }));
    EXPECT_EQ(main()->topBar.companyStockText->text(), "2,300");
    server::Database((dataFolder_ / "server.db").string())
        .prepare("UPDATE accounts SET stock_price = 4100")
        .run();
    play(181);
    ASSERT_TRUE(runUntil([this] { return main()->topBar.companyStockText->text() == "4,100"; }));
    EXPECT_EQ(main()->player->stockPrice, "4100");
}

TEST_F(HomeArrivalScene, ALoanOverdueAtTheLoadIsReportedAndMarkedOver) {
    ASSERT_TRUE(returningPlayer("ja", [](server::Database& db, int64_t account) {
        db.prepare(
              "INSERT INTO bank_products (account, kind, level, start_time, complete) VALUES (?1, "
              "1, 1, 1000, 0)")
            .bind(1, account)
            .run();
    }));
    ASSERT_TRUE(runUntil([this] { return main()->player->bankLoanComplete == 1; }));
    EXPECT_FALSE(busy());
    EXPECT_EQ(main()->player->bankLoanStartTime, 1000);
}

TEST_F(HomeArrivalScene, ARefusedReportLeavesTheProductRunning) {
    // Started at the clock's far end, so no term has passed.
    ASSERT_TRUE(returningPlayer("ja", [](server::Database& db, int64_t account) {
        db.prepare(
              "INSERT INTO bank_products (account, kind, level, start_time, complete) VALUES (?1, "
              "2, 1, 4102444800, 0)")
            .bind(1, account)
            .run();
    }));
    main()->bankDesk->bankProductComplete(2);
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(main()->player->bankDepositComplete, 0);
}

TEST_F(HomeArrivalScene, BackgroundExitWaitsWhileTheBlockLayerIsUp) {
    signUpToHome();
    Main& m = *main();
    m.deviceHomeBtnIsClicked = true;
    game::Root::toggleBlockLayer(true);
    play(200);
    EXPECT_GT(m.backgroundAppCount, 180);
    EXPECT_FALSE(game::Root::app->exitRequested());
    game::Root::toggleBlockLayer(false);
    play(1);
    EXPECT_TRUE(game::Root::app->exitRequested());
}

}  // namespace
}  // namespace scene
