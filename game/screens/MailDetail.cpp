/*
 * Shows one mail and handles its two ways out: putting it away, or taking it through the server.
 * Both end the mail by calling close, so what runs later works on copies of the balances, the
 * callbacks and the mail. A take's answer updates the balances, lets the gained money fall, and
 * then has the salary report and the list opened.
 */
#include "game/screens/MailDetail.hpp"

#include "game/Root.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/AnsweredBalance.hpp"
#include "game/state/Session.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

MailDetail::MailDetail(const PanelPopup::Layout& layout, const Mail& mail, Balances balances,
                       Wiring wiring)
    : mail_(mail), balances_(std::move(balances)), wiring_(std::move(wiring)) {
    setName("mailDetail");
    Weak<MailDetail> self(this);
    popup_ = makeRef<MailDetailPopup>(
        layout, mail, Mailbox::deviceOffset(),
        [self] {
            if (MailDetail* detail = self.get()) detail->putAway();
        },
        [self] {
            if (MailDetail* detail = self.get()) detail->take();
        });
    addChild(popup_);
}

void MailDetail::putAway() {
    balances_.sounds.buttonSoundPlay();
    // The mail goes here: nothing of it is touched after this.
    const auto salaryReport = wiring_.salaryReport;
    // Closing may destroy this object and wiring_ with it, which is why the callback was copied to
    // a local first.
    wiring_.close();
    salaryReport();
}

// The mail closes without waiting for the answer, and also when no request could be sent.
void MailDetail::take() {
    balances_.sounds.buttonSoundPlay();
    const PlayerState* gamer = balances_.player.get();
    if (Root::netManager && Session::userData) {
        // The balance is noted at the tap because the answer gives the new total, not the gift. A
        // missing record or an unreadable balance counts as 0.
        const double moneyBefore =
            !gamer ? 0 : LooseNumber::parse(gamer->money.value_or("")).value_or(0);
        Root::netManager->takeGiftFromMessage(
            *Session::userData, mail_.index,
            [b = balances_, w = wiring_, mail = mail_, moneyBefore](const ServerAnswer& answer) {
                PlayerState* player = b.player.get();
                // On a failure the list is not opened again and no balance changes.
                if (!player || !answer.equals("success", 1)) return;
                takeBalance(answer, "gamerMoney", player, &PlayerState::money,
                            b.topBar.moneyNumText);
                // From 1200 to an answered 1500 the gain is 300; an answer without gamerMoney
                // gives 0.
                const double gained =
                    answer.number("gamerMoney").value_or(moneyBefore) - moneyBefore;
                w.billRain(static_cast<int64_t>(gained));
                takeBalance(answer, "gamerCube", player, &PlayerState::cube, b.topBar.cubeNumText);
                takeBalance(answer, "gamerFame", player, &PlayerState::fame, b.topBar.fameNumText);
                // Recruit tickets show only in the recruit window, which reads the record.
                takeBalance(answer, "gamerTicket", player, &PlayerState::ticket, nullptr);
                w.salaryReport();
                w.openList();
                // A notice ends here, with the list open but no alert about a gift.
                if (!Mailbox::isGift(mail.type)) return;
                b.dialogs.alert(Mailbox::giftLine(mail, Root::SYS_TXT) +
                                Root::SYS_TXT["ALERT_GET"]);
                if (mail.type == "money") b.sounds.coinSoundPlay();
            });
    }
    // The mail goes here: nothing of it is touched after this.
    wiring_.close();
}

}  // namespace game::screens
