/*
 * Shows one popup picture, and on a press plays the button sound, stamps the server time if the
 * player asked for no more today, and hands itself to the close callback.
 */
#include "game/screens/StartUpNotice.hpp"

#include <any>

#include "game/state/Session.hpp"

namespace game::screens {

using platform::core::Weak;
using platform::display::Event;

StartUpNotice::StartUpNotice(const std::string& picture, const Layout& layout, Stamp stamp,
                             GameSounds& sounds, Wiring wiring)
    : stamp_(stamp),
      sounds_(sounds),
      wiring_(std::move(wiring)),
      popup_(platform::core::makeRef<EventPopUp>(picture, layout.gamerScreenHeight,
                                                 layout.topbarHeight, layout.panelTop)) {
    setName("startUpNotice");
    // The notice owns the popup, so a strong reference in the popup's listener would close a
    // circle and keep both alive.
    Weak<StartUpNotice> self(this);
    popup_->addEventListener(Event::CHANGE, [self](Event& e) {
        if (StartUpNotice* notice = self.get())
            notice->onPress(std::any_cast<std::string>(&e.data()));
    });
    addChild(popup_);
}

// A null name, from an event without a string, still closes the notice but leaves the stamp alone.
void StartUpNotice::onPress(const std::string* pressed) {
    sounds_.buttonSoundPlay();
    if (pressed && *pressed == "doNotShowTodayBtn") {
        // The stamp is a reference, so this updates the owner's copy even on a device without a
        // local save.
        stamp_.stamp = Session::timeStampFromServer;
        if (stamp_.device) {
            stamp_.device->setWhole(stamp_.key, stamp_.stamp);
            stamp_.device->flush();
        }
    }
    // Comes last because the callback may take the notice down; no member is used after it.
    wiring_.close(*this);
}

}  // namespace game::screens
