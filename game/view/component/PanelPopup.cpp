#include "game/view/component/PanelPopup.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Sprite;
using platform::display::TextField;
using platform::display::VAlign;

namespace {

constexpr double kVeilAlpha = 0.3;
constexpr uint32_t kOutline = 0x444444;
constexpr uint32_t kFace = 0xDBDBDB;

}  // namespace

PanelPopup::PanelPopup(const Layout& layout, std::function<void()> onClose)
    : panelLeft_((layout.stageWidth - PANEL_WIDTH) / 2), panelTop_(layout.panelTop) {
    auto veil = makeRef<Quad>(layout.stageWidth, layout.stageHeight, 0x000000);
    veil->setAlpha(kVeilAlpha);
    addChild(veil);
    auto outline = makeRef<Quad>(PANEL_WIDTH, PANEL_HEIGHT, kOutline);
    outline->setPosition(panelLeft_, panelTop_);
    addChild(outline);
    auto face = makeRef<Quad>(PANEL_WIDTH - 2 * INSET, PANEL_HEIGHT - 2 * INSET, kFace);
    face->setPosition(panelLeft_ + INSET, panelTop_ + INSET);
    addChild(face);

    auto close = addButton("closeBtn", 0, 0, std::move(onClose));
    // On the corner, but never past the stage's edge, where a finger could not reach it whole.
    close->setPosition(
        std::min(panelLeft_ + PANEL_WIDTH - close->width() / 2, layout.stageWidth - close->width()),
        std::max(panelTop_ - close->height() / 2, 0.0));
}

Ref<TextField> PanelPopup::addText(const std::string& name, const std::string& text, double x,
                                   double y, double width, double height, double size,
                                   Sprite* parent) {
    auto field = makeRef<TextField>(width, height, text, AppSettings::fontName, size, 0x000000);
    field->setName(name);
    field->setHAlign(HAlign::Left);
    field->setVAlign(VAlign::Top);
    field->setPosition(x, y);
    field->setTouchable(false);
    (parent ? parent : this)->addChild(field);
    return field;
}

Ref<Image> PanelPopup::addPicture(const std::string& name, double x, double y, double scale,
                                  Sprite* parent) {
    auto texture = Root::texture(name);
    if (!texture) return nullptr;
    auto image = makeRef<Image>(texture);
    image->setName(name);
    image->setScale(scale);
    image->setPosition(x, y);
    image->setTouchable(false);
    (parent ? parent : this)->addChild(image);
    return image;
}

Ref<Button> PanelPopup::addButton(const std::string& picture, double x, double y,
                                  std::function<void()> onTap, Sprite* parent) {
    auto button = makeRef<Button>(Root::texture(picture));
    button->setName(picture);
    button->setPosition(x, y);
    button->addEventListener(Event::TRIGGERED, [onTap = std::move(onTap)](Event&) {
        if (onTap) onTap();
    });
    (parent ? parent : this)->addChild(button);
    return button;
}

}  // namespace game
