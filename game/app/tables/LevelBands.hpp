#pragma once
// The twelve level bands of the rankings: levels 1 to 4, then five levels a band, the last
// holding 55 to 60. A band names the company-size picture and the experience range the level
// ranking asks the server for. The game and the local server read it.
#include <array>
#include <cstdint>

#include "game/app/tables/PlayerLevels.hpp"

namespace game {

class LevelBands {
public:
    static constexpr int32_t BAND_COUNT = 12;
    // The top band's ceiling: no experience total of the game is meant to reach it.
    static constexpr int64_t TOP_CEILING = 9999999;
    // 0, the starts of levels 2 to 60, then TOP_CEILING.
    static const std::array<int64_t, PlayerLevels::TOP_LEVEL + 1> EXP_TABLE;

    struct Range {
        int32_t gamerLevel;
        // One below the band's first experience total (0 for the first band).
        int64_t min_exp;
        // The first total of the next band.
        int64_t max_exp;
    };

    static int32_t bandOf(int32_t level);
    // The level of an experience total and its band's range.
    static Range expToLevelForUser(int64_t exp);
};

}  // namespace game
