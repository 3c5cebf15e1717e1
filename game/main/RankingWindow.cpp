// The ranking's place in the game: it opens over the current window from the top bar's button,
// counts toward its quest, and once closed lets the market take the price step that came while
// it was up.
#include "game/screens/RankingWindow.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/Stores.hpp"

namespace game {

void Main::drawRankingWindow(platform::display::DisplayObject* currentScreen) {
    rankingWindowOpen = true;
    double height = AppSettings::height - playLayout.topbarHeight;
    if (AppSettings::isAdOn && bottomBar) height -= bottomBar->height();
    platform::core::Weak<Main> self(this);
    rankingWindow = platform::core::makeRef<screens::RankingWindow>(
        playLayout.topbarHeight, height, currentScreen, screens::RankingWindow::Wiring{[self] {
            if (Main* m = self.get()) m->closeRankingWindow();
        }});
    addChild(rankingWindow);
    questChecks.checkOtherQuest("ranking");
}

void Main::closeRankingWindow() {
    if (!rankingWindow) return;
    const auto window = std::move(rankingWindow);
    rankingWindow = nullptr;
    window->removeFromParent(true);
    rankingWindowOpen = false;
    // The market's price step that came while the ranking was up.
    if (isStockRedrawAfterRanking && windowRouter.current() == screens::STOCK_WINDOW &&
        Session::isTutorialOn == 0 && !stores->cubeStore)
        redrawStockWindowForNewPrices();
    isStockRedrawAfterRanking = false;
}

}  // namespace game
