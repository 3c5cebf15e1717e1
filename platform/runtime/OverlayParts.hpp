#pragma once
// The few shapes the device stand-ins draw with: a coloured strip with a line of text, and a named
// button with a face.
#include <cstdint>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace platform::runtime {

class OverlayParts {
public:
    // A panel of `w` x `h` in `rgb` with `text` centred; the text field is named `name`.
    static core::Ref<display::TextField> addPanel(display::Sprite& into, double x, double y,
                                                  double w, double h, uint32_t rgb,
                                                  const std::string& text, const std::string& name,
                                                  double fontSize = 22);
    static core::Ref<display::Button> addButton(display::Sprite& into, double x, double y, double w,
                                                double h, const std::string& text,
                                                const std::string& name);
};

}  // namespace platform::runtime
