// The campus as window 90: opened from home's drive-to-campus button and closed by its back
// button back to home; the screen itself is game/screens/CampusScreen.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/CampusScreen.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/view/campus/CampusView.hpp"

namespace game {

using platform::core::makeRef;

// Without a signed-in user or a net manager it returns before home is taken down, so the player
// keeps a window.
void Main::showCampusScreen() {
    if (!Session::userData || !Root::netManager) return;
    home->removeMain();
    screens::CampusScreen::Wiring wiring;
    wiring.statusUpdate = [this](platform::display::Event& event) { onUserStatusUpdate(event); };
    wiring.leave = [this] {
        // This must come before setCurrent(HOME_WINDOW): removeCampusWindow() acts only while the
        // router still says CAMPUS_WINDOW, and would otherwise leave the campus screen lying over
        // home.
        removeCampusWindow();
        home->createMainAgain();
        if (home->homeTower && home->homeTower->allWorkBtn)
            home->homeTower->allWorkBtn->setVisible(false);
        if (home->homeTower && home->homeTower->allMoneyGetBtn)
            home->homeTower->allMoneyGetBtn->setVisible(false);
        windowRouter.setCurrent(screens::HOME_WINDOW);
        tower.checkStaffNumOfPlacement(roster);
    };
    wiring.startTutorial = [this] { tutorialDirector.startCampusTutorial(); };
    wiring.tutorialStep = [this](TutorialSite site) { tutorialDirector.tutorialStep(site); };
    wiring.tutorialAgainAt = [this](TutorialSite site) { tutorialDirector.tutorialAgainAt(site); };
    wiring.endTutorial = [this] {
        tutorialDirector.removeTutorialFinger();
        tutorialDirector.endTutorial(CampusView::CAMPUS_TUTORIAL);
    };
    // The height passed is what remains below the top bar, less the ad strip when ads are on. With
    // a height of 960, a top bar of 60 and no ads, the screen gets 900 and starts at y 60.
    campusScreen = makeRef<screens::CampusScreen>(
        roster, tower, sounds, settings.isEffectOn,
        AppSettings::height - playLayout.topbarHeight -
            (AppSettings::isAdOn ? screens::PlayLayout::AD_HEIGHT : 0),
        std::move(wiring));
    campusScreen->setY(playLayout.topbarHeight);
    addChild(campusScreen);
    campusScreen->open();
    windowRouter.setCurrent(screens::CAMPUS_WINDOW);
    // The back key leaves the campus for home before it asks about quitting.
    countBackBtnPressed = 0;
}

// A call while another window is current, or after the screen is gone, changes nothing. It leaves
// the router on CAMPUS_WINDOW, so the caller has to name the next window.
void Main::removeCampusWindow() {
    if (windowRouter.current() != screens::CAMPUS_WINDOW || !campusScreen) return;
    campusScreen->close();
    campusScreen->removeFromParent(true);
    campusScreen = nullptr;
}

}  // namespace game
