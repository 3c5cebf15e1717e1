/*
 * Answers level questions from one table of starting experience. The level is found by a search in
 * it, and the gauge builds on that level and the starts on either side.
 */
#include "game/app/tables/PlayerLevels.hpp"

#include <algorithm>

namespace game {

// Must stay in ascending order, since the level is found by binary search; element 0 is level 1.
const std::array<int64_t, PlayerLevels::TOP_LEVEL> PlayerLevels::kStarts = {
    0,       1000,    3000,    6000,    10000,   15000,   21200,   28600,   37200,   47000,
    58000,   70400,   84200,   99400,   116000,  134000,  153700,  175100,  198200,  223000,
    249500,  278000,  308500,  341000,  375500,  412000,  451000,  492500,  536500,  583000,
    632000,  684000,  739000,  797000,  858000,  922000,  989700,  1061100, 1136200, 1215000,
    1297500, 1384400, 1475700, 1571400, 1671500, 1776000, 1885900, 2001200, 2121900, 2248000,
    2379500, 2517400, 2661700, 2812400, 2969500, 3133000, 3304100, 3482800, 3669100, 3863000,
};

int32_t PlayerLevels::levelOf(int64_t exp) {
    // The first start above the experience ends the player's level.
    const auto above = std::upper_bound(kStarts.begin(), kStarts.end(), exp);
    // At 3,000 the first start above is 6,000 at index 3, so the level is 3. A negative total
    // gives index 0, raised to 1.
    return std::max<int32_t>(1, static_cast<int32_t>(above - kStarts.begin()));
}

int64_t PlayerLevels::startOf(int32_t level) {
    if (level >= 1 && level <= TOP_LEVEL) return kStarts[level - 1];
    if (level == TOP_LEVEL + 1) return BEYOND_TOP_LEVEL_EXP;
    return 0;
}

double PlayerLevels::gaugePercent(int64_t exp) {
    const int32_t level = levelOf(exp);
    const double start = static_cast<double>(startOf(level));
    // At level 60 this is the huge start of level 61, so the gauge stays close to 0 there and the
    // divisor is never zero.
    const double next = static_cast<double>(startOf(level + 1));
    return std::max(0.0, (static_cast<double>(exp) - start) / (next - start) * 100.0);
}

std::string PlayerLevels::titleIconName(int32_t level) {
    // Level 60 would give 12; the clamp keeps it in the last band with 55 to 59.
    const int32_t band = std::clamp(level / 5, 0, 11);
    return "titleIcon" + std::to_string(band + 1);
}

}  // namespace game
