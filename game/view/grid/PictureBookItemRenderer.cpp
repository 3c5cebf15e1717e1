#include "game/view/grid/PictureBookItemRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "game/Root.hpp"
#include "game/view/grid/PictureBookItem.hpp"

namespace game {

using platform::core::makeRef;

namespace {

constexpr uint32_t kFrameColor = 0x3A3F3F;
constexpr uint32_t kCollectedColor = 0xFFFFFF;
constexpr uint32_t kHiddenColor = 0x000000;
constexpr double kInset = 8;

}  // namespace

PictureBookItemRenderer::PictureBookItemRenderer() {
    frame_ = makeRef<platform::display::Quad>(CELL_SIZE, CELL_SIZE, kFrameColor);
    frame_->setTouchable(false);
    addChild(frame_);
    figure_ = makeRef<platform::display::Image>(nullptr);
    figure_->setTouchable(false);
    addChild(figure_);
    setSize(CELL_SIZE, CELL_SIZE);
}

void PictureBookItemRenderer::commitData() {
    const auto* item = dataAs<PictureBookItem>();
    figure_->setVisible(item != nullptr);
    if (!item) return;
    setName("pictureBook" + item->id);
    auto frames = Root::assets ? Root::assets->getTextures("staff" + item->id + "_")
                               : std::vector<platform::core::Ref<platform::display::Texture>>{};
    figure_->setScale(1);
    figure_->setTexture(frames.empty() ? nullptr : frames.front());
    figure_->readjustSize();
    // The figure fills the cell inside its inset, whole and centred.
    const double room = CELL_SIZE - 2 * kInset;
    const double scale =
        std::min(room / std::max(figure_->width(), 1.0), room / std::max(figure_->height(), 1.0));
    figure_->setScale(std::max(1.0, std::floor(scale)));
    figure_->setPosition((CELL_SIZE - figure_->width()) / 2, (CELL_SIZE - figure_->height()) / 2);
    figure_->setColor(item->isEnabled ? kCollectedColor : kHiddenColor);
}

}  // namespace game
