// The campus as window 90: opened from home's drive-to-campus button, loaded from the server
// and handed to the campus screen, which starts the campus tutorial for a player without a
// campus; closed by its back button back to home. The street noise plays while it is open.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/net/NetManager.hpp"
#include "game/view/campus/CampusView.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Weak;
using platform::display::Event;

namespace {

CampusView* campusOf(const Main::ObjectRef& view) {
    return dynamic_cast<CampusView*>(view.get());
}

}  // namespace

void Main::showCampusScreen() {
    if (!Session::userData || !Root::netManager) return;
    removeMain();
    sounds.keyboardSoundTransform = 0;
    if (sounds.keyboardSoundChannel)
        sounds.keyboardSoundChannel->setVolume(sounds.keyboardSoundTransform);
    if (isEffectOn) citySoundPlay();

    const std::string ceo =
        roster.slots.empty() ? std::string() : roster.slots[0].staffId.value_or(std::string());
    auto view = makeRef<CampusView>(ceo, tower.currentMaxFloorNum);
    view->setY(topbarHeight);
    addChild(view);
    view->setHeight(AppSettings::height - topbarHeight - (AppSettings::isAdOn ? AD_HEIGHT : 0));
    campusView = view;

    Root::showBusyIndicator(true);
    Root::netManager->loadConstructData(
        *Session::userData,
        [this, weakView = Weak<CampusView>(view.get())](const ServerAnswer& answer) {
            CampusView* shown = weakView.get();
            if (!shown) {
                Root::showBusyIndicator(false);
                return;
            }
            if (answer.equals("success", 1)) {
                LocalSaveData::isCampusTutorialEnd(true);
            } else if (answer.equals("success", 2) && !LocalSaveData::isCampusTutorialEnd()) {
                shown->setCallbackTutorial([this](int32_t, std::optional<TutorialSite> step) {
                    if (step)
                        tutorialStep(*step);
                    else
                        startCampusTutorial();
                });
                // A price that moved on brings the catalogue back, and the secretary with it.
                shown->setCallbackTutorialAgain(
                    [this](TutorialSite site) { tutorialAgainAt(site); });
                // A failed construction ends the tutorial at once; it does not come back.
                shown->setCallbackTurorialImmEnd([this]() {
                    removeTutorialFinger();
                    endTutorial(CampusView::CAMPUS_TUTORIAL);
                });
            }
            shown->loadCompleteCampusData(answer);
        });
    view->addEventListener(CampusView::STATUS_UPDATE,
                           [this](Event& event) { onUserStatusUpdate(event); });
    view->addEventListener(Event::CLOSE, [this](Event& event) { onCloseCampusWindow(event); });
    windowRouter.setCurrent(CAMPUS_WINDOW);
    // The back key leaves the campus for home before it asks about quitting.
    countBackBtnPressed = 0;
}

void Main::onCloseCampusWindow(Event&) {
    stopCitySound();
    removeCampusWindow();
    createMainAgain();
    if (allWorkBtn) allWorkBtn->setVisible(false);
    if (allMoneyGetBtn) allMoneyGetBtn->setVisible(false);
    windowRouter.setCurrent(HOME_WINDOW);
    checkStaffNumOfPlacement();
}

void Main::campusUpdateStatus(int64_t clock) {
    if (auto* view = campusOf(campusView)) view->updateStatus(clock);
}

void Main::terminateCampusView() {
    if (auto* view = campusOf(campusView)) view->terminate();
}

}  // namespace game
