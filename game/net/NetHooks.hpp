#pragma once
// What the game-server client asks of the rest of the game: whether a request just sent takes
// the busy indicator's newest wait as its own, to close that wait when the request fails with
// nobody else to handle it, to log out when the account has signed in elsewhere, to show
// the server's state again when a request that changes the game got no answer in time (the
// server may have carried it out all the same), and to tell the player that a request failed.
#include <functional>

namespace game {

struct NetHooks {
    std::function<bool()> claimBusyIndicator;
    std::function<void()> hideBusyIndicator;
    std::function<void()> signedInElsewhere;
    std::function<void()> answerLost;
    std::function<void()> requestFailed;
};

}  // namespace game
