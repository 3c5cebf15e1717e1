#pragma once
// A mail, opened from the mailbox's list: put away, or taken (a notice is taken the same way).
// The server pays a gift; its answer comes once the mail is down and opens the list again.
#include <cstdint>
#include <functional>

#include "game/dialogs/Dialogs.hpp"
#include "game/mail/Mailbox.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/mail/MailDetailPopup.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class MailDetail : public platform::display::Sprite {
public:
    // What the mail sets off outside its own room.
    struct Wiring {
        // The mail is done with (put away or taken): the game takes it down.
        std::function<void()> close;
        // The salary report, as at every look at the mailbox.
        std::function<void()> salaryReport;
        // The money a gift brought falls as notes.
        std::function<void(int64_t money)> billRain;
        // The list opens again after a take.
        std::function<void()> openList;
    };
    // What a take's answer changes; it outlives the mail. An answer that comes once the
    // player's record has gone (the session is over) is dropped.
    struct Balances {
        platform::core::Weak<PlayerState> player;
        Dialogs& dialogs;
        GameSounds& sounds;
        TopBar& topBar;
    };

    MailDetail(const PanelPopup::Layout& layout, const Mail& mail, Balances balances,
               Wiring wiring);

    const platform::core::Ref<MailDetailPopup>& popup() const { return popup_; }

    const char* kind() const override { return "MailDetail"; }

private:
    void putAway();
    void take();

    const Mail mail_;
    Balances balances_;
    const Wiring wiring_;
    platform::core::Ref<MailDetailPopup> popup_;
};

}  // namespace game::screens
