/*
 * Links the event's pop-ups to the entry request and spreads the server's numbers over the event
 * state and the top bar. The proposal's Yes calls enterSimulationEvent, which asks the server; a
 * successful answer goes to onSimulationParticipation, which fills in the balances, asks for the
 * earned tickets and finally opens the market.
 */
#include "game/screens/TradingEventEntry.hpp"

#include "game/Root.hpp"
#include "game/app/tables/TradeTicketRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game::screens {

using platform::core::makeRef;

namespace {

std::string ticketText(int64_t tickets) {
    return NumberFormat::style1(tickets) + "/10";
}

}  // namespace

// popups is declared before wiring_ and so is initialised first: homeVisible is copied out of the
// parameter before the rest is moved away. Swapping the two members would hand popups an emptied
// function.
TradingEventEntry::TradingEventEntry(TradingEventState& event, GameSounds& sounds, TopBar& topBar,
                                     Wiring wiring)
    : popups(makeRef<TradingEventPopups>(
          event, sounds,
          TradingEventPopups::Wiring{[this] { enterSimulationEvent(); }, wiring.homeVisible})),
      event_(event),
      topBar_(topBar),
      wiring_(std::move(wiring)) {}

void TradingEventEntry::showSimulationEventInfoPopup() {
    // The place is asked for at each showing, so it fits the stage as it is then.
    popups->showInfo(wiring_.place());
}

void TradingEventEntry::simulationEventPopup() {
    popups->showProposal(wiring_.place());
}

void TradingEventEntry::enterSimulationEvent() {
    if (!Session::userData || !Root::netManager) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<TradingEventEntry> self(this);
    Root::netManager->checkSimulationParticipation(
        *Session::userData, [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            // On failure the indicator still goes down, but no balance changes and the market
            // stays closed.
            if (TradingEventEntry* entry = self.get(); entry && answer.equals("success", 1))
                entry->onSimulationParticipation(answer);
        });
}

void TradingEventEntry::onSimulationParticipation(const ServerAnswer& answer) {
    if (topBar_.simulationNoticeTimeText)
        topBar_.simulationNoticeTimeText->setText(event_.simulationEventPeriod.value_or(""));
    // Stored before the subtraction below reads it: with a server time of 1000 and a charged time
    // of 400, ticketsFor is given 600.
    event_.simulationTradeTicketChargedTime = answer.toInt64("chargedTime");
    if (topBar_.chipNumText)
        topBar_.chipNumText->setText(NumberFormat::style1(answer.toInt64("chipNum")));
    if (topBar_.tradeTicketNumText)
        topBar_.tradeTicketNumText->setText(ticketText(answer.toInt64("tradeTicket")));
    event_.chipBuyCount = static_cast<int32_t>(answer.toInt64("chipBuyCount"));
    // The tickets the wait has earned; asked for even when none are due.
    wiring_.addTradeTickets(TradeTicketRules::ticketsFor(Session::timeStampFromServer -
                                                         event_.simulationTradeTicketChargedTime));
    // Last, so that the charged time and the chip purchase count are already in the event state
    // when the market opens.
    wiring_.openEventMarket();
}

}  // namespace game::screens
