#pragma once
// Where a screen's backdrop leaves the stage itself showing: points of a grid over a
// screenshot drawn in the stage's own colour.
#include <cstdint>
#include <string>
#include <vector>

namespace scene {

// "x,y" of each such point of the PNG at `screenshot`, 16 pixels apart, in the rows from `top`
// to `bottom` (all when not given).
std::vector<std::string> bareStagePoints(const std::string& screenshot, uint32_t stageColour,
                                         int top = 0, int bottom = -1);

}  // namespace scene
