// The ranking window: the ranking list over the current window, under the top bar, until its
// own close button. The window under it stays the current one.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/view/ranking/RankingList.hpp"
#include "platform/display/Button.hpp"

namespace game {

namespace {

constexpr double kCloseMargin = 10;
constexpr double kCloseTop = 8;

}  // namespace

void Main::drawRankingWindow(platform::display::DisplayObject* currentScreen) {
    rankingWindowOpen = true;
    double height = AppSettings::height - topbarHeight;
    if (AppSettings::isAdOn && bottomBar) height -= bottomBar->height();
    auto list = platform::core::makeRef<RankingList>(height);
    list->setY(topbarHeight);
    ranklist = list;
    addChild(list);
    checkOtherQuest("ranking");

    auto close = platform::core::makeRef<platform::display::Button>(Root::texture("closeBtn"));
    close->setName("rankingCloseBtn");
    close->setPosition(kStageWidth - kCloseMargin - close->width(), kCloseTop);
    list->addChild(close);
    // Weak: the button lives inside the list, and the screen may go with its window.
    platform::core::Weak<RankingList> weakList(list);
    platform::core::Weak<platform::display::DisplayObject> screen(currentScreen);
    close->addEventListener(
        platform::display::Event::TRIGGERED, [this, weakList, screen](platform::display::Event&) {
            auto open = weakList.lock();
            if (!open || open->isLoadingData()) return;
            if (auto shown = screen.lock()) shown->setVisible(true);
            open->terminate();
            open->removeFromParent(true);
            if (ranklist.get() == open.get()) ranklist = nullptr;
            rankingWindowOpen = false;
            // The market's price step that came while the ranking was up.
            if (isStockRedrawAfterRanking && windowRouter.current() == STOCK_WINDOW &&
                Session::isTutorialOn == 0 && !cubeStore)
                redrawStockWindowForNewPrices();
            isStockRedrawAfterRanking = false;
        });
}

}  // namespace game
