#pragma once
// What the whole process shares about the signed-in session: the credentials of every request,
// the game clock and where the tutorials stand.
#include <cstdint>
#include <optional>

#include "game/net/UserData.hpp"

namespace game {

class Session {
public:
    // The credentials of the game's requests, from the saved login; none before the load and
    // after a logout.
    static inline std::optional<UserData> userData;
    // The game clock in server seconds: replaced by every answer that carries a server time,
    // advanced by one on every tick; no countdown reads the device clock.
    static inline int64_t timeStampFromServer = 0;
    // 0 none, 1 the first guided tutorial, 2 the tab or campus tutorials pending or running.
    static inline int32_t isTutorialOn = 0;
    static inline bool isCampusTutorialEnd = false;

    // Everything back to its state before the first sign-in.
    static void reset();
};

}  // namespace game
