/*
 * Draws a value as a fill stretched over a background. Each setter ends in layout(), directly or
 * through setValue(), so the skins match the numbers as soon as it returns. The limits are kept in
 * order, minimum never above maximum, which the clamp in setValue() needs.
 */
#include "platform/ui/ProgressBar.hpp"

#include <algorithm>

#include "platform/display/Quad.hpp"
#include "platform/ui/SlicedImage.hpp"
#include "platform/ui/Theme.hpp"

namespace platform::ui {

ProgressBar::ProgressBar(double width, double height) : width_(width), height_(height) {
    setBackgroundSkin(core::makeRef<display::Quad>(100, 20, 0x333333));
    setFillSkin(core::makeRef<display::Quad>(100, 20, 0x33CC33));
    // Comes after the plain skins are set, so a theme can replace them.
    Theme::styleControl(*this);
}

void ProgressBar::setMinimum(double v) {
    minimum_ = v;
    // A minimum above the maximum takes the maximum along: on a range of 0 to 1, a minimum of 5
    // gives 5 to 5, with the value at 5.
    maximum_ = std::max(maximum_, minimum_);
    setValue(value_);
}

void ProgressBar::setMaximum(double v) {
    maximum_ = v;
    minimum_ = std::min(minimum_, maximum_);
    setValue(value_);
}

void ProgressBar::setValue(double v) {
    value_ = std::clamp(v, minimum_, maximum_);
    layout();
}

double ProgressBar::ratio() const {
    // An empty range counts as unfilled and avoids a division by zero.
    return maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
}

void ProgressBar::setBackgroundSkin(core::Ref<display::DisplayObject> skin) {
    if (background_) removeChild(background_.get(), true);
    background_ = std::move(skin);
    // Index 0 keeps the background beneath the fill, whichever is set last.
    if (background_) addChildAt(background_, 0);
    layout();
}

void ProgressBar::setFillSkin(core::Ref<display::DisplayObject> skin) {
    if (fill_) removeChild(fill_.get(), true);
    fill_ = std::move(skin);
    if (fill_) addChild(fill_);
    layout();
}

void ProgressBar::setPadding(double padding) {
    padding_ = padding;
    layout();
}

void ProgressBar::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    layout();
}

double ProgressBar::barWidth() const {
    if (width_ > 0 || !background_) return width_;
    return background_->width();
}

double ProgressBar::barHeight() const {
    if (height_ > 0 || !background_) return height_;
    return background_->height();
}

void ProgressBar::layout() {
    double w = barWidth(), h = barHeight();
    if (background_) {
        background_->setPosition(0, 0);
        SlicedImage::stretch(*background_, w, h);
    }
    if (!fill_) return;
    // A bar 100 wide with a padding of 2, half full, gets a fill of 96 * 0.5 = 48. Padding wider
    // than the bar gives 0, not a negative width.
    double fillWidth = std::max(0.0, w - 2 * padding_) * ratio();
    // An empty fill is hidden and not stretched, so no skin is sized to nothing.
    fill_->setVisible(fillWidth > 0);
    fill_->setPosition(padding_, padding_);
    if (fillWidth > 0) SlicedImage::stretch(*fill_, fillWidth, std::max(0.0, h - 2 * padding_));
}

display::Rectangle ProgressBar::bounds(const display::DisplayObject* space) const {
    // Measured from the bar's box, so the skins' own extents do not count.
    return transformationMatrixTo(space).apply(display::Rectangle{0, 0, barWidth(), barHeight()});
}

std::string ProgressBar::describe() const {
    return DisplayObject::describe() + " value=" + std::to_string(value_) + " of " +
           std::to_string(minimum_) + ".." + std::to_string(maximum_);
}

}  // namespace platform::ui
