#pragma once
// Whether each text keeps to the room it is given beyond its own box: its letters stay inside
// the panel, card or plate they are written on, and keep clear of the pictures and texts beside
// them in their row (an icon, the next column, a drop-down's arrow).
#include <string>
#include <vector>

#include "tests/scene/screens/ScreenInspection.hpp"

namespace scene {

// The texts, as the screen inspection found them, that cross the frame they are written on or
// run into a neighbour; each named with what it crosses.
std::vector<std::string> crowdedTexts(const platform::display::Stage& stage,
                                      const std::vector<ScreenInspection::ShownText>& texts);

}  // namespace scene
