// The main object's top bar: drawn once per load, and the player's share price kept fresh.
#include "game/Main.hpp"
#include "game/Root.hpp"

namespace game {

void Main::drawTopBar() {
    playLayout.topbarHeight = static_cast<int32_t>(TopBar::HEIGHT);
    topBar.draw(*this);
    refreshGamerLevel();
}

void Main::refreshGamerStockPriceFromServer() {
    if (!Root::netManager || !Session::userData) return;
    Root::netManager->loadGamerStockPrice(*Session::userData, [this](const ServerAnswer& answer) {
        if (!answer.equals("success", 1) || !player) return;
        player->stockPrice = answer.text("gamerStockPrice");
        topBar.showStockPrice(answer.text("gamerStockPrice"));
    });
}

}  // namespace game
