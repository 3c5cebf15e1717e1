/*
 * Wraps the campus view: it mutes the office sound, starts the street noise, loads the campus and
 * passes the view's events to the callbacks in the wiring. The owner calls open after
 * construction, tick while the screen is shown, and close before removing it. The server's answer
 * comes back through onLoaded, which sets up the tutorial callbacks if they are needed and then
 * hands the answer to the view.
 */
#include "game/screens/CampusScreen.hpp"

#include <string>
#include <utility>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/view/campus/CampusView.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;
using platform::display::Event;

CampusScreen::CampusScreen(const StaffRoster& roster, const Tower& tower, GameSounds& sounds,
                           bool effectsOn, double height, Wiring wiring)
    : sounds_(sounds), wiring_(std::move(wiring)) {
    setName("campusScreen");
    // The office's clatter is not heard out on the campus.
    sounds_.keyboardSoundTransform = 0;
    // The channel may be null; the stored level is set either way, and a channel that exists gets
    // it at once.
    if (sounds_.keyboardSoundChannel)
        sounds_.keyboardSoundChannel->setVolume(sounds_.keyboardSoundTransform);
    if (effectsOn) sounds_.citySoundPlay();

    // Slot 0 holds the CEO. With no slots, or no id in the slot, the view gets an empty text.
    const std::string ceo =
        roster.slots.empty() ? std::string() : roster.slots[0].staffId.value_or(std::string());
    view_ = makeRef<CampusView>(ceo, tower.currentMaxFloorNum);
    addChild(view_);
    view_->setHeight(height);
    view_->addEventListener(CampusView::STATUS_UPDATE, [this](Event& event) {
        if (wiring_.statusUpdate) wiring_.statusUpdate(event);
    });
    view_->addEventListener(Event::CLOSE, [this](Event&) {
        // Leaving takes this screen down; it stays alive until its button is done.
        const platform::core::Ref<CampusScreen> keep(this);
        // The callback is stored in this object and makes the desk drop its reference, so without
        // the extra one the function would be destroyed while it runs.
        if (wiring_.leave) wiring_.leave();
    });
}

void CampusScreen::open() {
    if (!Session::userData || !Root::netManager) return;
    Root::showBusyIndicator(true);
    // The answer may arrive after the player has left. The weak reference then gives null, and all
    // that remains is to take the busy indicator down.
    Root::netManager->loadConstructData(
        *Session::userData, [self = Weak<CampusScreen>(this)](const ServerAnswer& answer) {
            if (CampusScreen* screen = self.get())
                screen->onLoaded(answer);
            else
                Root::showBusyIndicator(false);
        });
}

void CampusScreen::onLoaded(const ServerAnswer& answer) {
    // Success 1 marks the tutorial as finished on the device, so a later answer of 2 no longer
    // sets it up.
    if (answer.equals("success", 1)) {
        LocalSaveData::isCampusTutorialEnd(true);
    } else if (answer.equals("success", 2) && !LocalSaveData::isCampusTutorialEnd()) {
        // The callbacks are set before the view takes the answer below, so they are in place for
        // anything it does while loading. A call without a step asks for the first talk; a call
        // with one names the control just used.
        view_->setCallbackTutorial([this](int32_t, std::optional<TutorialSite> step) {
            if (step) {
                if (wiring_.tutorialStep) wiring_.tutorialStep(*step);
            } else if (wiring_.startTutorial) {
                wiring_.startTutorial();
            }
        });
        // A price that moved on brings the catalogue back, and the secretary with it.
        view_->setCallbackTutorialAgain([this](TutorialSite site) {
            if (wiring_.tutorialAgainAt) wiring_.tutorialAgainAt(site);
        });
        // A failed construction ends the tutorial at once; it does not come back.
        view_->setCallbackTurorialImmEnd([this]() {
            if (wiring_.endTutorial) wiring_.endTutorial();
        });
    }
    // Reached for every answer, whatever its success code; this method leaves other codes to the
    // view.
    view_->loadCompleteCampusData(answer);
}

void CampusScreen::tick(int64_t clock) {
    view_->updateStatus(clock);
}

void CampusScreen::close() {
    sounds_.stopCitySound();
    view_->terminate();
}

}  // namespace game::screens
