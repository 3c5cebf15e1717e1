// The share market of a loaded player against the local server: the market list with a rival
// whose company name holds the lists' separators, the favourites and the holdings grouped by
// company, the cache within a price step, the refresh, the tick's redraw and the trading
// event's own market.
#include <filesystem>
#include <string>
#include <vector>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/RankingWindow.hpp"
#include "game/screens/StockSale.hpp"
#include "game/screens/StockWindow.hpp"
#include "game/screens/TradingEventEntry.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/ranking/RankingList.hpp"
#include "game/view/stock/StockList.hpp"
#include "game/view/stock/StockListItemRenderer.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;
using game::StockListItem;

constexpr const char* kRivalId = "3fa1c09be2d4478a9c6b0e51d7f2a836";
constexpr const char* kRivalName = "별빛/상사&주=식";
constexpr const char* kRivalNameJa = "みなと/商事&株=式";
// A house company of the Korean market.
constexpr const char* kHouseId = "a83e1b7d09c24f56b1e0d9a27c4f6e38";

class StockWindowScene : public GameScene {
protected:
    // A returning player beside a rival company, with two purchases of the rival and one of a
    // house company between them, and the rival among the favourites; on both boards but
    // the event's holding is one purchase only.
    void marketPlayer(const std::string& language = "ko") {
        const std::string houseId =
            language == "ja" ? "4b8f0d6e2a9c15b73f8e0a2d4c6b9e15" : kHouseId;
        ASSERT_TRUE(returningPlayer(language, [&](server::Database& db, int64_t account) {
            db.prepare(
                  "INSERT INTO accounts (edition, gamer_id, password_hash, session_key, "
                  "public_id, company_name, ceo_name, app_type, created_at, exp, money, cube, "
                  "fame, ticket, stock_price) VALUES (?1, 'rival1', 'x', 1, ?2, ?3, 'Rae', 0, 0, "
                  "5000, 0, 0, 0, 0, 3000000000)")
                .bind(1, language)
                .bind(2, kRivalId)
                .bind(3, language == "ja" ? kRivalNameJa : kRivalName)
                .run();
            auto hold = [&](int board, const std::string& id, int64_t paid, int64_t amount) {
                db.prepare(
                      "INSERT INTO share_holdings (account, board, public_id, bought_price, "
                      "amount, bought_at) VALUES (?1, ?2, ?3, ?4, ?5, 0)")
                    .bind(1, account)
                    .bind(2, board)
                    .bind(3, id)
                    .bind(4, paid)
                    .bind(5, amount)
                    .run();
            };
            hold(0, kRivalId, 2000, 2);
            hold(0, houseId, 4200, 1);
            hold(0, kRivalId, 3000, 3);
            hold(1, kRivalId, 100, 1);
            db.prepare("INSERT INTO share_favorites VALUES (?1, 0, ?2)")
                .bind(1, account)
                .bind(2, kRivalId)
                .run();
        }));
        harness().frame();
    }
    std::vector<StockListItem> rows() {
        std::vector<StockListItem> out;
        if (!main()->market->stockWindow || !main()->market->stockWindow->list()) return out;
        for (const auto& item : main()->market->stockWindow->list()->list().dataProvider())
            if (const auto* row = std::any_cast<StockListItem>(&item)) out.push_back(*row);
        return out;
    }
    // Waits for every answer too: a late new-mail check sets the device's clock from the
    // server's, under a test that has just moved it.
    bool openTab(const std::string& button) {
        return harness().tap(button) && runUntil([&] { return !busy(); }) && allAnswered();
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        harness().advance(3);  // the refresh clip turns and the button shows
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
    // Counts the market's drawings from now on.
    void countDrawings() {
        main()->addEventListener(platform::display::Event::ADDED,
                                 [this](platform::display::Event& e) {
                                     if (dynamic_cast<game::screens::StockWindow*>(e.target()))
                                         ++drawings_;
                                 });
    }
    int drawings_ = 0;
    // Seconds of game time, frame by frame, so that the tick fires as it would.
    void play(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) harness().advance(0.25);
    }
};

