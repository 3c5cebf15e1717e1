// The mailbox. Every look at it starts with the salary report, whose answer sends a new-mail
// check of its own; the list loads the mailbox under the busy indicator, a mail opens from its
// row, and taking it (a notice is taken the same way) opens the list again.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/ext/ToastMessage.hpp"
#include "platform/runtime/TimeZone.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Weak;
using platform::ext::ToastMessage;

namespace {

// The mailbox's answer carries the server's clock; only a present, numeric time is taken.
void takeServerTime(const ServerAnswer& answer) {
    if (answer.number("serverTimeStamp"))
        Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
}

int64_t deviceOffset() {
    return platform::runtime::TimeZone::utcOffsetAt(Session::timeStampFromServer);
}

}  // namespace

void Main::messageMaker() {
    if (!Root::netManager || !Session::userData) return;
    Weak<Main> self(this);
    Root::netManager->messageMaker(
        *Session::userData, sumStaffSalary(), [self](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m || !answer.equals("success", 1)) return;
            m->applyBalance(answer, "gamerMoney", m->topBar.moneyNumText, &PlayerState::money);
            m->checkBadgeMessage();
        });
}

void Main::checkBadgeMessage() {
    if (!Root::netManager || !Session::userData) return;
    Weak<Main> self(this);
    Root::netManager->loadmessage(*Session::userData, [self](const ServerAnswer& answer) {
        Main* m = self.get();
        if (!m || !answer.equals("success", 1)) return;
        takeServerTime(answer);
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
    if (mailListPopup && ModalStack::isOpen(mailListPopup.get())) return;
    mailListPopup = makeRef<MailListPopup>(
        panelPopupLayout(),
        [this] {
            buttonSoundPlay();
            closeMailWindow();
        },
        [this](const Mail& mail) {
            buttonSoundPlay();
            closeMailWindow();
            showMailDetail(mail);
        });
    ModalStack::open(mailListPopup, stage(), ModalStack::Veil::Own);
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<MailListPopup> shown(mailListPopup.get());
    Root::netManager->loadmessage(*Session::userData, [shown](const ServerAnswer& answer) {
        Root::showBusyIndicator(false);
        if (!answer.equals("success", 1)) return;
        takeServerTime(answer);
        // The list may have been closed while its mailbox was out.
        if (MailListPopup* list = shown.get(); list && ModalStack::isOpen(list))
            list->fill(Mailbox::fromAnswer(answer), deviceOffset());
    });
}

void Main::closeMailWindow() {
    ModalStack::takeDown(mailListPopup);
}

void Main::showMailDetail(const Mail& mail) {
    closeMailDetail();
    mailDetailPopup = makeRef<MailDetailPopup>(
        panelPopupLayout(), mail, deviceOffset(),
        [this] {
            buttonSoundPlay();
            closeMailDetail();
            messageMaker();
        },
        [this, mail] {
            buttonSoundPlay();
            closeMailDetail();
            takeMail(mail);
        });
    ModalStack::open(mailDetailPopup, stage(), ModalStack::Veil::Own);
}

void Main::closeMailDetail() {
    ModalStack::takeDown(mailDetailPopup);
}

void Main::takeMail(const Mail& mail) {
    if (!Root::netManager || !Session::userData) return;
    const double moneyBefore =
        !player ? 0 : LooseNumber::parse(player->money.value_or("")).value_or(0);
    Weak<Main> self(this);
    Root::netManager->takeGiftFromMessage(
        *Session::userData, mail.index, [self, mail, moneyBefore](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m || !answer.equals("success", 1)) return;
            m->applyBalance(answer, "gamerMoney", m->topBar.moneyNumText, &PlayerState::money);
            const double gained = answer.number("gamerMoney").value_or(moneyBefore) - moneyBefore;
            m->createBillArt(static_cast<int64_t>(gained));
            m->applyBalance(answer, "gamerCube", m->topBar.cubeNumText, &PlayerState::cube);
            m->applyBalance(answer, "gamerFame", m->topBar.fameNumText, &PlayerState::fame);
            // Recruit tickets show only in the recruit window, which reads the record.
            m->applyBalance(answer, "gamerTicket", nullptr, &PlayerState::ticket);
            m->messageMaker();
            m->showMailWindow();
            if (!Mailbox::isGift(mail.type)) return;
            m->alert(Mailbox::giftLine(mail, Root::SYS_TXT) + Root::SYS_TXT["ALERT_GET"]);
            if (mail.type == "money") m->coinSoundPlay();
        });
}

}  // namespace game
