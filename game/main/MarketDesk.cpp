// The share market's place in the game: the top bar's event strip and the bottom bar follow its
// mode, and it hands the game its quests, the event's information and the rating box.
#include "game/screens/MarketDesk.hpp"
#include "game/Main.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/RatingPrompt.hpp"
#include "game/screens/Stores.hpp"
#include "game/screens/TradingEventEntry.hpp"

namespace game {

template <>
platform::core::Ref<screens::MarketDesk> Main::make<screens::MarketDesk>() {
    screens::MarketDesk::Wiring wiring;
    wiring.stockQuest = [this](int32_t type, int32_t price, int32_t amount) {
        questChecks.checkStockQuest(type, price, amount);
    };
    wiring.otherQuest = [this](const std::string& quest) { questChecks.checkOtherQuest(quest); };
    wiring.eventInfo = [this] { tradingEventEntry->showSimulationEventInfoPopup(); };
    wiring.ratingBox = [this] { ratingPrompt->checkShowRatingBox(); };
    wiring.cubeStoreUp = [this] { return static_cast<bool>(stores->cubeStore); };
    auto desk = platform::core::makeRef<screens::MarketDesk>(
        screens::MarketDesk::Game{*this, player, windowRouter, playLayout.topbarHeight,
                                  playLayout.gamerScreenHeight, home->bottomBar},
        tradingEvent, dialogs, sounds, topBar, tutorialDirector, std::move(wiring));
    desk->drawn = [this](int32_t, bool inEvent) {
        // The event's strip with its own ground, which a return home hid with it.
        for (const platform::core::Ref<platform::display::DisplayObject>& piece :
             {platform::core::Ref<platform::display::DisplayObject>(topBar.simulationTopBar),
              platform::core::Ref<platform::display::DisplayObject>(
                  topBar.backOnTopBarForSimulation)})
            if (piece) piece->setVisible(inEvent);
        if (home->bottomBar) home->bottomBar->showExitOnly(inEvent);
    };
    return desk;
}

}  // namespace game
