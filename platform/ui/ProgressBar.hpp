#pragma once
// A horizontal bar that fills from the left with its value between a minimum and a maximum. Its
// two skins (any display objects, plain quads until a theme or screen gives pictures) are
// stretched to the bar: the background to the whole, the fill inside the padding.
#include "platform/display/Sprite.hpp"

namespace platform::ui {

class ProgressBar : public display::Sprite {
public:
    // A size of 0 takes the background's.
    explicit ProgressBar(double width = 0, double height = 0);

    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    // Kept within the minimum and the maximum.
    double value() const { return value_; }
    void setMinimum(double v);
    void setMaximum(double v);
    void setValue(double v);
    // The filled share, 0 to 1.
    double ratio() const;

    void setBackgroundSkin(core::Ref<display::DisplayObject> skin);
    void setFillSkin(core::Ref<display::DisplayObject> skin);
    display::DisplayObject* backgroundSkin() const { return background_.get(); }
    display::DisplayObject* fillSkin() const { return fill_.get(); }
    // Room between the background's edges and the fill.
    double padding() const { return padding_; }
    void setPadding(double padding);
    void setSize(double width, double height);

    display::Rectangle bounds(const display::DisplayObject* space) const override;
    std::string describe() const override;
    const char* kind() const override { return "ProgressBar"; }

private:
    double barWidth() const;
    double barHeight() const;
    void layout();

    double minimum_ = 0, maximum_ = 1, value_ = 0;
    double padding_ = 0;
    double width_, height_;
    core::Ref<display::DisplayObject> background_, fill_;
};

}  // namespace platform::ui
