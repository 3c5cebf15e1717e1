/*
 * Opens, ticks and removes the campus, and clears away every room when the session ends. The
 * campus screen knows nothing of home, the router or the tutorial; it reaches them through the
 * callbacks filled in here. The router's current window and the campusScreen reference must change
 * together, because removal and the tick check both.
 */
#include "game/screens/CampusDesk.hpp"

#include <utility>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/state/Session.hpp"
#include "game/view/campus/CampusView.hpp"
#include "game/view/component/TakeOff.hpp"

namespace game::screens {

using platform::core::makeRef;

CampusDesk::CampusDesk(Game game, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
                       TutorialDirector& tutorialDirector, WindowRouter& windowRouter,
                       Wiring wiring)
    : vehicleGarage(game.garage),
      game_(game),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      tutorialDirector_(tutorialDirector),
      windowRouter_(windowRouter),
      wiring_(std::move(wiring)) {}

void CampusDesk::showCampusScreen() {
    // Checked before home is taken down, so without a session the player keeps the window he has.
    if (!Session::userData || !Root::netManager) return;
    wiring_.takeDownHome();
    CampusScreen::Wiring wiring;
    wiring.statusUpdate = [this](platform::display::Event& event) { onUserStatusUpdate(event); };
    // The campus must go first: removeCampusWindow does nothing once the router's current window
    // is no longer CAMPUS_WINDOW, so setting HOME_WINDOW earlier would leave the screen up.
    wiring.leave = [this] {
        removeCampusWindow();
        wiring_.buildHomeAgain();
        windowRouter_.setCurrent(HOME_WINDOW);
        game_.tower.checkStaffNumOfPlacement(game_.roster);
    };
    wiring.startTutorial = [this] { tutorialDirector_.startCampusTutorial(); };
    wiring.tutorialStep = [this](TutorialSite site) { tutorialDirector_.tutorialStep(site); };
    wiring.tutorialAgainAt = [this](TutorialSite site) { tutorialDirector_.tutorialAgainAt(site); };
    wiring.endTutorial = [this] {
        tutorialDirector_.removeTutorialFinger();
        tutorialDirector_.endTutorial(CampusView::CAMPUS_TUTORIAL);
    };
    const PlayLayout& layout = game_.layout;
    // The height is what remains between the top bar and the ad strip: 960 with a bar of 60 and a
    // strip of 100 leaves 800.
    campusScreen =
        makeRef<CampusScreen>(game_.roster, game_.tower, sounds_, game_.settings.isEffectOn,
                              AppSettings::height - layout.topbarHeight -
                                  (AppSettings::isAdOn ? PlayLayout::AD_HEIGHT : 0),
                              std::move(wiring));
    campusScreen->setY(layout.topbarHeight);
    game_.host.addChild(campusScreen);
    campusScreen->open();
    windowRouter_.setCurrent(CAMPUS_WINDOW);
    // The back key leaves the campus for home before it asks about quitting.
    game_.backKeyPresses = 0;
}

void CampusDesk::removeCampusWindow() {
    if (windowRouter_.current() != CAMPUS_WINDOW || !campusScreen) return;
    campusScreen->close();
    campusScreen->removeFromParent(true);
    campusScreen = nullptr;
}

void CampusDesk::tick(int64_t clock) {
    if (windowRouter_.current() == CAMPUS_WINDOW && campusScreen) campusScreen->tick(clock);
}

// Works from the references and not from the router, so a room is closed whichever window is
// current. Going through removeCampusWindow would skip a campus that is not the current window.
void CampusDesk::endSession() {
    if (garageScreen) {
        garageScreen->close();
        takeOff(garageScreen);
    }
    if (campusScreen) {
        campusScreen->close();
        takeOff(campusScreen);
    }
    takeOff(tradeShop);
}

}  // namespace game::screens
