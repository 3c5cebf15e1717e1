#pragma once
// The cube store's free video row: the device counts the videos started from it in the
// current cycle (a tap on a ready video counts, whatever becomes of the video) and starts the
// two-hour rest when the third ends. The server pays only the views it has confirmed and keeps
// a rest of its own: one it began later than the device's (after a logout cleared the device,
// say) holds on the device too.
#include <cstdint>

#include "game/net/ServerAnswer.hpp"

namespace game {

class FreeVideoCycle {
public:
    // Takes the server's `freeAdStartTime` when it begins a rest later than the device's.
    static void take(const ServerAnswer& answer);
    // A video of the row ended at server time `now`: at the cycle's count it rests from now.
    static void videoEnded(int64_t now);
    // Seconds of rest left at server time `now`; 0 while the row is free.
    static int64_t restLeft(int64_t now);

private:
    static void restFrom(int64_t start);
};

}  // namespace game
