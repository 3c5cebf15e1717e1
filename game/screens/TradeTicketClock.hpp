#pragma once
// Trade tickets by the clock during the trading event: the game asks for those due and shows
// the balance the server answers.
#include <cstdint>

#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"

namespace game::screens {

class TradeTicketClock : public platform::core::RefCounted {
public:
    explicit TradeTicketClock(TopBar& topBar);

    // Asks for trade tickets by the clock and shows the new balance.
    void addTradeTicketByTime(int32_t _chargedNum);

private:
    TopBar& topBar_;
};

}  // namespace game::screens
