/*
 * Opens and closes two modal pop-ups, the event's information picture and the proposal to join,
 * and puts the period from the server into both. Each is held by a reference while it is up, and
 * asking for one that is still on the modal stack does nothing. The period is written to the
 * shared event state, so it outlasts the pop-up that asked for it. Server answers and button
 * callbacks reach this object through weak references.
 */
#include "game/screens/TradingEventPopups.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/tower/EventProjectPopup.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

namespace {

// Stands in the proposal until the server tells the period, and stays there if the request fails.
constexpr const char* kNoPeriod = "--";

}  // namespace

TradingEventPopups::TradingEventPopups(TradingEventState& event, GameSounds& sounds, Wiring wiring)
    : event_(event), sounds_(sounds), wiring_(std::move(wiring)) {}

void TradingEventPopups::showInfo(const Place& place) {
    // The reference alone does not prove that the picture is up, as the modal stack can drop it
    // elsewhere; a stale one is let go and a new picture built.
    if (info_ && ModalStack::isOpen(info_.get())) return;
    info_ = nullptr;
    // Paired with the true in closeInfo, which brings the home screen back.
    wiring_.homeVisible(false);
    auto popup = makeRef<EventPopUp>("eventSimulationBackImg_" + AppSettings::sysLanguage,
                                     place.screenHeight, place.topbarHeight, place.pictureTop,
                                     EventPopUp::PERIOD, event_.simulationEventPeriod.value_or(""));
    Weak<TradingEventPopups> self(this);
    popup->addEventListener(platform::display::Event::CHANGE, [self](platform::display::Event& e) {
        // The pointer form of any_cast gives null for data of another type instead of throwing, so
        // such events are ignored.
        const auto* pressed = std::any_cast<std::string>(&e.data());
        TradingEventPopups* popups = self.get();
        if (!popups || !pressed || *pressed != "closeBtn") return;
        popups->sounds_.buttonSoundPlay();
        popups->closeInfo();
    });
    info_ = popup;
    ModalStack::open(popup, place.stage, ModalStack::Veil::Own);
    // Over the home screen the market has not yet brought the period: the server tells it.
    if (event_.simulationEventPeriod || !Session::userData || !Root::netManager) return;
    // Tied to this very picture: if it is closed before the answer, the period is still kept in
    // the event state and only the drawing is skipped.
    Weak<EventPopUp> shown(popup.get());
    Root::netManager->loadSimulationPeriod(
        *Session::userData, [self, shown](const ServerAnswer& answer) {
            TradingEventPopups* popups = self.get();
            if (!popups || !answer.equals("success", 1)) return;
            popups->event_.simulationEventPeriod = answer.text("eventPeriod");
            if (EventPopUp* popup = shown.get())
                popup->setPeriod(*popups->event_.simulationEventPeriod);
        });
}

void TradingEventPopups::closeInfo() {
    if (!info_) return;
    // The local reference keeps the picture alive through the steps below, while info_ is already
    // empty, so a second closeInfo in the meantime returns at once.
    const auto popup = std::move(info_);
    info_ = nullptr;
    popup->terminate();
    ModalStack::close(popup.get());
    popup->removeFromParent();
    popup->dispose();
    wiring_.homeVisible(true);
}

void TradingEventPopups::showProposal(const Place& place) {
    if (proposal_ && ModalStack::isOpen(proposal_.get())) return;
    // Clears away a proposal that has left the modal stack, together with its period text.
    closeProposal();
    const double width = place.stage ? place.stage->stageWidth() : AppSettings::width;
    const double height = place.stage ? place.stage->stageHeight() : AppSettings::height;
    Weak<TradingEventPopups> self(this);
    auto popup = makeRef<EventProjectPopup>(
        Root::SYS_TXT["STOCK_SIM_TITLE"], Root::SYS_TXT["STOCK_SIM_SUB"], kNoPeriod, width, height,
        place.topbarHeight, [self](EventProjectPopup::Choice choice) {
            TradingEventPopups* popups = self.get();
            if (!popups) return;
            popups->sounds_.buttonSoundPlay();
            // Entering may outlive the proposal: it runs from a copy.
            const auto enter = popups->wiring_.enter;
            // Closed whatever the choice; only Yes goes on to enter the event.
            popups->closeProposal();
            if (choice == EventProjectPopup::Choice::Yes) enter();
        });
    popup->setName("simulationEventPopup");
    proposal_ = popup;
    // Kept so that the answer can reach the text; closeProposal empties it, and a later answer
    // then updates only the event state.
    periodText_ = popup->timeLeftText();
    ModalStack::open(popup, place.stage, ModalStack::Veil::Own);

    // Unlike showInfo, this asks at each opening, even when the event state already holds a
    // period.
    if (!Session::userData || !Root::netManager) return;
    Root::showBusyIndicator(true);
    Root::netManager->loadSimulationPeriod(*Session::userData, [self](const ServerAnswer& answer) {
        Root::showBusyIndicator(false);
        TradingEventPopups* popups = self.get();
        if (!popups || !answer.equals("success", 1)) return;
        popups->event_.simulationEventPeriod = answer.text("eventPeriod");
        if (popups->periodText_)
            popups->periodText_->setText(*popups->event_.simulationEventPeriod);
    });
}

void TradingEventPopups::closeProposal() {
    // Cleared before the early return, so no text is left behind even when there is no proposal.
    periodText_ = nullptr;
    if (!proposal_) return;
    const auto popup = std::move(proposal_);
    proposal_ = nullptr;
    ModalStack::close(popup.get());
    popup->removeFromParent();
    popup->dispose();
}

void TradingEventPopups::forget() {
    info_ = nullptr;
    proposal_ = nullptr;
    periodText_ = nullptr;
}

}  // namespace game::screens
