// The project cycle in the game: home and the floor view drawn again, the quests, the level,
// the rating prompt and the device's notifications are the game's.
#include "game/screens/ProjectCycle.hpp"
#include "game/Main.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/RatingPrompt.hpp"
#include "game/screens/TopBarLevel.hpp"

namespace game {

platform::core::Ref<screens::ProjectCycle> Main::makeProjectCycle() {
    screens::ProjectCycle::Wiring wiring;
    wiring.isBeginnersWingsEnabled = [this] { return isBeginnersWingsEnabled(); };
    wiring.isHomeCurrent = [this] { return windowRouter.current() == screens::HOME_WINDOW; };
    wiring.makeHomeCurrent = [this] { windowRouter.setCurrent(screens::HOME_WINDOW); };
    wiring.rebuildHome = [this](bool customersProject) {
        removeOfficeControlWindow();
        if (customersProject) {
            removeHomeWindow();
            // The customer's offer is used up.
            homeFigures->sendCustomerAway();
        }
        // Home is built anew; one still standing goes first, so it is never built twice.
        if (homeTower) removeMain();
        createMainAgain();
        windowRouter.setCurrent(screens::HOME_WINDOW);
    };
    wiring.isFloorViewShown = [this](int32_t floor) { return isFloorViewShown(floor); };
    wiring.redrawFloorView = [this](int32_t floor) {
        removeOfficeControlWindow();
        drawOfficeControlView(floor);
    };
    wiring.projectQuest = [this](int32_t projectIndex) {
        questChecks.checkProjectQuest(projectIndex);
    };
    wiring.questBadge = [this] { questChecks.checkAllQuestForBadge(); };
    wiring.billRain = [this](int64_t money) { createBillArt(money); };
    wiring.refreshLevel = [this] { topBarLevel->refreshGamerLevel(); };
    wiring.ratingPrompt = [this] { ratingPrompt->checkShowRatingBox(); };
    wiring.isWindowOpen = [] { return isWindowOpen(); };
    wiring.leave = [this](const DeviceNotification& notification, int64_t seconds) {
        leaveNotification(notification, seconds);
    };
    wiring.takeBack = [this](int32_t id) { takeBackNotification(id); };
    wiring.takeStaffBook = [this](const ServerAnswer& answer) { takeStaffBook(answer); };
    return platform::core::makeRef<screens::ProjectCycle>(
        screens::ProjectCycle::Records{roster, tower, figures, player, xmlData},
        screens::ProjectCycle::Home{homeTower, homeFigures}, dialogs, sounds, topBar,
        tutorialDirector, std::move(wiring));
}

}  // namespace game
