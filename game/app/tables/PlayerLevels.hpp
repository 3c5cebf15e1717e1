#pragma once
// The player's levels 1 to 60 by the company's total experience. The game and the local server
// both read it: the server pays a level-up reward only for a level the experience has reached.
#include <array>
#include <cstdint>
#include <string>

namespace game {

class PlayerLevels {
public:
    static constexpr int32_t TOP_LEVEL = 60;
    // The start of the level after the top: no experience reaches it.
    static constexpr int64_t BEYOND_TOP_LEVEL_EXP = 999'999'999'999;

    // The level of a total experience: 1 below 1,000 (and for any negative value), 60 from
    // 3,863,000 on.
    static int32_t levelOf(int64_t exp);
    // The experience at which a level begins; BEYOND_TOP_LEVEL_EXP for 61, 0 for any level
    // outside 1 to 61.
    static int64_t startOf(int32_t level);
    // Progress within the level, 0 at its start and just under 100 before the next.
    static double gaugePercent(int64_t exp);
    // The company-size picture of a level, "titleIcon1" to "titleIcon12", one per five levels.
    static std::string titleIconName(int32_t level);
    // The money a rise to a level pays; the cube it pays is always one.
    static int32_t rewardMoney(int32_t level) { return 500 * (level - 1); }
    static constexpr int32_t REWARD_CUBE = 1;

private:
    static const std::array<int64_t, TOP_LEVEL> kStarts;
};

}  // namespace game
