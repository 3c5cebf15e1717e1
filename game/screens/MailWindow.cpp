/*
 * Asks the server for the player's mail and shows it as a list or as a single mail. A salary
 * report that succeeds updates the money and then checks the mailbox, which sets the new-mail mark
 * and may raise a toast. The list and the mail lead to each other through callbacks wired here,
 * and both open and close through ModalStack.
 */
#include "game/screens/MailWindow.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/AnsweredBalance.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/ext/ToastMessage.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;
using platform::ext::ToastMessage;

MailWindow::MailWindow(const StaffRoster& roster, Dialogs& dialogs, GameSounds& sounds,
                       TopBar& topBar, Wiring wiring)
    : roster_(roster),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      wiring_(std::move(wiring)) {}

void MailWindow::messageMaker() {
    if (!Root::netManager || !Session::userData) return;
    Weak<MailWindow> self(this);
    Root::netManager->messageMaker(*Session::userData, roster_.salaries(),
                                   [self](const ServerAnswer& answer) {
                                       MailWindow* mail = self.get();
                                       if (!mail || !answer.equals("success", 1)) return;
                                       // The balance is taken before the mailbox is asked for, so
                                       // the money shown doesn't wait on the second request.
                                       takeBalance(answer, "gamerMoney", mail->wiring_.player(),
                                                   &PlayerState::money, mail->topBar_.moneyNumText);
                                       mail->checkBadgeMessage();
                                   });
}

void MailWindow::checkBadgeMessage() {
    if (!Root::netManager || !Session::userData) return;
    Weak<MailWindow> self(this);
    Root::netManager->loadmessage(*Session::userData, [self](const ServerAnswer& answer) {
        MailWindow* mail = self.get();
        // A failed answer leaves the mark as it was.
        if (!mail || !answer.equals("success", 1)) return;
        Mailbox::takeServerTime(answer);
        const Mailbox mailbox = Mailbox::fromAnswer(answer);
        // isAlreadyNotice keeps later checks from repeating the toast; nothing here sets it back.
        if (mailbox.hasMail() && !AppSettings::isAlreadyNotice &&
            mailbox.titlesMention(Root::SYS_TXT["INFO_SERVER_CODE"])) {
            AppSettings::isAlreadyNotice = true;
            ToastMessage::showToast(Root::SYS_TXT["INFO_SERVER_MSG"], ToastMessage::LONG);
        }
        // Set with or without a toast, so an empty mailbox also takes the mark down.
        mail->wiring_.newMailMark(mailbox.hasMail());
    });
}

void MailWindow::showMailWindow() {
    // A popup that logout took down with every other modal is gone, whatever the field says.
    if (mailList && ModalStack::isOpen(mailList.get())) return;
    mailList =
        makeRef<MailList>(wiring_.layout(), sounds_,
                          MailList::Wiring{[this] { closeMailWindow(); },
                                           [this](const Mail& mail) { showMailDetail(mail); }});
    // Opened before it loads, because the answer fills only a list that ModalStack holds open.
    ModalStack::open(mailList, wiring_.stage(), ModalStack::Veil::Own);
    mailList->load();
}

void MailWindow::closeMailWindow() {
    ModalStack::takeDown(mailList);
}

void MailWindow::showMailDetail(const Mail& mail) {
    // Takes down an earlier mail only; the list has closed itself before its row calls this.
    closeMailDetail();
    MailDetail::Wiring wiring;
    wiring.close = [this] { closeMailDetail(); };
    wiring.salaryReport = [this] { messageMaker(); };
    wiring.billRain = wiring_.billRain;
    wiring.openList = [this] { showMailWindow(); };
    mailDetail = makeRef<MailDetail>(
        wiring_.layout(), mail, MailDetail::Balances{wiring_.player(), dialogs_, sounds_, topBar_},
        std::move(wiring));
    ModalStack::open(mailDetail, wiring_.stage(), ModalStack::Veil::Own);
}

void MailWindow::closeMailDetail() {
    ModalStack::takeDown(mailDetail);
}

// Lets go of the references without telling ModalStack, so it can't stand in for the close methods
// while a screen is up.
void MailWindow::forget() {
    mailList = nullptr;
    mailDetail = nullptr;
}

}  // namespace game::screens
