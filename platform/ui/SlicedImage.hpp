#pragma once
// A picture that stretches without distorting its edges: a grid rectangle marks its middle. The
// corners keep their size, the edges stretch along their length, the middle both ways. A grid
// as high as the picture makes the three-slice skin of a button whose width follows its label.
#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace platform::ui {

class SlicedImage : public display::DisplayObject {
public:
    // `grid` in the picture's units; the slices are cut from its region.
    SlicedImage(core::Ref<display::Texture> texture, display::Rectangle grid);
    // Left end `left` wide, a middle band of `middle`, the right end the rest.
    static core::Ref<SlicedImage> threeSlice(core::Ref<display::Texture> texture, double left,
                                             double middle);

    void setSize(double width, double height);
    // Brings a skin to a size: a sliced image is resized, anything else scaled.
    static void stretch(display::DisplayObject& skin, double width, double height);
    // Tint, 0xRRGGBB (white leaves the picture as it is).
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }
    void setSmoothing(bool on) { smoothing_ = on; }

    void render(render::Painter& painter) const override;
    std::string describe() const override;
    const char* kind() const override { return "SlicedImage"; }

protected:
    display::Rectangle localBounds() const override { return {0, 0, width_, height_}; }

private:
    core::Ref<display::Texture> texture_;
    display::Rectangle grid_;
    // Row by row: top left, top, top right, left, middle, ... ; null where a slice is empty.
    std::array<core::Ref<display::Texture>, 9> slices_;
    double width_, height_;
    uint32_t color_ = 0xFFFFFF;
    bool smoothing_ = false;
};

}  // namespace platform::ui
