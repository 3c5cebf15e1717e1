/*
 * Derives the ranking bands from the player level table, so a changed level start moves the bands
 * with it.
 */
#include "game/app/tables/LevelBands.hpp"

#include <algorithm>

namespace game {

namespace {

std::array<int64_t, PlayerLevels::TOP_LEVEL + 1> expTable() {
    std::array<int64_t, PlayerLevels::TOP_LEVEL + 1> table{};
    for (int32_t level = 1; level <= PlayerLevels::TOP_LEVEL; ++level)
        table[level - 1] = PlayerLevels::startOf(level);
    table.back() = LevelBands::TOP_CEILING;
    return table;
}

}  // namespace

// Built at start-up from the level starts, which are constants and so already in place.
const std::array<int64_t, PlayerLevels::TOP_LEVEL + 1> LevelBands::EXP_TABLE = expTable();

int32_t LevelBands::bandOf(int32_t level) {
    return std::clamp(level / 5, 0, BAND_COUNT - 1);
}

LevelBands::Range LevelBands::expToLevelForUser(int64_t exp) {
    const int32_t level = PlayerLevels::levelOf(exp);
    const int32_t band = bandOf(level);
    // Experience 12,000 is level 5, band 1: the range runs from 10,000 - 1 = 9,999 to level 10's
    // start, 47,000.
    const int64_t minExp = band == 0 ? 0 : EXP_TABLE[5 * band - 1] - 1;
    const int64_t maxExp = band == BAND_COUNT - 1 ? EXP_TABLE.back() : EXP_TABLE[5 * band + 4];
    return {level, minExp, maxExp};
}

}  // namespace game
