/*
 * Draws the share market and replaces the whole window for a new tab, mode or price step. The
 * clock's tick starts a price redraw, which closes what lies over the market and builds it again
 * from stockMemory and the event's mode. While the ranking is up the redraw is only noted, and
 * closing the ranking carries it out. The company detail and the sales are made once and reach the
 * current window through callbacks that look it up at each call, so a redraw doesn't leave them
 * with an old one.
 */
#include "game/screens/MarketDesk.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/state/Session.hpp"
#include "platform/anim/Juggler.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Ref;
using platform::core::Weak;

MarketDesk::MarketDesk(Game game, TradingEventState& event, Dialogs& dialogs, GameSounds& sounds,
                       TopBar& topBar, TutorialDirector& tutorial, Wiring wiring)
    : game_(game),
      event_(event),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      tutorial_(tutorial),
      wiring_(std::move(wiring)) {
    // Made in the body, once the members are set, since both makers copy callbacks out of wiring_.
    companyDetail = makeCompanyDetail();
    stockSale = makeStockSale();
}

// The company detail reads the market's drawing, draws it again, and counts toward the stock
// quest. The desk outlives both it and the sales.
Ref<CompanyDetail> MarketDesk::makeCompanyDetail() {
    CompanyDetail::Wiring wiring;
    wiring.player = [this] { return game_.player.get(); };
    // Null while no market is drawn, so the detail has to check before it reads the columns.
    wiring.drawnColumns = [this]() -> StockColumns* {
        return stockWindow ? &stockWindow->columns() : nullptr;
    };
    wiring.marketShown = [this] { return game_.router.current() == STOCK_WINDOW; };
    wiring.drawAgain = [this](int32_t tab, bool inEvent) {
        removeStockWindow();
        drawStockWindow(tab, inEvent);
    };
    wiring.stockQuest = wiring_.stockQuest;
    wiring.stage = [this] { return game_.host.stage(); };
    return makeRef<CompanyDetail>(shareMarket, event_, dialogs_, sounds_, topBar_,
                                  std::move(wiring));
}

// The holdings' sales stop the market's scroll, draw it again, and count toward the stock
// quest, the stock tutorial and the rating box.
Ref<StockSale> MarketDesk::makeStockSale() {
    StockSale::Wiring wiring;
    wiring.player = [this] { return game_.player.get(); };
    wiring.marketScroll = [this]() -> platform::ui::ScrollContainer* {
        return stockWindow ? stockWindow->scrollContainer().get() : nullptr;
    };
    wiring.marketShown = [this] { return game_.router.current() == STOCK_WINDOW; };
    wiring.drawAgain = [this](int32_t tab, bool inEvent) {
        removeStockWindow();
        drawStockWindow(tab, inEvent);
    };
    // The sales report a type and a price but no amount, so -1 fills the third argument.
    wiring.stockQuest = [this](int32_t type, int32_t price) {
        wiring_.stockQuest(type, price, -1);
    };
    wiring.tutorialStep = [this] { tutorial_.tutorialStep(TutorialSite::STOCK_SELL); };
    wiring.ratingBox = wiring_.ratingBox;
    return makeRef<StockSale>(event_, dialogs_, sounds_, topBar_, std::move(wiring));
}

void MarketDesk::drawStockWindow(int32_t _tapNum, bool isSimulationEventOn) {
    // Set ahead of the drawn callback, so whatever listens there already finds the new mode in the
    // event's state.
    event_.isUserInSimulation = isSimulationEventOn;
    if (drawn) drawn(_tapNum, isSimulationEventOn);
    // removeStockWindow leaves the window alone when the router is on another id, so one may still
    // be here. It goes before the new one is built, as both share stockMemory.
    if (stockWindow) {
        stockWindow->takeDown();
        stockWindow->removeFromParent(true);
    }
    stockMemory.tab = _tapNum;

    Weak<MarketDesk> self(this);
    // Wraps an action so that it runs on the desk if the desk still exists and is dropped
    // otherwise. The window can then keep its handlers without keeping the desk alive.
    auto withDesk = [self](auto act) {
        return [self, act](auto&&... args) {
            if (MarketDesk* desk = self.get()) act(*desk, args...);
        };
    };
    StockWindow::Wiring wiring;
    wiring.buttonSound = withDesk([](MarketDesk& d) { d.sounds_.buttonSoundPlay(); });
    wiring.drawAgain = withDesk([](MarketDesk& d, int32_t tab) {
        const bool inEvent = d.event_.isUserInSimulation;
        d.removeStockWindow();
        d.drawStockWindow(tab, inEvent);
    });
    wiring.ownTabOpened =
        withDesk([](MarketDesk& d) { d.tutorial_.tutorialStep(TutorialSite::STOCK_OWN_TAB); });
    wiring.showCompanyDetail = withDesk([](MarketDesk& d, int32_t tab, const std::string& uid) {
        d.companyDetail->show(tab, uid);
    });
    wiring.sellAll =
        withDesk([](MarketDesk& d, const StockListItem& row) { d.stockSale->sellAll(row); });
    wiring.sellEach =
        withDesk([](MarketDesk& d, const StockListItem& row) { d.stockSale->sellEach(row); });
    // No value means the tutorial has no say in the holdings. Empty columns are a different
    // answer: the tutorial is running and its stock has been sold, so there is nothing to list.
    wiring.tutorialHoldings = [self]() -> std::optional<StockColumns> {
        MarketDesk* d = self.get();
        if (!d || Session::isTutorialOn != 2 || d->tutorial_.isStockTutorialEnd)
            return std::nullopt;
        return d->stockSale->isJjockbakStockSold
                   ? StockColumns{}
                   : StockColumns::tutorialHoldings(Root::SYS_TXT["COMPANY_STOCK_TUTOR_0"]);
    };
    // The event's information shows by itself at its first market.
    wiring.eventMarketShown = withDesk([](MarketDesk& d) {
        if (d.event_.isSimulationInfoOpen2) return;
        // Marked and flushed to the save before the information opens, so a later drawing or a
        // restart doesn't show it again.
        d.event_.isSimulationInfoOpen2 = true;
        auto& save = LocalSaveData::getData();
        save.setFlag("isSimulationInfoOpen2", true);
        save.flush();
        d.wiring_.eventInfo();
    });

    const double top = game_.topbarHeight;
    // Without a known play area the full AppSettings::height is the bottom edge. With a top of 100
    // and a bottom of 800 the window is 700 high.
    const double bottom = game_.screenHeight.value_or(AppSettings::height);
    stockWindow = makeRef<StockWindow>(
        shareMarket, stockMemory,
        StockWindow::Layout{_tapNum, isSimulationEventOn, top, bottom - top, refreshTimeOnServer},
        std::move(wiring));
    game_.host.addChild(stockWindow);
}

