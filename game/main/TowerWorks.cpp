// The tower's works in the game: home, the floor view and the lobby window show them, and the
// device's notifications announce a floor's end.
#include "game/screens/TowerWorks.hpp"
#include "game/Main.hpp"
#include "game/main/Owners.hpp"
#include "game/notifications/DeviceNotification.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/LobbyDesk.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/screens/WindowIds.hpp"

namespace game {

// Each callback looks at the router and the windows when it is called, so the works follow the
// player from window to window without being told. They hold a bare pointer to the game and must
// not be called after it is gone.
template <>
platform::core::Ref<screens::TowerWorks> Main::make<screens::TowerWorks>() {
    screens::TowerWorks::Wiring wiring;
    wiring.homeShown = [this] { return windowRouter.current() == screens::HOME_WINDOW; };
    // May be null while home has no tower; it does not say whether home is the current window,
    // which homeShown answers.
    wiring.homeTower = [this] { return home->homeTower.get(); };
    // The old main view is removed before the new one is made, so the two do not stand side by
    // side.
    wiring.rebuildHome = [this] {
        home->removeMain();
        home->createMainAgain();
    };
    // Null unless the office control window is current, even if the floor room still holds a view;
    // the caller therefore gets a view only when it is the one on show.
    wiring.shownFloorView = [this]() -> screens::FloorView* {
        return windowRouter.current() == screens::OFFICE_CONTROL_WINDOW ? floorRoom->floorView.get()
                                                                        : nullptr;
    };
    wiring.lobbyShown = [this] {
        return windowRouter.current() == screens::LOBBY_APPLICANT_WINDOW;
    };
    // Unlike the floor view this is not tied to the current window: it hands out whatever the desk
    // holds, which can be null, and lobbyShown has to be asked separately.
    wiring.lobbyWindow = [this] { return lobbyDesk->lobbyWindow.get(); };
    wiring.leaveNotification = [this](const DeviceNotification& notification, int64_t seconds) {
        deviceReminders->leaveNotification(notification, seconds);
    };
    wiring.takeBackNotification = [this](int32_t id) { deviceReminders->takeBackNotification(id); };
    return platform::core::makeRef<screens::TowerWorks>(
        screens::TowerWorks::Game{tower, player, xmlData}, dialogs, sounds, tutorialDirector,
        topBar, std::move(wiring));
}

}  // namespace game
