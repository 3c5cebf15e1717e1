#pragma once
// A stage on a manual clock, with a finger: what the controls' tests drive.
#include <cmath>

#include "platform/display/Stage.hpp"
#include "platform/runtime/Clock.hpp"

namespace uitest {

using platform::display::Point;
using platform::display::TouchPhase;

struct UiScene {
    static constexpr double frameSeconds = 1.0 / 60;

    platform::runtime::ManualClock clock;
    platform::core::Ref<platform::display::Stage> stage =
        platform::core::makeRef<platform::display::Stage>(640, 960);
    double last = 0;

    // One frame of `seconds`, timed by the clock.
    void frame(double seconds = frameSeconds) {
        clock.advance(seconds);
        stage->advanceTime(clock.now() - last);
        last = clock.now();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void run(double seconds) { frames(static_cast<int>(std::lround(seconds / frameSeconds))); }

    void press(Point p) { stage->touch(TouchPhase::Began, p); }
    void move(Point p) { stage->touch(TouchPhase::Moved, p); }
    void release(Point p) { stage->touch(TouchPhase::Ended, p); }
    void tap(Point p) {
        press(p);
        frame();
        release(p);
    }
    // Down at `from`, `steps` moves one frame apart to `to`, then up there at once.
    void drag(Point from, Point to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            frame();
            move({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        }
        release(to);
    }
};

}  // namespace uitest
