/*
 * Asks the server to add trade tickets and writes the balance it answers into the top bar.
 */
#include "game/screens/TradeTicketClock.hpp"

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game::screens {

TradeTicketClock::TradeTicketClock(TopBar& topBar) : topBar_(topBar) {}

void TradeTicketClock::addTradeTicketByTime(int32_t _chargedNum) {
    if (!Session::userData || !Root::netManager) return;
    platform::core::Weak<TradeTicketClock> self(this);
    Root::netManager->addTradeTicketByTimeOnServer(
        *Session::userData, _chargedNum, [self](const ServerAnswer& answer) {
            TradeTicketClock* clock = self.get();
            // The answer is dropped if the clock has gone, the request failed or the bar has no
            // ticket text.
            if (!clock || !answer.equals("success", 1) || !clock->topBar_.tradeTicketNumText)
                return;
            // The "/10" is fixed text; the balance itself is not capped here.
            clock->topBar_.tradeTicketNumText->setText(
                NumberFormat::style1(answer.toInt64("tradeTicketNum")) + "/10");
        });
}

}  // namespace game::screens
