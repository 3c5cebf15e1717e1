#pragma once
// A quad that is never drawn but takes every touch on it while it is visible: the blockers
// that keep the screen under a guide from being used.
#include "platform/display/Quad.hpp"

namespace game {

class TouchBlockQuad : public platform::display::Quad {
public:
    TouchBlockQuad(double width, double height) : Quad(width, height, 0x000000) { setAlpha(0); }

    platform::display::DisplayObject* hitTest(platform::display::Point local) override {
        if (!visible() || !touchable()) return nullptr;
        return localBounds().contains(local) ? this : nullptr;
    }
};

}  // namespace game
