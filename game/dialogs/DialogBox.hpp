#pragma once
// The look that the alert and the yes/no question share: a dim layer over the whole stage,
// a dark frame with a light panel in the middle of a phone screen, and the message in it.
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

struct DialogBox {
    static constexpr double FRAME_X = 64;
    static constexpr double FRAME_Y = 360;
    static constexpr double FRAME_WIDTH = 512;
    static constexpr double FRAME_HEIGHT = 260;
    static constexpr double PANEL_INSET = 6;
    // The answer buttons' row, from the panel's corner.
    static constexpr double NO_X = 30;
    static constexpr double YES_X = 270;
    static constexpr double ANSWER_Y = 218;

    // Adds the pieces to `into`; an alert's message shrinks to fit, a question's does not.
    static DialogBox build(platform::display::Sprite& into, const std::string& content,
                           bool shrinkToFit);
    // A button of the asset picture `picture`, named after it.
    static platform::core::Ref<platform::display::Button> button(const char* picture);

    platform::core::Ref<platform::display::Quad> blockQuad, outlineQuad, panelQuad;
    platform::core::Ref<platform::display::TextField> text;
};

}  // namespace game
