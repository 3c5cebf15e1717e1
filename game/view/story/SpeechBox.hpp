#pragma once
// The talk box at the bottom of the screen that the secretary and the story speak from: a black
// line, a frame and a white panel, a speaker's face at its left, the line in the middle and a
// mark at its lower right that invites a tap. It sits 160 units above the stage's bottom edge,
// and a banner's strip higher while banners show.
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

struct SpeechBox {
    static constexpr double X = 20;
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 142;
    static constexpr double TOP_ABOVE_BOTTOM = 160;
    static constexpr double INSET = 6;
    // The face's column, from the box's left and top.
    static constexpr double FACE_X = 28;
    static constexpr double FACE_Y = 14;

    // The box's top on a stage that high, over a banner strip of `adStrip`.
    static double top(double stageHeight, double adStrip) {
        return stageHeight - TOP_ABOVE_BOTTOM - adStrip;
    }

    // The black line, the frame and the panel, added to `into` with their top at `top`; each
    // is named `prefix` + "BlackLine", "Outline", "Inner".
    static SpeechBox frame(platform::display::Sprite& into, double top, const std::string& prefix);
    // The line ("Text") and the mark ("Check") over what the box holds so far.
    void addLine(platform::display::Sprite& into, const std::string& prefix);

    double boxTop = 0;
    platform::core::Ref<platform::display::Quad> blackLine, outline, inner;
    platform::core::Ref<platform::display::TextField> text;
    platform::core::Ref<platform::display::Image> check;
};

}  // namespace game
