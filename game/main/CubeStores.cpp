// The cube stores' place in the game: a store opens over the current window, whose large
// content it hides while it is up, and its free video row plays the game's rewarded video.
#include "game/Main.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/stock/StockList.hpp"
#include "platform/display/Stage.hpp"

namespace game {

namespace {

using Shelf = screens::CubeStore::Shelf;

// The large content of the current window, which the store's opaque block would only cover.
void showWindowContent(Main& m, bool shown) {
    auto show = [shown](const auto& object) {
        if (object) object->setVisible(shown);
    };
    if (m.windowRouter.current() == Main::HOME_WINDOW) show(m.homeTower);
    if (m.windowRouter.current() == Main::STAFF_WINDOW) show(m.staffWindow);
    if (m.windowRouter.current() == Main::STOCK_WINDOW && m.stockWindow)
        show(m.stockWindow->list());
}

void openStore(Main& m, Shelf shelf) {
    if (m.cubeStore) return;
    auto* stage = m.stage() ? m.stage() : platform::display::Stage::current();
    if (!stage) return;
    showWindowContent(m, false);
    screens::CubeStore::Wiring wiring;
    wiring.close = [&m] { m.closeStoreWindow(); };
    wiring.isVideoReady = [&m] { return m.rewardedAds->isRewardedVideoReady(); };
    wiring.playVideo = [&m](const std::string& placement) {
        return m.rewardedAds->playRewardedVideo(placement);
    };
    m.cubeStore = platform::core::makeRef<screens::CubeStore>(
        shelf,
        screens::CubeStore::Balances{m.player, m.tradingEvent.chipBuyCount, m.dialogs, m.sounds,
                                     m.topBar},
        screens::CubeStore::Layout{stage->stageWidth(), stage->stageHeight(),
                                   static_cast<double>(m.topbarHeight)},
        std::move(wiring));
    ModalStack::open(m.cubeStore, stage, ModalStack::Veil::Own);
}

}  // namespace

void Main::showMoneyStoreWindow() {
    openStore(*this, Shelf::Money);
}

void Main::showChipStoreWindow() {
    openStore(*this, Shelf::Chips);
}

void Main::showTradeTicketStoreWindow() {
    openStore(*this, Shelf::TradeTickets);
}

void Main::showCubeStoreWindow() {
    openStore(*this, Shelf::Cubes);
}

void Main::closeStoreWindow() {
    if (!cubeStore) return;
    const auto store = std::move(cubeStore);
    ModalStack::close(store.get());
    store->removeFromParent(true);
    showWindowContent(*this, true);
}

}  // namespace game
