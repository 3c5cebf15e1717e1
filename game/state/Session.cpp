/*
 * Returns credentials, clock and tutorial state to their starting values.
 */
#include "game/state/Session.hpp"

namespace game {

void Session::reset() {
    userData.reset();
    timeStampFromServer = 0;
    isTutorialOn = 0;
    isCampusTutorialEnd = false;
}

}  // namespace game
