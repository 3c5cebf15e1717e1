/*
 * Builds the popup that lists the player's mails and fills it from the server's answer. The
 * popup's callbacks and the request each hold the list through a weak handle, so one that runs
 * late finds no list and does nothing to it.
 */
#include "game/screens/MailList.hpp"

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ModalStack.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

MailList::MailList(const PanelPopup::Layout& layout, GameSounds& sounds, Wiring wiring)
    : sounds_(sounds), wiring_(std::move(wiring)) {
    setName("mailList");
    Weak<MailList> self(this);
    popup_ = makeRef<MailListPopup>(
        layout,
        [self] {
            if (MailList* list = self.get()) {
                list->sounds_.buttonSoundPlay();
                list->wiring_.close();
            }
        },
        [self](const Mail& mail) {
            MailList* list = self.get();
            if (!list) return;
            list->sounds_.buttonSoundPlay();
            // The list goes with the press: nothing of it is touched after this.
            const auto openMail = list->wiring_.openMail;
            list->wiring_.close();
            openMail(mail);
        });
    addChild(popup_);
}

void MailList::load() {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<MailList> self(this);
    Root::netManager->loadmessage(*Session::userData, [self](const ServerAnswer& answer) {
        // Lowered ahead of the checks, so a failed answer or a list that has closed can't leave
        // the indicator up.
        Root::showBusyIndicator(false);
        if (!answer.equals("success", 1)) return;
        // The server's time is taken from a successful answer even when there is no list left to
        // fill.
        Mailbox::takeServerTime(answer);
        // The list may have been closed while its mailbox was out.
        if (MailList* list = self.get(); list && ModalStack::isOpen(list))
            list->popup_->fill(Mailbox::fromAnswer(answer), Mailbox::deviceOffset());
    });
}

}  // namespace game::screens
