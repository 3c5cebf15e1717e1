// The company detail's place in the game: it reads the market's drawing, draws it again, and
// counts toward the stock quest.
#include "game/screens/CompanyDetail.hpp"
#include "game/Main.hpp"

namespace game {

platform::core::Ref<screens::CompanyDetail> Main::makeCompanyDetail() {
    screens::CompanyDetail::Wiring wiring;
    wiring.player = [this] { return player.get(); };
    // The columns are looked up at each call and not kept, because drawAgain takes down the stock
    // window that owns them. While no market is drawn the answer is null.
    wiring.drawnColumns = [this]() -> StockColumns* {
        return stockWindow ? &stockWindow->columns() : nullptr;
    };
    wiring.marketShown = [this] { return windowRouter.current() == screens::STOCK_WINDOW; };
    // The old market goes before the new one is drawn, so there are never two at once.
    wiring.drawAgain = [this](int32_t tab, bool inEvent) {
        removeStockWindow();
        drawStockWindow(tab, inEvent);
    };
    wiring.stockQuest = [this](int32_t type, int32_t price, int32_t amount) {
        questChecks.checkStockQuest(type, price, amount);
    };
    wiring.stage = [this] { return stage(); };
    return platform::core::makeRef<screens::CompanyDetail>(shareMarket, tradingEvent, dialogs,
                                                           sounds, topBar, std::move(wiring));
}

// This closing and the two below differ only in the tab they name: the market, the favorites or
// the player's own stocks.
void Main::closeDetailStockInfo() {
    companyDetail->close(screens::StockWindow::MARKET_TAB);
}

void Main::closeDetailFavoriteStockInfo() {
    companyDetail->close(screens::StockWindow::FAVORITE_TAB);
}

void Main::closeDetailOwnStockInfo() {
    companyDetail->close(screens::StockWindow::OWN_TAB);
}

}  // namespace game
