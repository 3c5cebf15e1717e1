#pragma once
// How the little figures of the home tower move. A figure is pixel art at 6 times its size;
// facing right its picture lies right of its x, facing left (mirrored) left of it, so a turn
// moves the x to the picture's other edge and the picture stays where it was.
#include <cstdint>

#include "platform/display/MovieClip.hpp"

namespace game {

struct FigureMotion {
    static constexpr double PIXEL_SCALE = 6;
    static constexpr double WALK_FPS = 3;
    static constexpr double RUN_FPS = 12;
    static constexpr double RUN_STEP = 3;
    // The cycle of the stop-or-walk draw, in frames: figures draw on its last frames.
    static constexpr int32_t DRAW_FROM = 60;
    static constexpr int32_t CYCLE_END = 63;
    // Out of 100, the chance that a drawing figure stops or starts.
    static constexpr int32_t CHANGE_BELOW = 7;

    static bool facesRight(const platform::display::DisplayObject& art) { return art.scaleX() > 0; }
    // Turns the figure to `right` unless it already faces that way.
    static void face(platform::display::DisplayObject& art, bool right, double width);
    // Standing shows the first frame, held; walking plays on from the second.
    static void stand(platform::display::MovieClip& art);
    static void walk(platform::display::MovieClip& art);
    // One step of `step` units the way it faces, turning back once it is past `high` facing
    // right or below `low` facing left.
    static void pace(platform::display::DisplayObject& art, double step, double low, double high,
                     double width);

    // One frame of a run to the desk whose target is `target`; true on arrival, when the clip
    // is back at walking speed.
    static bool runToward(platform::display::MovieClip& art, double target, double width);

    // The stop-or-walk draw of a figure standing (STOP) or walking (MOVE); `counter` counts the
    // frames of the cycle and goes back to 0 once past its end.
    static void stopOrWalk(platform::display::MovieClip& art, int32_t& state, int32_t& counter,
                           double width);
};

}  // namespace game
