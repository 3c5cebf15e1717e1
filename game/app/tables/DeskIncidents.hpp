#pragma once
// Broken computers and sleepers, as the tick rolls them and the local server bounds their pay:
// each second two rolls of 1 to 1000, one per kind, each marking a desk above the threshold
// (940 in a tower of up to five floors, 980 above); a mended desk pays r x level / 2 for r
// from 2 to 4.
#include <cstdint>

namespace game {

class DeskIncidents {
public:
    static constexpr int32_t SIDES = 1000;
    static constexpr int32_t ROLLS_PER_SECOND = 2;
    // Each desk can be marked once by each kind.
    static constexpr int32_t MARKS_PER_FLOOR = 8;

    static int32_t threshold(int32_t topFloor) { return topFloor <= 5 ? 940 : 980; }
    static int64_t mostPerMend(int32_t level) { return 4 * int64_t{level} / 2; }
    // The most `seconds` of rolls can mark, at three times their rate, and rounded up.
    static int64_t mostIncidents(int32_t topFloor, int64_t seconds) {
        const int64_t chances = int64_t{ROLLS_PER_SECOND} * seconds * (SIDES - threshold(topFloor));
        return (3 * chances + SIDES - 1) / SIDES;
    }
};

}  // namespace game
