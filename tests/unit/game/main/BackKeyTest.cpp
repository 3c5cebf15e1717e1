// The device's back key: what each press does from each window, and when it does nothing.
#include <functional>
#include <vector>

#include "game/screens/CampusDesk.hpp"
#include "game/screens/CompanyDetail.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/MoreMenu.hpp"
#include "game/screens/TradeShop.hpp"
#include "game/screens/WindowIds.hpp"
#include "tests/unit/game/main/MainScene.hpp"

namespace {

using platform::core::makeRef;

// Sets up the main scene so that a test can open a window, press back and read where the player
// ends up. The state that matters is the router's current window, countBackBtnPressed and the flag
// of the quit question.
class BackKey : public mainscene::MainScene<> {
protected:
    BackKey() {
        // The market's drawings, written down as they begin.
        main_->market->drawn = [this, bars = main_->market->drawn](int32_t tab, bool simulation) {
            // The drawing is noted first and then handed on to the callback that was set before,
            // kept in `bars`, so the market still draws as usual.
            stockDrawn.emplace_back(tab, simulation);
            bars(tab, simulation);
        };
        main_->roster.slotLimit = 100;
        main_->initArrays();
        main_->activateListeners();
    }
    std::vector<std::pair<int32_t, bool>> stockDrawn;
    // Asks for both the flag and a question on the stage, so neither a flag left behind nor a
    // question on another matter is enough.
    bool quitAsked() { return main_->isOpenAlertQuestionForQuitGame && shown("alertQuestion"); }
    bool shown(const char* name) { return scene_.harness.find(name) != nullptr; }
    // Window `id`, drawn.
    void enter(int32_t id) {
        // Setting the router does not draw anything here, so windows whose removal is checked are
        // also drawn by hand. Home and the bank fall to the default and are only made current.
        main_->windowRouter.setCurrent(id);
        switch (id) {
            case game::screens::OFFICE_CONTROL_WINDOW:
                main_->floorRoom->drawOfficeControlView(1);
                break;
            case game::screens::GRID_WINDOW:
                main_->moreMenu->drawGridWindow();
                break;
            case game::screens::TRADE_SHOP_WINDOW:
                // The shop is built with empty wiring and hung in by hand, both in campusDesk and
                // as a child of main_, so that the back key has something to remove.
                main_->campusDesk->tradeShop =
                    makeRef<game::screens::TradeShop>(main_->roster, main_->dialogs, main_->sounds,
                                                      0, 10, game::screens::TradeShop::Wiring{});
                main_->addChild(main_->campusDesk->tradeShop);
                break;
            default:
                break;
        }
    }
};

// After each press: the current window and whether the quit question is up.
struct Step {
    int32_t window;
    bool quitAsked;
};

TEST_F(BackKey, EachPressFromEachStart) {
    struct Case {
        const char* name;
        int32_t window;
        // 1 right after the home button, 0 after any other button.
        int32_t count;
        std::vector<Step> steps;
    };
    // At home the question needs a count of at least 1 before the press. From 0 the first press
    // only counts and the second asks. A press that leads home from another window counts too, so
    // the next one asks at once. The trade shop goes back by way of the market and therefore takes
    // three presses.
    const Case cases[] = {
        {"home after the home button",
         game::screens::HOME_WINDOW,
         1,
         {{game::screens::HOME_WINDOW, true}}},
        {"home after a button that stays home",
         game::screens::HOME_WINDOW,
         0,
         {{game::screens::HOME_WINDOW, false}, {game::screens::HOME_WINDOW, true}}},
        {"floor view",
         game::screens::OFFICE_CONTROL_WINDOW,
         0,
         {{game::screens::HOME_WINDOW, false}, {game::screens::HOME_WINDOW, true}}},
        {"more-menu",
         game::screens::GRID_WINDOW,
         0,
         {{game::screens::HOME_WINDOW, false}, {game::screens::HOME_WINDOW, true}}},
        {"trade shop",
         game::screens::TRADE_SHOP_WINDOW,
         0,
         {{game::screens::STOCK_WINDOW, false},
          {game::screens::HOME_WINDOW, false},
          {game::screens::HOME_WINDOW, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stockDrawn.clear();
        enter(c.window);
        // Set after enter(), so nothing that happens while the window is drawn can alter the count
        // the case starts from.
        main_->countBackBtnPressed = c.count;
        for (const Step& step : c.steps) {
            EXPECT_TRUE(scene_.harness.pressBack());
            EXPECT_EQ(main_->windowRouter.current(), step.window);
            EXPECT_EQ(quitAsked(), step.quitAsked);
        }
        // The window that was open is gone, and home stands in its place.
        EXPECT_EQ(main_->floorRoom->floorView, nullptr);
        EXPECT_EQ(main_->moreMenu->gridWindow, nullptr);
        EXPECT_EQ(main_->campusDesk->tradeShop, nullptr);
        // A case that starts at home never leaves it, so no redraw of the tower is expected there.
        if (c.window != game::screens::HOME_WINDOW) {
            EXPECT_NE(main_->home->homeTower, nullptr);
        }
        if (c.window == game::screens::TRADE_SHOP_WINDOW) {
            // Going back from the shop draws the market exactly once, on tab 0 with the simulation
            // flag set. The list was cleared at the start of the case, so this drawing belongs to
            // it.
            EXPECT_EQ(stockDrawn, (std::vector<std::pair<int32_t, bool>>{{0, true}}));
        }
        scene_.harness.pressBack();  // declines the question for the next case
    }
}

TEST_F(BackKey, TheQuitQuestionClosesOnBackAndQuitsOnYes) {
    struct Case {
        int32_t window;
        int32_t countAfter;
    };
    for (const Case c :
         {Case{game::screens::HOME_WINDOW, 1}, Case{game::screens::BANK_WINDOW, 0}}) {
        main_->windowRouter.setCurrent(c.window);
        // A count of 5 is past the threshold, so one press asks, even from the bank window.
        main_->countBackBtnPressed = 5;
        EXPECT_TRUE(scene_.harness.pressBack());
        ASSERT_TRUE(quitAsked());
        // Declined by the key: the app stays, the next press counts anew.
        EXPECT_TRUE(scene_.harness.pressBack());
        EXPECT_FALSE(shown("alertQuestion"));
        EXPECT_FALSE(main_->isOpenAlertQuestionForQuitGame);
        // Declining at home leaves 1, from which the next press asks again straight away. In the
        // bank window the count falls to 0.
        EXPECT_EQ(main_->countBackBtnPressed, c.countAfter);
        EXPECT_FALSE(app_.exitRequested());
    }
    // The same path once more, this time answered with yes, which is the answer that requests the
    // exit.
    main_->countBackBtnPressed = 1;
    main_->windowRouter.setCurrent(game::screens::HOME_WINDOW);
    scene_.harness.pressBack();
    ASSERT_TRUE(scene_.harness.tap("yesBtn"));
    EXPECT_TRUE(app_.exitRequested());
}

TEST_F(BackKey, WaitsWhileSomethingElseHasThePlayer) {
    struct Case {
        const char* name;
        std::function<void()> up;
    };
    // Each `up` puts one thing in front of the player. A failed ASSERT_TRUE inside the lambda
    // leaves only the lambda, so the presses after it would still run.
    const Case cases[] = {
        {"busy indicator", [&] { indicator_->setVisible(true); }},
        {"modal popup", [&] { main_->dialogs.alert("news"); }},
        {"share detail",
         [&] {
             game::StockColumns columns;
             columns.uid = {"rival1"};
             main_->market->companyDetail->open(game::screens::StockWindow::MARKET_TAB, columns,
                                                "rival1");
             ASSERT_TRUE(main_->market->companyDetail->isOpen());
         }},
        {"web view", [&] { main_->webPageHost.showWebVeiw("https://example.org/notice"); }},
        {"tutorial", [&] { game::Session::isTutorialOn = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The more-menu is a telling start: with nothing in front, a single press would close it
        // and go home, so any press that gets through shows.
        enter(game::screens::GRID_WINDOW);
        main_->countBackBtnPressed = 0;
        c.up();
        // The platform never closes the app for it, but the game does nothing either.
        EXPECT_TRUE(scene_.harness.pressBack());
        // The second press shows that the first was not quietly counted.
        EXPECT_TRUE(scene_.harness.pressBack());
        EXPECT_EQ(main_->windowRouter.current(), game::screens::GRID_WINDOW);
        EXPECT_NE(main_->moreMenu->gridWindow, nullptr);
        EXPECT_EQ(main_->countBackBtnPressed, 0);
        EXPECT_FALSE(main_->isOpenAlertQuestionForQuitGame);
        // All five are taken down whichever one was up, so a case needs no clean-up of its own.
        // The tutorial flag is static and would otherwise reach later tests.
        indicator_->hideAll();
        main_->dialogs.removeAlert();
        main_->market->closeDetailStockInfo();
        main_->webPageHost.closeWebView();
        game::Session::isTutorialOn = 0;
        main_->moreMenu->removeGridWindow();
    }
}

}  // namespace