TEST_F(StockWindowScene, TheMarketShowsARivalWithSeparatorsInItsNameOnItsOwnRow) {
    marketPlayer();
    Main& m = *main();
    ASSERT_TRUE(openTab("stockBtn"));
    EXPECT_EQ(m.windowRouter.current(), game::screens::STOCK_WINDOW);
    EXPECT_TRUE(m.market->stockWindow->isLoadComplete());
    const auto market = rows();
    ASSERT_EQ(market.size(), 6u) << "the rival and the five house companies";
    // Dearest first: the rival's 3,000,000,000 heads the list with its own id and price.
    EXPECT_EQ(market[0].name, kRivalName);
    EXPECT_EQ(market[0].uid, kRivalId);
    EXPECT_EQ(market[0].price, "3000000000");
    EXPECT_EQ(market[1].name, "별빛물산");
    EXPECT_EQ(market[1].price, "12800");
    auto* first = dynamic_cast<game::StockListItemRenderer*>(
        m.market->stockWindow->list()->list().itemRendererAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nameText().text(), kRivalName);
    EXPECT_EQ(first->priceText().text(), "3,000,000,000");
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["STOCK_TOP_MENU"]));
    screenshot("stock_all_ko.png");

    ASSERT_TRUE(openTab("stockFavoriteTab"));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].name, kRivalName);
    screenshot("stock_favorite_ko.png");

    // The holdings: the rival's total and its two purchases, then the house company's, though
    // the house purchase lies between the rival's in the answer.
    ASSERT_TRUE(openTab("stockOwnTab"));
    const auto own = rows();
    ASSERT_EQ(own.size(), 5u);
    EXPECT_TRUE(own[0].isTotalStock);
    EXPECT_EQ(own[0].boughtAmount, "5");
    EXPECT_EQ(own[0].boughtPrice, "5000");
    EXPECT_EQ(own[1].boughtAmount, "2");
    EXPECT_EQ(own[2].boughtAmount, "3");
    EXPECT_TRUE(own[3].isTotalStock);
    EXPECT_EQ(own[3].uid, kHouseId);
    EXPECT_EQ(m.market->stockWindow->holdingCompanies(),
              (std::vector<std::string>{kRivalId, kHouseId}));
    screenshot("stock_own_ko.png");

    // The finger moving the list on takes the header off the top; a redraw in place (as after
    // a sale) keeps it off; the finger moving back brings it again.
    m.market->stockWindow->list()->dispatchEventWith(game::StockList::ON_SCROLL, false, 1);
    harness().advance(0.5);
    EXPECT_EQ(m.market->stockWindow->scrollContainer()->verticalScrollPosition(), 214);
    m.market->removeStockWindow();
    m.market->drawStockWindow(2);
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    EXPECT_EQ(m.market->stockWindow->scrollContainer()->verticalScrollPosition(), 214);
    m.market->stockWindow->list()->dispatchEventWith(game::StockList::ON_SCROLL, false, -1);
    harness().advance(0.5);
    EXPECT_EQ(m.market->stockWindow->scrollContainer()->verticalScrollPosition(), 0);
}

// The places the market keeps from one drawing to the next belong to the session: a logout
// with the holdings up and moved on leaves none for the next player.
TEST_F(StockWindowScene, ALogoutForgetsTheMarketsPlaces) {
    marketPlayer();
    Main& m = *main();
    ASSERT_TRUE(openTab("stockBtn"));
    ASSERT_TRUE(openTab("stockOwnTab"));
    m.market->stockWindow->list()->dispatchEventWith(game::StockList::ON_SCROLL, false, 1);
    harness().advance(0.5);
    ASSERT_EQ(m.market->stockWindow->scrollContainer()->verticalScrollPosition(), 214);
    m.logOut();
    EXPECT_EQ(m.market->stockWindow, nullptr);
    EXPECT_EQ(m.market->stockMemory.tab, game::screens::StockWindow::MARKET_TAB);
    EXPECT_EQ(m.market->stockMemory.windowPosition, 0);
    EXPECT_EQ(m.market->stockMemory.listPosition, 0);
}

TEST_F(StockWindowScene, TheThreeTabsInTheJapaneseEdition) {
    marketPlayer("ja");
    ASSERT_TRUE(openTab("stockBtn"));
    ASSERT_EQ(rows().size(), 6u);
    EXPECT_EQ(rows()[0].name, kRivalNameJa);
    screenshot("stock_all_ja.png");
    ASSERT_TRUE(openTab("stockFavoriteTab"));
    screenshot("stock_favorite_ja.png");
    ASSERT_TRUE(openTab("stockOwnTab"));
    EXPECT_EQ(rows().size(), 5u);
    screenshot("stock_own_ja.png");
}

