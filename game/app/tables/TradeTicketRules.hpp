#pragma once
// Trade tickets of the trading event come by the clock: one for every full 180 seconds since
// the moment the server counts them from. The game asks for the tickets due at entry and one
// more on the last second of each period; the server credits them from its own clock.
#include <cstdint>

namespace game {

class TradeTicketRules {
public:
    static constexpr int64_t PERIOD = 180;

    // The tickets `elapsed` seconds have earned: whole periods, none for a time not yet begun.
    static int32_t ticketsFor(int64_t elapsed);
    // The seconds shown until the next ticket: 179 down to 0 within a period; above 179 while
    // the counted moment still lies ahead.
    static int64_t countdown(int64_t elapsed);
    // The tick asks for a ticket on the second the countdown shows 0.
    static bool isChargeDue(int64_t elapsed) { return countdown(elapsed) < 1; }
    // The tickets the server grants after `elapsed` seconds: a period's ticket is earned on
    // its last second, the one on which the tick asks for it.
    static int32_t ticketsEarned(int64_t elapsed) { return ticketsFor(elapsed + 1); }
};

}  // namespace game
