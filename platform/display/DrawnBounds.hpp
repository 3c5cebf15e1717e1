#pragma once
// Where a picture actually has pixels: the box around its pixels that are not fully
// transparent, in the texture's own units (its frame included). Art drawn with empty room
// above it is placed by this box, not by the picture's edges.
#include "platform/display/Rectangle.hpp"
#include "platform/display/Texture.hpp"

namespace platform::display {

// The whole picture when its pixels cannot be read; an empty box for a picture with none.
Rectangle drawnBounds(const Texture& texture);

}  // namespace platform::display
