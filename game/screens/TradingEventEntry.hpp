#pragma once
// The way into the trading event: its picture with its period, the proposal to join it whose
// Yes enters it, and the entry that takes the server's chips, tickets and ticket clock and opens
// the event market.
#include <cstdint>
#include <functional>

#include "game/market/TradingEventState.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/screens/TradingEventPopups.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"

namespace game::screens {

class TradingEventEntry : public platform::core::RefCounted {
public:
    // What the entry sets off outside its own room.
    struct Wiring {
        // Where the pop-ups go, as the stage is now.
        std::function<TradingEventPopups::Place()> place;
        // The information hides the home screen under it while it is up.
        std::function<void(bool visible)> homeVisible;
        // Asks for the trade tickets the wait has earned.
        std::function<void(int32_t tickets)> addTradeTickets;
        // The event market as the current window, unless it is already.
        std::function<void()> openEventMarket;
    };

    TradingEventEntry(TradingEventState& event, GameSounds& sounds, TopBar& topBar, Wiring wiring);

    void showSimulationEventInfoPopup();
    void simulationEventPopup();
    // The entry: the server's balances and ticket clock, then the event market.
    void enterSimulationEvent();
    void onSimulationParticipation(const ServerAnswer& answer);

    // The event's proposal and information, each while it is up.
    const platform::core::Ref<TradingEventPopups> popups;

private:
    TradingEventState& event_;
    TopBar& topBar_;
    const Wiring wiring_;
};

}  // namespace game::screens
