#pragma once
// Works on the tower: the floor above the top one, from its lock through the construction to
// the open floor, and the upgrades of a floor or the lobby (floor 0) from level 0 to 1 and from
// 1 to 2. Each costs money and time, and cubes finish it at once; the server decides what the
// player can pay and when a work is done.
#include <cstdint>
#include <functional>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/notifications/DeviceNotification.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/Tower.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"

namespace game {
class IXmlData;
}

namespace game::screens {

class TowerWorks : public platform::core::RefCounted {
public:
    // Question type whose Yes the game hands back to `startUpgradeOffice`.
    static constexpr int32_t UPGRADE_QUESTION = 80;

    // What the works read of the game as it stands: the player's record is a fresh one after a
    // logout.
    struct Game {
        Tower& tower;
        const platform::core::Ref<PlayerState>& player;
        const IXmlData* const& tables;
    };
    // Where the works show, and what they set off outside the tower.
    struct Wiring {
        // Home is the current window; its tower while it is built.
        std::function<bool()> homeShown;
        std::function<HomeTower*()> homeTower;
        // Home built again, with the floor just opened.
        std::function<void()> rebuildHome;
        // The floor view while it is the current window.
        std::function<FloorView*()> shownFloorView;
        // The lobby window is the current window; the window while it is up.
        std::function<bool()> lobbyShown;
        std::function<LobbyWindow*()> lobbyWindow;
        // A notification on the device, and one taken back.
        std::function<void(const DeviceNotification&, int64_t seconds)> leaveNotification;
        std::function<void(int32_t id)> takeBackNotification;
    };

    TowerWorks(Game game, Dialogs& dialogs, GameSounds& sounds, TutorialDirector& tutorial,
               TopBar& topBar, Wiring wiring);

    // --- The next floor.
    // Asks the server to open the floor of record index `x`, always tower.currentMaxFloorNum.
    void buildOfficeFinish(int32_t x);
    // The answer to "nextoffice".
    void buildNextOfficeStartOnServer(const ServerAnswer& answer);
    void usingCubeForBuild(int32_t cubeNum);
    // Seconds the construction of the next floor has left; meaningless while none runs.
    int64_t nextFloorRemainingTime() const;
    // The next floor's panel as its construction stands: lock and price, or the countdown; a
    // construction whose time has run out is completed.
    void refreshNextFloorPanel();
    void makeNotificationForBuildingOffice(int32_t floor, int64_t seconds);
    void cancelNotificationForBuildingOffice(int32_t floor);

    // --- Upgrades. Their area lives in the floor view and in the lobby window, and an upgrade
    // finishes only while that view is on screen. What the floor view sets off is virtual:
    // tests write it down.
    virtual void askOfficeUpgrade(int32_t floor);
    void startUpgradeOffice(int32_t floor);
    virtual void usingCubeForUpgrade(int32_t floor, int32_t cubeNum);
    virtual void upgradeOfficeFinish(int32_t floor);
    // The floor view of `floor`, or the lobby window for 0, is the current window.
    bool isUpgradeViewCurrent(int32_t floor) const;
    // Seconds the running upgrade of `floor` has left; meaningless while none runs.
    int64_t upgradeRemainingTime(int32_t floor) const;
    // Started and not yet finished: no second start is asked for or sent.
    bool isOfficeUpgradeRunning(int32_t floor) const;
    // The upgrade area of the floor view or lobby window shown: the button, or the progress of
    // a running upgrade; one whose time has run out is completed.
    void refreshOfficeUpgradeArea();
    // The same for `floor` whether or not its view is current yet.
    void showOfficeUpgradeArea(int32_t floor);

private:
    void onFloorOpened(int32_t x, const ServerAnswer& answer);
    void onUpgradeStarted(int32_t floor, const ServerAnswer& answer);
    void onUpgradeFinished(int32_t floor, const ServerAnswer& answer);

    const Game game_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TutorialDirector& tutorial_;
    TopBar& topBar_;
    const Wiring wiring_;
};

}  // namespace game::screens
