#pragma once
// The mailbox's list: it loads the mailbox under the busy indicator, and a row opens its mail in
// the list's place.
#include <functional>

#include "game/mail/Mailbox.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/view/mail/MailListPopup.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class MailList : public platform::display::Sprite {
public:
    // What the list sets off outside its own room.
    struct Wiring {
        // The list is done with: the game takes it down.
        std::function<void()> close;
        // A row's mail opens once the list is down.
        std::function<void(const Mail&)> openMail;
    };

    MailList(const PanelPopup::Layout& layout, GameSounds& sounds, Wiring wiring);

    // Asks for the mailbox; its answer fills the list while the list is still up.
    void load();

    const platform::core::Ref<MailListPopup>& popup() const { return popup_; }

    const char* kind() const override { return "MailList"; }

private:
    GameSounds& sounds_;
    const Wiring wiring_;
    platform::core::Ref<MailListPopup> popup_;
};

}  // namespace game::screens