TEST_F(StockWindowScene, TheMarketTabComesFromItsCacheUntilARefreshOrTheNextStep) {
    marketPlayer();
    Main& m = *main();
    ASSERT_TRUE(openTab("stockBtn"));
    ASSERT_TRUE(openTab("stockFavoriteTab"));
    // Back to the market within the step: drawn at once from the cache, no request.
    ASSERT_TRUE(harness().tap("stockAllTab"));
    EXPECT_FALSE(busy());
    EXPECT_EQ(rows().size(), 6u);

    // A refresh on the favourites makes the next market drawing load again; its button comes
    // once the clip has turned.
    ASSERT_TRUE(openTab("stockFavoriteTab"));
    EXPECT_FALSE(m.market->stockWindow->refreshButton()->visible());
    harness().advance(3);
    EXPECT_TRUE(m.market->stockWindow->refreshButton()->visible());
    ASSERT_TRUE(harness().tap("refreshBtn"));
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    EXPECT_TRUE(m.market->stockMemory.isRefreshTouched);
    ASSERT_TRUE(harness().tap("stockAllTab"));
    EXPECT_TRUE(busy()) << "the market loads again";
    EXPECT_FALSE(m.market->stockMemory.isRefreshTouched);
    ASSERT_TRUE(runUntil([&] { return !busy(); }));

    // A drawing replaced while its request is out: only the latest drawing's rows show.
    ASSERT_TRUE(harness().tap("stockOwnTab"));
    ASSERT_TRUE(busy());
    m.market->removeStockWindow();
    m.market->drawStockWindow(1);
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    EXPECT_EQ(m.market->stockWindow->tab(), 1);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(StockWindowScene, TheTickRedrawsTheMarketAtTheStepsSecondWithAFullCountdown) {
    marketPlayer();
    Main& m = *main();
    ASSERT_TRUE(openTab("stockBtn"));
    ASSERT_TRUE(openTab("stockFavoriteTab"));
    m.market->refreshTimeOnServer = 20;
    game::Session::timeStampFromServer = (game::Session::timeStampFromServer / 180 + 1) * 180 + 21;
    play(1);
    EXPECT_EQ(m.market->stockWindow->countdownText()->text(), "1s");
    countDrawings();
    play(1);
    EXPECT_EQ(drawings_, 1) << "drawn again on its tab";
    EXPECT_EQ(m.market->stockWindow->tab(), 1);
    EXPECT_EQ(m.market->stockWindow->countdownText()->text(), "180s");
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    EXPECT_EQ(rows().size(), 1u);
}

// The ranking opened over the market keeps its place through the market's price step: the
// market waits under it, its close button and the bars stay usable, and the market is drawn
// again for the new prices once the ranking closes.
TEST_F(StockWindowScene, TheRankingOverTheMarketKeepsItsPlaceThroughThePriceStep) {
    marketPlayer();
    Main& m = *main();
    ASSERT_TRUE(openTab("stockBtn"));
    ASSERT_TRUE(harness().tap("rankingBtn"));
    auto* ranking = m.market->rankingWindow.get();
    ASSERT_TRUE(ranking);
    ASSERT_TRUE(runUntil([&] { return !busy() && !ranking->list().isLoadingData(); }));
    m.market->refreshTimeOnServer = 20;
    game::Session::timeStampFromServer = (game::Session::timeStampFromServer / 180 + 1) * 180 + 21;
    countDrawings();
    play(3);
    EXPECT_EQ(drawings_, 0) << "the market waits under the ranking";
    EXPECT_TRUE(harness().pressBack()) << "the key is the game's";
    EXPECT_EQ(m.market->rankingWindow.get(), ranking)
        << "the back key waits while the ranking is up";

    ASSERT_TRUE(harness().tap("rankingCloseBtn")) << "the close button is uncovered";
    EXPECT_FALSE(m.market->rankingWindow);
    EXPECT_FALSE(Main::isWindowOpen());
    EXPECT_EQ(drawings_, 1) << "the new prices once the ranking is gone";
    EXPECT_EQ(m.windowRouter.current(), game::screens::STOCK_WINDOW);
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    EXPECT_EQ(rows().size(), 6u);
    // The bars lead on.
    ASSERT_TRUE(harness().tap("homeBtn"));
    EXPECT_EQ(m.windowRouter.current(), game::screens::HOME_WINDOW);
}

TEST_F(StockWindowScene, TheTradingEventRunsItsOwnMarketAndShowsItsInformationOnce) {
    marketPlayer();
    Main& m = *main();
    ASSERT_TRUE(openTab("stockBtn"));
    ASSERT_FALSE(m.topBar.simulationTopBar->visible());

    m.market->removeStockWindow();
    m.market->drawStockWindow(0, true);
    EXPECT_TRUE(busy()) << "the event market never draws the normal market's rows";
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    EXPECT_TRUE(m.tradingEvent.isUserInSimulation);
    EXPECT_TRUE(m.topBar.simulationTopBar->visible());
    EXPECT_TRUE(m.home->bottomBar->exitBtn->visible());
    EXPECT_TRUE(m.tradingEvent.isSimulationInfoOpen2);
    EXPECT_TRUE(game::LocalSaveData::getData().flag("isSimulationInfoOpen2"));
    ASSERT_TRUE(m.tradingEventEntry->popups->infoPopup()) << "the information shows by itself";
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_FALSE(Main::isWindowOpen());
    screenshot("stock_event_ko.png");

    ASSERT_TRUE(openTab("stockOwnTab"));
    EXPECT_TRUE(m.tradingEvent.isUserInSimulation) << "the tabs keep the mode";
    const auto own = rows();
    ASSERT_EQ(own.size(), 2u) << "the event's one purchase and its total";
    EXPECT_EQ(own[1].boughtPrice, "100");

    // The event's exit, over the home button, leaves for home.
    ASSERT_TRUE(harness().tap("exitBtn"));
    EXPECT_EQ(m.windowRouter.current(), game::screens::HOME_WINDOW);
    EXPECT_FALSE(m.topBar.simulationTopBar->visible());
}

TEST_F(StockWindowScene, TheTutorialShowsItsOwnHoldingsAndHoldsTheMarketStill) {
    marketPlayer();
    Main& m = *main();
    game::Session::isTutorialOn = 2;
    m.tutorialDirector.isStockTutorialEnd = false;
    m.home->removeHomeWindow();
    m.market->drawStockWindow(2);
    m.windowRouter.setCurrent(game::screens::STOCK_WINDOW);
    // Every answer is in, the mail checks' server time among them.
    ASSERT_TRUE(runUntil([&] { return !busy(); }) && allAnswered());
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 4u) << "the demonstration company's total and three purchases";
    EXPECT_EQ(shown[0].boughtPrice, "30");
    EXPECT_EQ(shown[0].uid, "tutorialCompanyId1");

    // No redraw while the tutorial runs; the countdown still runs.
    m.market->refreshTimeOnServer = 0;
    game::Session::timeStampFromServer = (game::Session::timeStampFromServer / 180 + 1) * 180 + 1;
    countDrawings();
    play(3);
    EXPECT_EQ(drawings_, 0);
    // Through the step's second, whatever the phase of the tick.
    EXPECT_TRUE(m.market->stockWindow->countdownText()->text() == "180s" ||
                m.market->stockWindow->countdownText()->text() == "179s")
        << m.market->stockWindow->countdownText()->text();

    // Once the company is sold the tab is empty, whatever the server holds.
    m.market->stockSale->isJjockbakStockSold = true;
    ASSERT_TRUE(openTab("stockOwnTab"));
    EXPECT_TRUE(rows().empty());
    game::Session::isTutorialOn = 0;
}

