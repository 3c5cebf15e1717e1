/*
 * Cuts a picture into up to nine pieces along the lines of a grid and draws them to fill a given
 * size. The constructor cuts the slices once; setSize() only stores numbers, and render() works
 * out the target bands on each call, numbering the slices row by row just as the cutting does.
 */
#include "platform/ui/SlicedImage.hpp"

#include <algorithm>

#include "platform/render/Painter.hpp"

namespace platform::ui {

using display::Rectangle;

namespace {
// Where the three bands of one axis lie: in the picture (`source`) and on the image (`size`
// long). Ends that do not fit shrink together.
std::array<std::pair<double, double>, 3> bands(double start, double length, double source,
                                               double size) {
    // With start 10, length 20 and a picture 40 long, drawing 100 long gives 0 to 10, 10 to 90 and
    // 90 to 100. Drawn 10 long, the ends are halved and the middle vanishes: 0 to 5, 5 to 5, 5 to
    // 10.
    double head = start, tail = std::max(0.0, source - start - length);
    double squeeze = head + tail > size && head + tail > 0 ? size / (head + tail) : 1;
    double h = head * squeeze, t = tail * squeeze;
    // The max stops rounding from putting the end of the middle band before its start.
    return {{{0, h}, {h, std::max(h, size - t)}, {std::max(h, size - t), size}}};
}
}  // namespace

SlicedImage::SlicedImage(core::Ref<display::Texture> texture, Rectangle grid)
    : texture_(texture ? std::move(texture) : display::Texture::placeholder()),
      width_(texture_->width()),
      height_(texture_->height()) {
    double w = texture_->width(), h = texture_->height();
    grid_ = grid.intersected({0, 0, w, h});
    double xs[] = {0, grid_.x, grid_.right(), w};
    double ys[] = {0, grid_.y, grid_.bottom(), h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rectangle cut{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (!cut.isEmpty())
                slices_[row * 3 + col] = display::Texture::fromTexture(texture_, cut);
        }
}

core::Ref<SlicedImage> SlicedImage::threeSlice(core::Ref<display::Texture> texture, double left,
                                               double middle) {
    // Read before the texture is moved away below. A grid of full height leaves no top or bottom
    // row, so at most slices 3 to 5 are cut.
    double h = texture ? texture->height() : 0;
    return core::makeRef<SlicedImage>(std::move(texture), Rectangle{left, 0, middle, h});
}

void SlicedImage::setSize(double width, double height) {
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
}

void SlicedImage::stretch(display::DisplayObject& skin, double width, double height) {
    if (auto* sliced = dynamic_cast<SlicedImage*>(&skin)) {
        sliced->setSize(width, height);
        return;
    }
    skin.setWidth(width);
    skin.setHeight(height);
}

void SlicedImage::render(render::Painter& painter) const {
    auto across = bands(grid_.x, grid_.width, texture_->width(), width_);
    auto down = bands(grid_.y, grid_.height, texture_->height(), height_);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const auto& slice = slices_[row * 3 + col];
            Rectangle to{across[col].first, down[row].first, across[col].second - across[col].first,
                         down[row].second - down[row].first};
            // A slice can be missing because the grid left it empty, and a band can shrink to
            // nothing at small sizes.
            if (slice && !to.isEmpty())
                painter.drawQuad({to, slice.get(), color_, 1.0, smoothing_});
        }
}

std::string SlicedImage::describe() const {
    return DisplayObject::describe() + " texture=" + texture_->name();
}

}  // namespace platform::ui