void MarketDesk::redrawStockWindowForNewPrices() {
    // Assigned on both paths: true puts the redraw off until the ranking closes, and false clears
    // an earlier wait because the redraw happens now.
    isStockRedrawAfterRanking = static_cast<bool>(rankingWindow);
    if (isStockRedrawAfterRanking) return;
    dialogs_.removeAlert();
    closeDetailStockInfo();
    closeDetailFavoriteStockInfo();
    closeDetailOwnStockInfo();
    removeStockWindow();
    drawStockWindow(stockMemory.tab, event_.isUserInSimulation);
}

void MarketDesk::removeStockWindow() {
    // Call this before the router moves to another id; afterwards it returns early and the window
    // stays.
    if (game_.router.current() != STOCK_WINDOW || !stockWindow) return;
    stockWindow->takeDown();
    stockWindow->removeFromParent(true);
    stockWindow = nullptr;
}

void MarketDesk::tick(int64_t clock) {
    // A step skipped for the tutorial or the cube store isn't noted anywhere, unlike one that
    // meets the ranking.
    if (StockWindow::isPriceStep(clock, refreshTimeOnServer) && Session::isTutorialOn == 0 &&
        !wiring_.cubeStoreUp())
        redrawStockWindowForNewPrices();
    // After a redraw too: the new period's countdown shows from its first second.
    if (stockWindow) stockWindow->tick(clock, refreshTimeOnServer);
}

void MarketDesk::closeDetailStockInfo() {
    companyDetail->close(StockWindow::MARKET_TAB);
}

void MarketDesk::closeDetailFavoriteStockInfo() {
    companyDetail->close(StockWindow::FAVORITE_TAB);
}

void MarketDesk::closeDetailOwnStockInfo() {
    companyDetail->close(StockWindow::OWN_TAB);
}

void MarketDesk::takeStockChangeTime(int64_t changeTime) {
    recentStockChangeTime = changeTime;
    // Keeps the second within the minute: a change time of 125 gives 5, so a time of zero or more
    // yields 0 to 59.
    refreshTimeOnServer = static_cast<int32_t>(recentStockChangeTime % 60);
    shareMarket.setStockChangeTime(recentStockChangeTime);
}

void MarketDesk::drawRankingWindow(platform::display::DisplayObject* currentScreen) {
    rankingWindowOpen = true;
    double height = AppSettings::height - game_.topbarHeight;
    // The bottom bar takes its room only when ads are on and the bar exists. From a height of 800,
    // a top bar of 100 and a bottom bar of 50 leave 650.
    if (AppSettings::isAdOn && game_.bottomBar) height -= game_.bottomBar->height();
    Weak<MarketDesk> self(this);
    rankingWindow = makeRef<RankingWindow>(game_.topbarHeight, height, currentScreen,
                                           RankingWindow::Wiring{[self] {
                                               if (MarketDesk* d = self.get())
                                                   d->closeRankingWindow();
                                           }});
    game_.host.addChild(rankingWindow);
    wiring_.otherQuest("ranking");
}

void MarketDesk::closeRankingWindow() {
    if (!rankingWindow) return;
    // The local reference keeps the window alive until this method ends, even when its own button
    // made the call. The field is emptied first, since the redraw below would put itself off again
    // if it still found a ranking.
    const auto window = std::move(rankingWindow);
    rankingWindow = nullptr;
    window->removeFromParent(true);
    rankingWindowOpen = false;
    // The market's price step that came while the ranking was up.
    if (isStockRedrawAfterRanking && game_.router.current() == STOCK_WINDOW &&
        Session::isTutorialOn == 0 && !wiring_.cubeStoreUp())
        redrawStockWindowForNewPrices();
    // Cleared even if the conditions above failed, so a wait doesn't outlast the ranking that
    // caused it.
    isStockRedrawAfterRanking = false;
}

void MarketDesk::endSession() {
    // After the window's take-down, which keeps its places in the memory.
    stockMemory = {};
    shareMarket.clear();
    companyDetail->forget();
    stockSale->forget();
    // Not done through closeRankingWindow, which could draw the market again in a session that is
    // over.
    if (rankingWindow) {
        rankingWindow->terminate();
        platform::anim::Juggler::removeEverywhere(rankingWindow.get());
        rankingWindow->removeFromParent(true);
        rankingWindow = nullptr;
    }
    rankingWindowOpen = false;
    isStockRedrawAfterRanking = false;
    // Only the reference is dropped; the window's own take-down has to come before this call.
    stockWindow = nullptr;
}

}  // namespace game::screens