TEST_F(StockWindowScene, AListThatFailsBuildsNothingAndItsRefreshWaitsForTheNextDrawing) {
    // Half a minute into a price step, however long the machine takes: no step's redraw
    // comes while the test runs.
    useServerClock(1'800'000'000 / 180 * 180 + 30);
    marketPlayer();
    Main& m = *main();
    ASSERT_TRUE(openTab("stockBtn"));
    server_.reset();  // the game server is gone
    ASSERT_TRUE(harness().tap("stockFavoriteTab"));
    ASSERT_TRUE(runUntil([&] { return !busy(); }, 3000)) << "the wait comes down";
    EXPECT_FALSE(m.market->stockWindow->isLoadComplete());
    EXPECT_TRUE(rows().empty());
    // The player is told.
    ASSERT_NE(m.dialogs.alertText, nullptr);
    EXPECT_EQ(m.dialogs.alertText->text(), game::Root::SYS_TXT["ALERT_ERR_RETRY"]);
    // The refresh button comes once its clip has turned; each request the dead server loses
    // tells of it, and each alert is closed as it comes.
    ASSERT_TRUE(runUntil([&] {
        if (m.dialogs.alertText) harness().tap("closeBtnOnAlert");
        return !m.dialogs.alertText && m.market->stockWindow &&
               m.market->stockWindow->refreshButton()->visible();
    }));
    ASSERT_TRUE(harness().tap("refreshBtn"));
    EXPECT_FALSE(busy()) << "the refresh does nothing after a failed load";
    EXPECT_FALSE(m.market->stockMemory.isRefreshTouched);
    // The market tab still draws from its cache.
    ASSERT_TRUE(harness().tap("stockAllTab"));
    EXPECT_EQ(rows().size(), 6u);
}

}  // namespace
}  // namespace scene
