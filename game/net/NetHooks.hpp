#pragma once
// What the game-server client asks of the rest of the game: to hide the busy indicator when a
// request fails with nobody else to handle it, and to log out when the account has signed in
// elsewhere.
#include <functional>

namespace game {

struct NetHooks {
    std::function<void()> hideBusyIndicator;
    std::function<void()> signedInElsewhere;
};

}  // namespace game
