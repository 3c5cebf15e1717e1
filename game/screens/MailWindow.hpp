#pragma once
// The mailbox's place in the game: the salary report that lets the server bill the day's
// salaries and make the due mails, the new-mail mark, the list, a mail and the take of its gift.
// The list and a mail are screens of their own, opened here; taking a mail opens the list again.
#include <cstdint>
#include <functional>

#include "game/dialogs/Dialogs.hpp"
#include "game/mail/Mailbox.hpp"
#include "game/screens/MailDetail.hpp"
#include "game/screens/MailList.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/view/component/PanelPopup.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

class MailWindow : public platform::core::RefCounted {
public:
    // What the mailbox sets off outside its own room.
    struct Wiring {
        // Where the list and a mail lie, as the stage is now.
        std::function<PanelPopup::Layout()> layout;
        std::function<platform::display::Stage*()> stage;
        // The player's record of the session.
        std::function<PlayerState*()> player;
        // The lobby's new-mail mark, shown while mail waits.
        std::function<void(bool shown)> newMailMark;
        // The money a gift brought falls as notes.
        std::function<void(int64_t money)> billRain;
    };

    MailWindow(const StaffRoster& roster, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
               Wiring wiring);

    // Every look at the mailbox starts with the salary report; its answer checks for new mail.
    void messageMaker();
    void checkBadgeMessage();
    void showMailWindow();
    void showMailDetail(const Mail& mail);
    void closeMailWindow();
    void closeMailDetail();
    // The session is over: neither is shown again.
    void forget();

    // Each while it is up; the list and a mail are never up together.
    platform::core::Ref<MailList> mailList;
    platform::core::Ref<MailDetail> mailDetail;

private:
    const StaffRoster& roster_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    const Wiring wiring_;
};

}  // namespace game::screens
