// The trading event's information: its picture with the period the server gave, over the
// whole screen and the top bar, until its close button is pressed.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;

void Main::showSimulationEventInfoPopup() {
    if (simulationEventInfoPopup && ModalStack::isOpen(simulationEventInfoPopup.get())) return;
    simulationEventInfoPopup = nullptr;
    if (windowRouter.current() == HOME_WINDOW && homeTower) homeTower->setVisible(false);
    auto popup = makeRef<EventPopUp>(
        "eventSimulationBackImg_" + AppSettings::sysLanguage,
        static_cast<int32_t>(gamerScreenHeight.value_or(AppSettings::height)), topbarHeight,
        getPosYtoCenterBelowTopBar(600), EventPopUp::PERIOD, simulationEventPeriod.value_or(""));
    popup->addEventListener(platform::display::Event::CHANGE, [this](platform::display::Event& e) {
        const auto* pressed = std::any_cast<std::string>(&e.data());
        if (!pressed || *pressed != "closeBtn") return;
        buttonSoundPlay();
        closeSimulationEventInfoPopup();
    });
    simulationEventInfoPopup = popup;
    auto* onStage = stage() ? stage() : platform::display::Stage::current();
    ModalStack::open(popup, onStage, ModalStack::Veil::Own);
    // Over the home screen the market has not yet brought the period: the server tells it.
    if (simulationEventPeriod || !Session::userData || !Root::netManager) return;
    platform::core::Weak<EventPopUp> shown(popup.get());
    platform::core::Weak<Main> self(this);
    Root::netManager->loadSimulationPeriod(
        *Session::userData, [self, shown](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m || !answer.equals("success", 1)) return;
            m->simulationEventPeriod = answer.text("eventPeriod");
            if (EventPopUp* popup = shown.get()) popup->setPeriod(*m->simulationEventPeriod);
        });
}

void Main::closeSimulationEventInfoPopup() {
    if (!simulationEventInfoPopup) return;
    const auto popup = std::move(simulationEventInfoPopup);
    popup->terminate();
    ModalStack::close(popup.get());
    popup->removeFromParent();
    popup->dispose();
    if (windowRouter.current() == HOME_WINDOW && homeTower) homeTower->setVisible(true);
}

}  // namespace game
