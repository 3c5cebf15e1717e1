// The holdings' sales' place in the game: they stop the market's scroll, draw it again, and
// count toward the stock quest, the stock tutorial and the rating box.
#include "game/screens/StockSale.hpp"
#include "game/Main.hpp"
#include "game/screens/RatingPrompt.hpp"

namespace game {

platform::core::Ref<screens::StockSale> Main::makeStockSale() {
    screens::StockSale::Wiring wiring;
    wiring.player = [this] { return player.get(); };
    wiring.marketScroll = [this]() -> platform::ui::ScrollContainer* {
        return stockWindow ? stockWindow->scrollContainer().get() : nullptr;
    };
    wiring.marketShown = [this] { return windowRouter.current() == screens::STOCK_WINDOW; };
    wiring.drawAgain = [this](int32_t tab, bool inEvent) {
        removeStockWindow();
        drawStockWindow(tab, inEvent);
    };
    wiring.stockQuest = [this](int32_t type, int32_t price) {
        questChecks.checkStockQuest(type, price);
    };
    wiring.tutorialStep = [this] { tutorialDirector.tutorialStep(TutorialSite::STOCK_SELL); };
    wiring.ratingBox = [this] { ratingPrompt->checkShowRatingBox(); };
    return platform::core::makeRef<screens::StockSale>(tradingEvent, dialogs, sounds, topBar,
                                                       std::move(wiring));
}

}  // namespace game
