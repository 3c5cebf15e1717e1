#include "game/view/grid/PictureBookItemRenderer.hpp"

#include "game/Root.hpp"
#include "game/view/grid/PictureBookItem.hpp"

namespace game {

using platform::core::makeRef;

namespace {

constexpr double kPixelScale = 6;
constexpr uint32_t kCollected = 0xFFFFFF;
constexpr uint32_t kSilhouette = 0x000000;

platform::core::Ref<platform::display::Image> piece(PictureBookItemRenderer& cell) {
    auto image = makeRef<platform::display::Image>(nullptr);
    image->setTouchable(false);
    cell.addChild(image);
    return image;
}

void show(platform::display::Image& image, const std::string& name, double scale, double x,
          double y) {
    image.setScale(1);
    image.setTexture(Root::texture(name));
    image.readjustSize();
    image.setScale(scale);
    image.setPosition(x, y);
    image.setVisible(true);
}

}  // namespace

PictureBookItemRenderer::PictureBookItemRenderer() {
    box_ = piece(*this);
    portrait_ = piece(*this);
    star_ = piece(*this);
    show(*box_, "placeArea", kPixelScale, 0, 0);
    portrait_->setVisible(false);
    star_->setVisible(false);
}

void PictureBookItemRenderer::commitData() {
    // The box fills the cell inside the padding; a cell without a size of its own takes the
    // box's, as the staff window's boxes are.
    const double inset = padding();
    box_->setPosition(inset, inset);
    const double width = box_->width() + 2 * inset, height = box_->height() + 2 * inset;
    // A new size draws the cell again; the second pass finds it sized.
    if (this->width() != width || this->height() != height) setSize(width, height);

    const auto* item = dataAs<PictureBookItem>();
    portrait_->setVisible(item != nullptr);
    star_->setVisible(item != nullptr);
    if (!item) return;
    setName("pictureBook" + item->id);
    show(*portrait_, "staff" + item->id + "_01", kPixelScale, inset + 24, inset + 12);
    portrait_->setColor(item->isEnabled ? kCollected : kSilhouette);
    show(*star_, "charStar" + std::to_string(item->grade), 1, inset + 24, inset + 4);
}

}  // namespace game
