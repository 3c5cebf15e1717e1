#pragma once
// The controls of a screen that a player can never bring into view: a named button that lies
// outside the stage, or outside the clipped view it sits in, further than that view's own
// scroll can bring it; and those that a given object lies over.
#include <string>
#include <vector>

#include "platform/display/Stage.hpp"

namespace scene {

std::vector<std::string> controlsOutOfView(platform::display::Stage& stage);

// The named controls that `cover` lies over: where they meet, the finger lands on `cover`.
std::vector<std::string> controlsUnder(platform::display::Stage& stage,
                                       const platform::display::DisplayObject& cover);

// The named controls shown in `over` that lie on a named control shown in `under`, as "a on b".
std::vector<std::string> controlsMeeting(platform::display::Stage& stage,
                                         platform::display::DisplayObject& over,
                                         platform::display::DisplayObject& under);

}  // namespace scene
