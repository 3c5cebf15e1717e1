// The way into the trading event: its pop-ups' place in the game, and the entry that takes the
// server's chips, tickets and ticket clock and opens the event market.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/TradeTicketRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;

namespace {

std::string ticketText(int64_t tickets) {
    return NumberFormat::style1(tickets) + "/10";
}

}  // namespace

screens::TradingEventPopups::Place Main::tradingEventPlace() const {
    auto* onStage = stage() ? stage() : platform::display::Stage::current();
    return {onStage, topbarHeight,
            static_cast<int32_t>(gamerScreenHeight.value_or(AppSettings::height)),
            getPosYtoCenterBelowTopBar(600)};
}

platform::core::Ref<screens::TradingEventPopups> Main::makeTradingEventPopups() {
    screens::TradingEventPopups::Wiring wiring;
    wiring.enter = [this] { enterSimulationEvent(); };
    wiring.homeVisible = [this](bool visible) {
        if (windowRouter.current() == HOME_WINDOW && homeTower) homeTower->setVisible(visible);
    };
    return makeRef<screens::TradingEventPopups>(tradingEvent, sounds, std::move(wiring));
}

void Main::showSimulationEventInfoPopup() {
    tradingEventPopups->showInfo(tradingEventPlace());
}

void Main::simulationEventPopup() {
    tradingEventPopups->showProposal(tradingEventPlace());
}

void Main::enterSimulationEvent() {
    if (!Session::userData || !Root::netManager) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->checkSimulationParticipation(
        *Session::userData, [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            if (Main* m = self.get(); m && answer.equals("success", 1))
                m->onSimulationParticipation(answer);
        });
}

void Main::onSimulationParticipation(const ServerAnswer& answer) {
    if (topBar.simulationNoticeTimeText)
        topBar.simulationNoticeTimeText->setText(tradingEvent.simulationEventPeriod.value_or(""));
    tradingEvent.simulationTradeTicketChargedTime = answer.toInt64("chargedTime");
    if (topBar.chipNumText)
        topBar.chipNumText->setText(NumberFormat::style1(answer.toInt64("chipNum")));
    if (topBar.tradeTicketNumText)
        topBar.tradeTicketNumText->setText(ticketText(answer.toInt64("tradeTicket")));
    tradingEvent.chipBuyCount = static_cast<int32_t>(answer.toInt64("chipBuyCount"));
    // The tickets the wait has earned; asked for even when none are due.
    tradeTicketClock->addTradeTicketByTime(TradeTicketRules::ticketsFor(
        Session::timeStampFromServer - tradingEvent.simulationTradeTicketChargedTime));

    if (windowRouter.current() != STOCK_WINDOW) {
        windowRouter.takeDown();
        drawStockWindow(0, true);
        windowRouter.setCurrent(STOCK_WINDOW);
    }
}

}  // namespace game
