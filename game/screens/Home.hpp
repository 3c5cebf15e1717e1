#pragma once
// Home between the bars: the tower with its figures, gauges and buttons, and the bottom bar. It
// is built on entry after the load, taken down when another window opens (the figures and the
// scroll place are kept) and built again on return.
#include <cstdint>
#include <functional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/market/TradingEventState.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/PlayLayout.hpp"
#include "game/screens/WindowRouter.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/Applicants.hpp"
#include "game/state/HomeFiguresState.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/ProjectTimes.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "game/vehicles/Garage.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game {
class IXmlData;
}

namespace game::screens {

class Home : public platform::core::RefCounted {
public:
    // The records home shows, each the session's own.
    struct Records {
        HomeFiguresState& figures;
        StaffRoster& roster;
        Tower& tower;
        Applicants& applicants;
        const platform::core::Ref<PlayerState>& player;
        const Garage& garage;
        const TradingEventState& tradingEvent;
        const IXmlData* const& tables;
    };
    // Where home stands: `host` holds the tower under the bars and the buttons over it.
    struct Place {
        platform::display::Sprite& host;
        PlayLayout& layout;
        WindowRouter& router;
    };
    // The services home speaks and plays through.
    struct Services {
        Dialogs& dialogs;
        GameSounds& sounds;
        TopBar& topBar;
        TutorialDirector& tutorialDirector;
    };
    // What home sets off outside it.
    struct Wiring {
        std::function<void()> drawTopBar;
        std::function<void()> driveToCampus;
        // Every idle floor starts its project of that slot.
        std::function<void(int32_t slot)> startAllWork;
        // The next floor's construction ran out while home was away.
        std::function<void(int32_t floor)> buildOfficeFinish;
        // A started project's times, and its finish report.
        std::function<ProjectTimes(int32_t requireTime, int32_t staffOnFloor, int32_t project)>
            projectTimes;
        std::function<void(int32_t project)> projectFinish;
        std::function<void()> checkQuestBadges;
        std::function<void()> checkMessageBadge;
        // The player came back home: the back key asks to quit at its next press.
        std::function<void()> backAtHome;
    };

    // The figures get `figuresWiring` with their parking floor's answers filled in by home.
    Home(Records records, Place place, Services services, HomeFigures::Wiring figuresWiring,
         Wiring wiring);

    // The first build of home after the load: the bars and the tower, scrolled to the lobby
    // unless the account was just created.
    void createUI(bool signedUp);
    // The tower's scroll container under the top bar, with the floors, the next floor and the
    // lobby; disposed when home is left, built again on return.
    void drawFloors();
    // Each open floor's gauge or reward button as its projects stand; a project whose time has
    // run out is reported finished at once.
    void createProjectRedGageAndButton();
    // The five window buttons under the tower, once per load.
    void drawBottomBar();
    void removeMain();
    void createMainAgain();
    // The buttons over the bottom bar (campus, work-all, collect-all, trading event, cafe).
    void createHomeButtons();
    // The router's take-down of home; only while home is current.
    void removeHomeWindow();
    // The home tab: back from another window, or down to the lobby when home is current.
    void returnToHome();

    // The tower while home is shown; none while another window is up.
    platform::core::Ref<HomeTower> homeTower;
    platform::core::Ref<BottomBar> bottomBar;
    // --- The home's figures, visitors, gift box, desk markers, parking floor, bonus box and the
    // customer's event project.
    platform::core::Ref<HomeFigures> homeFigures;
    // The applicants the lobby keeps at its upgrade level.
    int32_t maxKeepNum = 0;

    // Where tests stand in for the figures: the parking floor in the tower as it stands, and
    // its vehicle; the bonus box; a customer for floor `floorNum`, `dice` picking its look.
    std::function<bool()> isParkingFloorShown;
    std::function<bool()> isVehicleOnParkingLot;
    std::function<void(const std::string& idxVovorGrade)> toggleVovorInVehicle;
    std::function<bool()> isBeginnersWingsEnabled;
    std::function<void(int32_t floorNum, int32_t dice)> showCustomer;

private:
    Records records_;
    Place place_;
    Services services_;
    Wiring wiring_;
};

}  // namespace game::screens
