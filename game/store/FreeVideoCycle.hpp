#pragma once
// The cube store's free video row as the game server counts it: the videos paid in the
// current cycle and when the row's two-hour rest began. The server's answers (the load and
// every video reward) replace the device's copy, so the rest holds across a logout too.
#include <cstdint>

#include "game/net/ServerAnswer.hpp"

namespace game {

class FreeVideoCycle {
public:
    // Takes `freeAdCount` and `freeAdStartTime` (-1: no rest begun) when the answer has them.
    static void take(const ServerAnswer& answer);
    // Seconds of rest left at server time `now`; 0 while the row is free.
    static int64_t restLeft(int64_t now);
};

}  // namespace game
