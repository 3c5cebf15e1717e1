/*
 * Moves figures by changing the clip passed in, along with the caller's own state and counter, so
 * it keeps no record of a figure between calls. The sign of the clip's x scale tells which way it
 * faces; pace and runToward turn it through face, which shifts x as well.
 */
#include "game/view/figures/FigureMotion.hpp"

#include <cmath>

#include "game/view/figures/FigureState.hpp"
#include "platform/runtime/Random.hpp"

namespace game {

namespace {

int32_t roll(int32_t faces) {
    return static_cast<int32_t>(std::floor(platform::runtime::Random::shared().next() * faces));
}

}  // namespace

// With width 60, a figure at x 100 facing right covers 100 to 160; turned left its x is 160 and it
// covers the same span.
void FigureMotion::face(platform::display::DisplayObject& art, bool right, double width) {
    if (facesRight(art) == right) return;
    art.setScaleX(right ? PIXEL_SCALE : -PIXEL_SCALE);
    art.setX(art.x() + (right ? -width : width));
}

void FigureMotion::stand(platform::display::MovieClip& art) {
    art.setCurrentFrame(0);
    art.pause();
}

void FigureMotion::walk(platform::display::MovieClip& art) {
    if (art.numFrames() > 1) art.setCurrentFrame(1);
    art.play();
}

void FigureMotion::pace(platform::display::DisplayObject& art, double step, double low, double high,
                        double width) {
    if (facesRight(art)) {
        art.setX(art.x() + step);
        if (art.x() > high) face(art, false, width);
    } else {
        art.setX(art.x() - step);
        if (art.x() < low) face(art, true, width);
    }
}

bool FigureMotion::runToward(platform::display::MovieClip& art, double target, double width) {
    art.setFps(RUN_FPS);
    bool arrived;
    if (art.x() < target) {
        face(art, true, width);
        art.setX(art.x() + RUN_STEP);
        // Moving right from 100 to a target of 112, x becomes 103 and 9 remain, which is arrival.
        // Coming from the right the limit is 56, since x is then the picture's right edge.
        arrived = target - art.x() < 10;
    } else {
        face(art, false, width);
        art.setX(art.x() - RUN_STEP);
        arrived = art.x() - target < 56;
    }
    if (arrived) art.setFps(WALK_FPS);
    return arrived;
}

void FigureMotion::stopOrWalk(platform::display::MovieClip& art, int32_t& state, int32_t& counter,
                              double width) {
    // The caller advances the counter. Raised by one per call, it allows draws at 60, 61, 62 and
    // 63, and 64 resets it.
    if (counter >= DRAW_FROM && roll(100) < CHANGE_BELOW) {
        if (state == FigureState::MOVE) {
            state = FigureState::STOP;
            stand(art);
        } else {
            // A state other than MOVE lands here, so a running or sitting figure must not be
            // passed in.
            state = FigureState::MOVE;
            face(art, roll(2) == 1, width);
            walk(art);
        }
    }
    if (counter > CYCLE_END) counter = 0;
}

}  // namespace game
