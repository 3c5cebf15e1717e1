// The campus, the garage and the trade shop in the game: home taken down and built again, the
// event market, the staff book of a hire, the top bar and the bill rain are the game's.
#include "game/screens/CampusDesk.hpp"
#include "game/Main.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/MoneyRain.hpp"
#include "game/screens/TopBarLevel.hpp"

namespace game {

template <>
platform::core::Ref<screens::CampusDesk> Main::make<screens::CampusDesk>() {
    screens::CampusDesk::Wiring wiring;
    wiring.takeDownHome = [this] { home->removeMain(); };
    wiring.buildHomeAgain = [this] {
        home->createMainAgain();
        if (home->homeTower && home->homeTower->allWorkBtn)
            home->homeTower->allWorkBtn->setVisible(false);
        if (home->homeTower && home->homeTower->allMoneyGetBtn)
            home->homeTower->allMoneyGetBtn->setVisible(false);
    };
    wiring.drawEventMarket = [this] { market->drawStockWindow(0, true); };
    wiring.takeStaffBook = [this](const ServerAnswer& answer) { staffBook.take(answer); };
    wiring.eventClosingTime = [this] { return tradingEvent.simulationEventClosingTime3; };
    wiring.refreshTopBar = [this] { topBarLevel->refreshTopbarText(); };
    wiring.billRain = [this](int64_t money) { moneyRain->createBillArt(money); };
    return platform::core::makeRef<screens::CampusDesk>(
        screens::CampusDesk::Game{*this, player, roster, tower, settings, xmlData, vehicleGarage,
                                  playLayout, countBackBtnPressed},
        dialogs, sounds, topBar, tutorialDirector, windowRouter, std::move(wiring));
}

}  // namespace game
