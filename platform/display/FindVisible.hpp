#pragma once
// Looks an object up by name among those a player can see.
#include <string_view>

#include "platform/display/DisplayObject.hpp"

namespace platform::display {

// The first visible object of that name at or under `root`, depth first, children in drawing
// order; null when none. An object inside a hidden one is not visible.
DisplayObject* findVisible(DisplayObject& root, std::string_view name);

}  // namespace platform::display
