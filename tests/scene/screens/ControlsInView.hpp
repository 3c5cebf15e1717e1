#pragma once
// The controls of a screen that a player can never bring into view: a named button that lies
// outside the stage, or outside the clipped view it sits in, further than that view's own
// scroll can bring it.
#include <string>
#include <vector>

#include "platform/display/Stage.hpp"

namespace scene {

std::vector<std::string> controlsOutOfView(platform::display::Stage& stage);

}  // namespace scene
