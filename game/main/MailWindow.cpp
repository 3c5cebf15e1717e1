// The mailbox's place in the game. Every look at it starts with the salary report, whose answer
// sends a new-mail check of its own; the list and a mail are screens of their own, opened here,
// and taking a mail opens the list again.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/AnsweredBalance.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MailDetail.hpp"
#include "game/screens/MailList.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/ext/ToastMessage.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Weak;
using platform::ext::ToastMessage;

void Main::messageMaker() {
    if (!Root::netManager || !Session::userData) return;
    Weak<Main> self(this);
    Root::netManager->messageMaker(
        *Session::userData, roster.salaries(), [self](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m || !answer.equals("success", 1)) return;
            screens::takeBalance(answer, "gamerMoney", m->player.get(), &PlayerState::money,
                                 m->topBar.moneyNumText);
            m->checkBadgeMessage();
        });
}

void Main::checkBadgeMessage() {
    if (!Root::netManager || !Session::userData) return;
    Weak<Main> self(this);
    Root::netManager->loadmessage(*Session::userData, [self](const ServerAnswer& answer) {
        Main* m = self.get();
        if (!m || !answer.equals("success", 1)) return;
        Mailbox::takeServerTime(answer);
        const Mailbox mailbox = Mailbox::fromAnswer(answer);
        if (mailbox.hasMail() && !AppSettings::isAlreadyNotice &&
            mailbox.titlesMention(Root::SYS_TXT["INFO_SERVER_CODE"])) {
            AppSettings::isAlreadyNotice = true;
            ToastMessage::showToast(Root::SYS_TXT["INFO_SERVER_MSG"], ToastMessage::LONG);
        }
        if (m->homeTower && m->homeTower->newBadgeForMessage)
            m->homeTower->newBadgeForMessage->setVisible(mailbox.hasMail());
    });
}

void Main::showMailWindow() {
    // A popup that logout took down with every other modal is gone, whatever the field says.
    if (mailList && ModalStack::isOpen(mailList.get())) return;
    mailList = makeRef<screens::MailList>(
        panelPopupLayout(), sounds,
        screens::MailList::Wiring{[this] { closeMailWindow(); },
                                  [this](const Mail& mail) { showMailDetail(mail); }});
    ModalStack::open(mailList, stage(), ModalStack::Veil::Own);
    mailList->load();
}

void Main::closeMailWindow() {
    ModalStack::takeDown(mailList);
}

void Main::showMailDetail(const Mail& mail) {
    closeMailDetail();
    screens::MailDetail::Wiring wiring;
    wiring.close = [this] { closeMailDetail(); };
    wiring.salaryReport = [this] { messageMaker(); };
    wiring.billRain = [this](int64_t money) { createBillArt(money); };
    wiring.openList = [this] { showMailWindow(); };
    mailDetail = makeRef<screens::MailDetail>(
        panelPopupLayout(), mail, screens::MailDetail::Balances{player, dialogs, sounds, topBar},
        std::move(wiring));
    ModalStack::open(mailDetail, stage(), ModalStack::Veil::Own);
}

void Main::closeMailDetail() {
    ModalStack::takeDown(mailDetail);
}

}  // namespace game
