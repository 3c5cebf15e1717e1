// The way into the trading event: the proposal with the event's period, and the entry that
// takes the server's chips, tickets and ticket clock and opens the event market.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/TradeTicketRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/tower/EventProjectPopup.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;

namespace {

constexpr const char* kNoPeriod = "--";

std::string ticketText(int64_t tickets) {
    return NumberFormat::style1(tickets) + "/10";
}

}  // namespace

void Main::simulationEventPopup() {
    if (simulationEventPopupContainer && ModalStack::isOpen(simulationEventPopupContainer.get()))
        return;
    closeSimulationEventPopup();
    auto* onStage = stage() ? stage() : platform::display::Stage::current();
    const double width = onStage ? onStage->stageWidth() : AppSettings::width;
    const double height = onStage ? onStage->stageHeight() : AppSettings::height;
    auto popup = makeRef<EventProjectPopup>(
        Root::SYS_TXT["STOCK_SIM_TITLE"], Root::SYS_TXT["STOCK_SIM_SUB"], kNoPeriod, width, height,
        topbarHeight, [this](EventProjectPopup::Choice choice) {
            buttonSoundPlay();
            closeSimulationEventPopup();
            if (choice == EventProjectPopup::Choice::Yes) enterSimulationEvent();
        });
    popup->setName("simulationEventPopup");
    simulationEventPopupContainer = popup;
    simulationPeriodText = popup->timeLeftText();
    ModalStack::open(popup, onStage, ModalStack::Veil::Own);

    if (!Session::userData || !Root::netManager) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->loadSimulationPeriod(*Session::userData, [self](const ServerAnswer& answer) {
        Root::showBusyIndicator(false);
        Main* m = self.get();
        if (!m || !answer.equals("success", 1)) return;
        m->simulationEventPeriod = answer.text("eventPeriod");
        if (m->simulationPeriodText) m->simulationPeriodText->setText(*m->simulationEventPeriod);
    });
}

void Main::closeSimulationEventPopup() {
    simulationPeriodText = nullptr;
    if (!simulationEventPopupContainer) return;
    const auto popup = std::move(simulationEventPopupContainer);
    ModalStack::close(popup.get());
    popup->removeFromParent();
    popup->dispose();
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
        topBar.simulationNoticeTimeText->setText(simulationEventPeriod.value_or(""));
    simulationTradeTicketChargedTime = answer.toInt64("chargedTime");
    if (topBar.chipNumText)
        topBar.chipNumText->setText(NumberFormat::style1(answer.toInt64("chipNum")));
    if (topBar.tradeTicketNumText)
        topBar.tradeTicketNumText->setText(ticketText(answer.toInt64("tradeTicket")));
    chipBuyCount = static_cast<int32_t>(answer.toInt64("chipBuyCount"));
    // The tickets the wait has earned; asked for even when none are due.
    addTradeTicketByTime(TradeTicketRules::ticketsFor(Session::timeStampFromServer -
                                                      simulationTradeTicketChargedTime));

    if (windowRouter.current() != STOCK_WINDOW) {
        windowRouter.takeDown();
        drawStockWindow(0, true);
        windowRouter.setCurrent(STOCK_WINDOW);
    }
}

}  // namespace game
