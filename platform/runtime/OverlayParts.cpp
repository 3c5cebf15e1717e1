/*
 * Builds overlay pieces in pairs: a coloured Quad, then a text field or button placed over it.
 * Both go into the caller's sprite, and only the upper one is returned, for the caller to update
 * or listen to.
 */
#include "platform/runtime/OverlayParts.hpp"

#include "platform/display/FontRegistry.hpp"
#include "platform/display/Quad.hpp"

namespace platform::runtime {

namespace {
// The device's own lettering: whichever font the app registered first.
std::string deviceFont() {
    std::vector<std::string> families = display::FontRegistry::families();
    return families.empty() ? "" : families.front();
}
}  // namespace

core::Ref<display::TextField> OverlayParts::addPanel(display::Sprite& into, double x, double y,
                                                     double w, double h, uint32_t rgb,
                                                     const std::string& text,
                                                     const std::string& name, double fontSize) {
    auto back = core::makeRef<display::Quad>(w, h, rgb);
    back->setX(x);
    back->setY(y);
    into.addChild(back);
    // Leaves 8 units free on each side: a panel at x 10 with width 200 gets a label from 18 to
    // 202.
    auto label =
        core::makeRef<display::TextField>(w - 16, h, text, deviceFont(), fontSize, 0xFFFFFF);
    label->setName(name);
    label->setX(x + 8);
    label->setY(y);
    label->setTouchable(false);
    into.addChild(label);
    return label;
}

core::Ref<display::Button> OverlayParts::addButton(display::Sprite& into, double x, double y,
                                                   double w, double h, const std::string& text,
                                                   const std::string& name) {
    // The face is a sibling of the button, not its child, so moving or removing the returned
    // button later leaves the face where it was.
    auto face = core::makeRef<display::Quad>(w, h, 0x2F6A9A);
    face->setX(x);
    face->setY(y);
    into.addChild(face);
    auto button = core::makeRef<display::Button>(w, h);
    button->setName(name);
    button->setText(text);
    button->textField().setColor(0xFFFFFF);
    button->textField().setFontName(deviceFont());
    button->textField().setFontSize(24);
    // A scale of 1 keeps the pressed button the same size as its face, which does not react to
    // touches.
    button->setScaleWhenDown(1);
    button->setX(x);
    button->setY(y);
    into.addChild(button);
    return button;
}

}  // namespace platform::runtime
