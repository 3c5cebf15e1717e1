// The campus, the garage and the trade shop in the game: home taken down and built again, the
// event market, the staff book of a hire, the top bar and the bill rain are the game's.
#include "game/screens/CampusDesk.hpp"
#include "game/Main.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MoneyRain.hpp"
#include "game/screens/TopBarLevel.hpp"

namespace game {

platform::core::Ref<screens::CampusDesk> Main::makeCampusDesk() {
    screens::CampusDesk::Wiring wiring;
    wiring.takeDownHome = [this] { removeMain(); };
    wiring.buildHomeAgain = [this] {
        createMainAgain();
        if (homeTower && homeTower->allWorkBtn) homeTower->allWorkBtn->setVisible(false);
        if (homeTower && homeTower->allMoneyGetBtn) homeTower->allMoneyGetBtn->setVisible(false);
    };
    wiring.drawEventMarket = [this] { drawStockWindow(0, true); };
    wiring.takeStaffBook = [this](const ServerAnswer& answer) { takeStaffBook(answer); };
    wiring.eventClosingTime = [this] { return tradingEvent.simulationEventClosingTime3; };
    wiring.refreshTopBar = [this] { topBarLevel->refreshTopbarText(); };
    wiring.billRain = [this](int64_t money) { moneyRain->createBillArt(money); };
    return platform::core::makeRef<screens::CampusDesk>(
        screens::CampusDesk::Game{*this, player, roster, tower, settings, xmlData, playLayout,
                                  countBackBtnPressed},
        dialogs, sounds, topBar, tutorialDirector, windowRouter, std::move(wiring));
}

}  // namespace game
