/*
 * Keeps the list of open start-up notices, oldest first, and hides the home view while one is up.
 * Opening appends to the list and to the modal stack, and both ways of closing end in
 * closeStartUpNotice.
 */
#include "game/screens/StartUpNotices.hpp"

#include <algorithm>

#include "game/app/AppSettings.hpp"
#include "game/utils/ModalStack.hpp"

namespace game::screens {

using platform::core::makeRef;

StartUpNotices::StartUpNotices(Stamps stamps, GameSounds& sounds, Wiring wiring)
    : stamps_(stamps), sounds_(sounds), wiring_(std::move(wiring)) {}

void StartUpNotices::showEventPopup() {
    showStartUpNotice("eventBackImg1_" + AppSettings::sysLanguage, "doNotShowToday",
                      stamps_.cubeSale);
}

// This notice has its own key and stamp, so putting one off for the day leaves the other alone.
void StartUpNotices::showEventPopup6() {
    showStartUpNotice("eventBackImg6_" + AppSettings::sysLanguage, "doNotShowToday6",
                      stamps_.tradingEvent);
}

void StartUpNotices::showStartUpNotice(const std::string& picture, const char* stampKey,
                                       int64_t& stamp) {
    wiring_.showHome(false);
    // The close callback holds a plain pointer to this object, which must therefore outlive its
    // notices.
    auto notice = makeRef<StartUpNotice>(
        picture, wiring_.layout(), StartUpNotice::Stamp{stamp, stampKey, wiring_.saveOnDevice()},
        sounds_, StartUpNotice::Wiring{[this](StartUpNotice& gone) { closeStartUpNotice(&gone); }});
    notices.push_back(notice);
    ModalStack::open(notice, wiring_.stage(), ModalStack::Veil::Own);
}

void StartUpNotices::closeStartUpNotice(StartUpNotice* notice) {
    const auto it = std::find(notices.begin(), notices.end(), notice);
    // A notice that is no longer in the list is ignored, so a second close does nothing.
    if (it == notices.end()) return;
    // Erasing drops the list's reference; this copy keeps the notice alive through the steps
    // below.
    const auto gone = *it;
    notices.erase(it);
    gone->terminate();
    ModalStack::close(gone.get());
    gone->removeFromParent();
    gone->dispose();
    // With two notices open, closing the first leaves home hidden until the second goes too.
    if (notices.empty()) wiring_.showHome(true);
}

bool StartUpNotices::closeUpperStartUpNotice() {
    // Returns false when something else lies on top, so the caller can tell that nothing was
    // closed.
    if (notices.empty() || !ModalStack::isTop(notices.back().get())) return false;
    sounds_.buttonSoundPlay();
    closeStartUpNotice(notices.back().get());
    return true;
}

// Lets go of the pictures and empties the list without touching the modal stack or the home view.
void StartUpNotices::forget() {
    for (const auto& notice : notices) notice->terminate();
    notices.clear();
}

}  // namespace game::screens
