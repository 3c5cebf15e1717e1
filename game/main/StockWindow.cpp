// The share market's window between the bars, drawn anew at each drawing and wired to the
// company details, the sales, the tutorial and the trading event's information.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/CompanyDetail.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/StockSale.hpp"
#include "game/screens/TradingEventEntry.hpp"

namespace game {

using platform::core::makeRef;
using screens::StockWindow;

// Replaces any open share window, so that at most one is attached to the game. The event flag is
// stored and the strips are switched before the new window exists. Callbacks made below read that
// flag again when they run, not the argument given here.
void Main::drawStockWindow(int32_t _tapNum, bool isSimulationEventOn) {
    tradingEvent.isUserInSimulation = isSimulationEventOn;
    // The event's strip with its own ground, which a return home hid with it.
    for (const ObjectRef& piece :
         {ObjectRef(topBar.simulationTopBar), ObjectRef(topBar.backOnTopBarForSimulation)})
        if (piece) piece->setVisible(isSimulationEventOn);
    if (home->bottomBar) home->bottomBar->showExitOnly(isSimulationEventOn);
    if (stockWindow) {
        stockWindow->takeDown();
        stockWindow->removeFromParent(true);
    }
    // Kept so that redrawStockWindowForNewPrices can open the same tab again.
    stockMemory.tab = _tapNum;

    platform::core::Weak<Main> self(this);
    // Wraps an action on the game as a callback that holds the game weakly: once the game is gone,
    // the call does nothing. The wrapped call yields no value, so it suits only wiring entries
    // that return none.
    auto withMain = [self](auto act) {
        return [self, act](auto&&... args) {
            if (Main* m = self.get()) act(*m, args...);
        };
    };
    StockWindow::Wiring wiring;
    wiring.buttonSound = withMain([](Main& m) { m.sounds.buttonSoundPlay(); });
    wiring.drawAgain = withMain([](Main& m, int32_t tab) {
        // Read before the old window goes and handed on, so a change of tab stays in the event
        // market or in the ordinary one.
        const bool inEvent = m.tradingEvent.isUserInSimulation;
        m.removeStockWindow();
        m.drawStockWindow(tab, inEvent);
    });
    wiring.ownTabOpened =
        withMain([](Main& m) { m.tutorialDirector.tutorialStep(TutorialSite::STOCK_OWN_TAB); });
    wiring.showCompanyDetail = withMain(
        [](Main& m, int32_t tab, const std::string& uid) { m.companyDetail->show(tab, uid); });
    wiring.sellAll = withMain([](Main& m, const StockListItem& row) { m.stockSale->sellAll(row); });
    wiring.sellEach =
        withMain([](Main& m, const StockListItem& row) { m.stockSale->sellEach(row); });
    // Written without withMain because it must return a value. No value means that no tutorial
    // holdings apply: the game is gone, the tutorial is not at 2, or its stock part has ended.
    // Empty columns mean that the tutorial applies but its stock is already sold.
    wiring.tutorialHoldings = [self]() -> std::optional<StockColumns> {
        Main* m = self.get();
        if (!m || Session::isTutorialOn != 2 || m->tutorialDirector.isStockTutorialEnd)
            return std::nullopt;
        return m->stockSale->isJjockbakStockSold
                   ? StockColumns{}
                   : StockColumns::tutorialHoldings(Root::SYS_TXT["COMPANY_STOCK_TUTOR_0"]);
    };
    // The event's information shows by itself at its first market.
    wiring.eventMarketShown = withMain([](Main& m) {
        // The flag is set and saved before the pop-up is shown, so later drawings of the event
        // market return here and the information opens by itself only once.
        if (m.tradingEvent.isSimulationInfoOpen2) return;
        m.tradingEvent.isSimulationInfoOpen2 = true;
        auto& save = LocalSaveData::getData();
        save.setFlag("isSimulationInfoOpen2", true);
        save.flush();
        m.tradingEventEntry->showSimulationEventInfoPopup();
    });

    // The window gets its top and its height, not its bottom: with a bottom at 900 and a top bar
    // of 100 it starts at 100 and is 800 high.
    const double bottom = playLayout.gamerScreenHeight.value_or(AppSettings::height);
    stockWindow = makeRef<StockWindow>(
        shareMarket, stockMemory,
        StockWindow::Layout{_tapNum, isSimulationEventOn,
                            static_cast<double>(playLayout.topbarHeight),
                            bottom - playLayout.topbarHeight, refreshTimeOnServer},
        std::move(wiring));
    addChild(stockWindow);
}

// While the ranking window is open nothing is redrawn; the flag only records that a redraw is
// owed. Otherwise the flag is cleared, and the alert and the three detail views are closed before
// the window, so none of them stays over a list with other prices. The tab and the event mode are
// carried over.
void Main::redrawStockWindowForNewPrices() {
    isStockRedrawAfterRanking = static_cast<bool>(rankingWindow);
    if (isStockRedrawAfterRanking) return;
    dialogs.removeAlert();
    closeDetailStockInfo();
    closeDetailFavoriteStockInfo();
    closeDetailOwnStockInfo();
    removeStockWindow();
    drawStockWindow(stockMemory.tab, tradingEvent.isUserInSimulation);
}

}  // namespace game
