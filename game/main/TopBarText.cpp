// The top bar's balances rewritten from the player's record after a change made elsewhere.
#include "game/Main.hpp"

namespace game {

void Main::refreshTopbarText() {
    topBar.showBalances();
    refreshGamerLevel();
}

}  // namespace game
