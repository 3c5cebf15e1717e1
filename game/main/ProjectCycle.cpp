// The project cycle in the game: home and the floor view drawn again, the quests, the level,
// the rating prompt and the device's notifications are the game's.
#include "game/screens/ProjectCycle.hpp"
#include "game/Main.hpp"
#include "game/main/Owners.hpp"
#include "game/notifications/DeviceNotification.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/MoneyRain.hpp"
#include "game/screens/RatingPrompt.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/screens/WindowIds.hpp"

namespace game {

// Builds the project cycle from the game's shared records and a set of hooks that lead back into
// the screens. Through the hooks the cycle can rebuild home, redraw a floor, recheck quests and
// the level, and leave or take back device notifications. The hooks hold a bare this, so they may
// run only while this Main lives. They look up home, floorRoom and the rest at the time of the
// call.
template <>
platform::core::Ref<screens::ProjectCycle> Main::make<screens::ProjectCycle>() {
    screens::ProjectCycle::Wiring wiring;
    wiring.isBeginnersWingsEnabled = [this] { return home->isBeginnersWingsEnabled(); };
    wiring.isHomeCurrent = [this] { return windowRouter.current() == screens::HOME_WINDOW; };
    wiring.makeHomeCurrent = [this] { windowRouter.setCurrent(screens::HOME_WINDOW); };
    // The floor view goes first in either case. Only a customer's project also removes the home
    // window and sends the customer away.
    wiring.rebuildHome = [this](bool customersProject) {
        floorRoom->removeOfficeControlWindow();
        if (customersProject) {
            home->removeHomeWindow();
            // The customer's offer is used up.
            home->homeFigures->sendCustomerAway();
        }
        // Home is built anew; one still standing goes first, so it is never built twice.
        if (home->homeTower) home->removeMain();
        // Home is made current only after it has been built, so the router ends on the window that
        // now stands.
        home->createMainAgain();
        windowRouter.setCurrent(screens::HOME_WINDOW);
    };
    wiring.isFloorViewShown = [this](int32_t floor) { return floorRoom->isFloorViewShown(floor); };
    // The old floor view is taken down before the new one is drawn, so two never stand together.
    wiring.redrawFloorView = [this](int32_t floor) {
        floorRoom->removeOfficeControlWindow();
        floorRoom->drawOfficeControlView(floor);
    };
    wiring.projectQuest = [this](int32_t projectIndex) {
        questChecks.checkProjectQuest(projectIndex);
    };
    wiring.questBadge = [this] { questChecks.checkAllQuestForBadge(); };
    wiring.billRain = [this](int64_t money) { moneyRain->createBillArt(money); };
    wiring.refreshLevel = [this] { topBarLevel->refreshGamerLevel(); };
    wiring.ratingPrompt = [this] { ratingPrompt->checkShowRatingBox(); };
    wiring.isWindowOpen = [] { return isWindowOpen(); };
    wiring.leave = [this](const DeviceNotification& notification, int64_t seconds) {
        deviceReminders->leaveNotification(notification, seconds);
    };
    wiring.takeBack = [this](int32_t id) { deviceReminders->takeBackNotification(id); };
    wiring.takeStaffBook = [this](const ServerAnswer& answer) { staffBook.take(answer); };
    return platform::core::makeRef<screens::ProjectCycle>(
        screens::ProjectCycle::Records{roster, tower, figures, player, xmlData},
        screens::ProjectCycle::Home{home->homeTower, home->homeFigures}, dialogs, sounds, topBar,
        tutorialDirector, std::move(wiring));
}

}  // namespace game
