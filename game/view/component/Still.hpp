#pragma once
// A picture of the game's art that takes no touches: the labels, frames and icons laid over
// buttons and rows, named after the art so that tests and scripts find them.
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

// Drawn at (x, y) and `scale`; an empty picture when the art is missing.
platform::core::Ref<platform::display::Image> still(const std::string& name, double scale = 1,
                                                    double x = 0, double y = 0);
// The same, or none when the art is missing, for callers that leave a missing piece out.
platform::core::Ref<platform::display::Image> stillIfLoaded(const std::string& name,
                                                            double scale = 1, double x = 0,
                                                            double y = 0);
// The same, laid on `parent` when the art is there.
platform::core::Ref<platform::display::Image> stillOn(platform::display::Sprite& parent,
                                                      const std::string& name, double scale,
                                                      double x, double y);

}  // namespace game
