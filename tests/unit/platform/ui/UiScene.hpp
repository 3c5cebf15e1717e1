#pragma once
// The Harness's headless stage on its manual clock, with a finger that can also rest: what the
// controls' tests drive.
#include "platform/display/Stage.hpp"
#include "platform/testing/Harness.hpp"

namespace uitest {

using platform::display::Point;
using platform::display::TouchPhase;

struct UiScene {
    static constexpr double frameSeconds = 1.0 / 60;

    platform::testing::Harness harness{960};
    platform::display::Stage* stage = &harness.stage();

    void frame() { harness.frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void run(double seconds) { harness.advance(seconds); }

    void press(Point p) { stage->touch(TouchPhase::Began, p); }
    void move(Point p) { stage->touch(TouchPhase::Moved, p); }
    void release(Point p) { stage->touch(TouchPhase::Ended, p); }
    void tap(Point p) { harness.tap(p); }
    void drag(Point from, Point to, int steps = 10) { harness.drag(from, to, steps); }
};

}  // namespace uitest
