/*
 * Assembles the picture that alerts and questions have in common and hands back references to its
 * pieces, so that the caller can place buttons relative to the panel. Pieces are added from back
 * to front: dim layer, frame, panel, text. Buttons that the caller adds afterwards lie above them
 * all.
 */
#include "game/dialogs/DialogBox.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr double kDimAlpha = 0.3;
constexpr uint32_t kFrameColor = 0x333333;
constexpr uint32_t kPanelColor = 0xDBDBDB;
constexpr double kTextWidth = 488;
constexpr double kTextInsetX = 10;
constexpr double kTextInsetY = 4;
constexpr double kTextSize = 24;

}  // namespace

DialogBox DialogBox::build(platform::display::Sprite& into, const std::string& content,
                           bool shrinkToFit) {
    DialogBox box;
    // The dim layer covers the real stage, however tall the screen.
    const auto* stage = platform::display::Stage::current();
    // Without a current stage the layer takes the size from the app settings.
    const double width = stage ? stage->stageWidth() : AppSettings::width;
    const double height = stage ? stage->stageHeight() : AppSettings::height;
    box.blockQuad = makeRef<Quad>(width, height, 0x000000);
    box.blockQuad->setAlpha(kDimAlpha);
    into.addChild(box.blockQuad);

    box.outlineQuad = makeRef<Quad>(FRAME_WIDTH, FRAME_HEIGHT, kFrameColor);
    box.outlineQuad->setPosition(FRAME_X, FRAME_Y);
    into.addChild(box.outlineQuad);

    // The inset counts on both sides: 260 - 2 * 6 gives a height of 248 and 512 - 2 * 6 a width of
    // 500, with the corner at 70, 366.
    const double panelHeight = FRAME_HEIGHT - 2 * PANEL_INSET;
    box.panelQuad = makeRef<Quad>(FRAME_WIDTH - 2 * PANEL_INSET, panelHeight, kPanelColor);
    box.panelQuad->setPosition(FRAME_X + PANEL_INSET, FRAME_Y + PANEL_INSET);
    into.addChild(box.panelQuad);

    box.text = makeRef<TextField>(kTextWidth, panelHeight, content, AppSettings::fontName,
                                  kTextSize, 0x000000);
    box.text->setName("dialogText");
    box.text->setAutoScale(shrinkToFit);
    box.text->setTouchable(false);
    // The text starts at x 80 and is 488 wide, so it ends at 568, 2 before the panel's right edge.
    box.text->setPosition(box.panelQuad->x() + kTextInsetX, box.panelQuad->y() + kTextInsetY);
    into.addChild(box.text);
    return box;
}

// The caller may rename the button, as the alert does with its close button.
Ref<Button> DialogBox::button(const char* picture) {
    auto made = makeRef<Button>(Root::texture(picture));
    made->setName(picture);
    return made;
}

}  // namespace game
