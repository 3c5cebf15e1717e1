/*
 * Drains a gauge by one unit per frame and derives the stress from its width, 4.5 units to a
 * point.
 */
#include "game/app/tables/VacationHold.hpp"

#include <algorithm>
#include <cmath>

namespace game {

VacationHold::VacationHold(int32_t stress)
    : gauge_(std::clamp(stress, 0, 100) / 100.0 * GAUGE_WIDTH) {}

int32_t VacationHold::stressOf(double gauge) {
    return static_cast<int32_t>(std::floor(gauge / GAUGE_WIDTH * 100));
}

VacationHold::Frame VacationHold::frame(int32_t stress) {
    Frame result;
    // From stress 1 the gauge goes from 4.5 to 3.5, which reads as 0; passing that 0 back ends the
    // hold.
    if (stress > 0) {
        gauge_ -= 1;
    } else {
        gauge_ = 0;
        result.ended = true;
    }
    result.stress = stressOf(gauge_);
    if (gauge_ > 0) ++frameCount_;
    return result;
}

int32_t VacationHold::release() {
    const int32_t counted = frameCount_;
    frameCount_ = 0;
    return counted;
}

}  // namespace game
