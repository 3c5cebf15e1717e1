// Trade tickets by the clock during the trading event: the game asks for those due and shows
// the balance the server answers.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game {

void Main::addTradeTicketByTime(int32_t _chargedNum) {
    if (!Session::userData || !Root::netManager) return;
    platform::core::Weak<Main> self(this);
    Root::netManager->addTradeTicketByTimeOnServer(
        *Session::userData, _chargedNum, [self](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m || !answer.equals("success", 1) || !m->topBar.tradeTicketNumText) return;
            m->topBar.tradeTicketNumText->setText(
                NumberFormat::style1(answer.toInt64("tradeTicketNum")) + "/10");
        });
}

}  // namespace game
