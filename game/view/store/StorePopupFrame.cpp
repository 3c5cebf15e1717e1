/*
 * Stacks the layers the store popups stand on and gives derived classes the panel's position and
 * two button helpers. Layers are added from back to front: dim, block, frame, panel; whatever a
 * derived class adds later lies above them. Sizes and the panel's top come from the Layout, while
 * the left edge is worked out here by centring the panel on the stage.
 */
#include "game/view/store/StorePopupFrame.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::Quad;

namespace {

constexpr double kDimAlpha = 0.3;

}  // namespace

StorePopupFrame::StorePopupFrame(const Layout& layout, double panelWidth, double panelHeight)
    : stageWidth_(layout.stageWidth),
      panelLeft_((layout.stageWidth - panelWidth) / 2),
      panelTop_(layout.panelTop),
      panelWidth_(panelWidth) {
    auto dim = makeRef<Quad>(layout.stageWidth, layout.stageHeight, 0x000000);
    dim->setAlpha(kDimAlpha);
    addChild(dim);
    // gamerScreenHeight is a lower edge, not a height, so the top bar is subtracted: 1136 with a
    // bar of 100 leaves 1036. A bar taller than that edge gives an empty block, not a negative
    // height.
    const double playArea = std::max(layout.gamerScreenHeight - layout.topbarHeight, 0.0);
    auto block = makeRef<Quad>(layout.stageWidth, playArea, 0x000000);
    block->setPosition(0, layout.topbarHeight);
    addChild(block);

    auto frame = makeRef<Quad>(panelWidth, panelHeight, FRAME_COLOR);
    frame->setPosition(panelLeft_, panelTop_);
    addChild(frame);
    auto panel = makeRef<Quad>(panelWidth - 2 * INSET, panelHeight - 2 * INSET, layout.panelColor);
    panel->setPosition(panelLeft_ + INSET, panelTop_ + INSET);
    addChild(panel);
}

Ref<Button> StorePopupFrame::addButton(const char* picture, double x, double y,
                                       std::function<void()> onTap) {
    auto button = makeRef<Button>(Root::texture(picture));
    button->setName(picture);
    button->setPosition(x, y);
    // The handler moves into the listener and lives as long as the button keeps it. It is called
    // without a check, so onTap must hold a callable: an empty std::function would throw on the
    // tap.
    button->addEventListener(Event::TRIGGERED, [onTap = std::move(onTap)](Event&) { onTap(); });
    addChild(button);
    return button;
}

// Call this after adding the panel's content, so that the button lies above it. With a 60 wide
// button on a 640 stage, a 540 panel ends at 590 and the button sits at 560, centred on the
// corner; a 620 panel ends at 630, where 600 would overrun the stage, so it is held at 580.
void StorePopupFrame::addCloseButton(std::function<void()> onTap) {
    auto close = addButton("closeBtn", 0, 0, std::move(onTap));
    // On the corner, but never past the stage's edge, where a finger could not reach it whole.
    close->setPosition(
        std::min(panelLeft_ + panelWidth_ - close->width() / 2, stageWidth_ - close->width()),
        panelTop_ - close->height() / 2);
}

}  // namespace game
