#pragma once
// A plain coloured rectangle.
#include <cstdint>

#include "platform/display/DisplayObject.hpp"

namespace platform::display {

class Quad : public DisplayObject {
public:
    explicit Quad(double width, double height, uint32_t rgb = 0xFFFFFF);

    // 0xRRGGBB; for an image it tints the picture (white leaves it as it is).
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }
    // The rectangle's own size, before scaling.
    void setSize(double width, double height);

    void render(render::Painter& painter) const override;
    const char* kind() const override { return "Quad"; }

protected:
    Rectangle localBounds() const override { return {0, 0, w_, h_}; }

private:
    double w_, h_;
    uint32_t color_;
};

}  // namespace platform::display
