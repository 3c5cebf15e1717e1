// The player's level, as the top bar, the rewards and the level-up window read it.
#include "game/Main.hpp"
#include "game/app/tables/PlayerLevels.hpp"

namespace game {

int32_t Main::expToLevelForUser(int32_t exp) {
    return PlayerLevels::levelOf(exp);
}

int64_t Main::levelToSumExpForUser(int32_t level) {
    return PlayerLevels::startOf(level);
}

}  // namespace game
