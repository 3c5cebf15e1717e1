#pragma once
// How well each text on the screen reads against what is drawn behind it: the contrast of the
// text's colour with the colour that most of its laid-out lines show around the letters, as
// the ratio of their relative luminances, (lighter + 0.05) / (darker + 0.05).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Stage.hpp"
#include "tests/scene/screens/ScreenInspection.hpp"

namespace scene {

// The least contrast a text may have.
constexpr double kLeastTextContrast = 4.5;

double contrastRatio(uint32_t rgb, uint32_t otherRgb);

// The texts (as the screen inspection found them) whose contrast with their background falls
// short, each with the two colours and the ratio. `screenshot` is the PNG of the stage as it
// is now, at one pixel per unit. Texts under a layer of the stage that lies over them (a
// pop-up and its veil) are left to that layer, and texts under a control (a bar's button) to
// that control.
std::vector<std::string> faintTexts(platform::display::Stage& stage,
                                    const std::vector<ScreenInspection::ShownText>& texts,
                                    const std::string& screenshot);

}  // namespace scene
