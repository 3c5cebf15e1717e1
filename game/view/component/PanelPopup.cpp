/*
 * Lays out the shared frame of the list popups and gives derived classes the pieces to fill it.
 * The constructor fixes the panel's position from the layout, and the later helpers place their
 * parts relative to it. The small helpers make one named piece each and hang it on a given parent
 * or on the popup itself; the list, text area and row helpers are put together from them. A list
 * popup first calls addHeadedList and then passes the returned container to addListRow once for
 * each row.
 */
#include "game/view/component/PanelPopup.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/FontWeight.hpp"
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
// The lists: their size, the rows' button inset and separator.
constexpr double kListWidth = 506;
constexpr double kListHeight = 380;
constexpr double kButtonRight = 8;
constexpr uint32_t kSeparator = 0x999999;
// The detail popups' text: the body is laid out in a tall box, then cut to its lines.
constexpr double kTextAreaWidth = 506;
constexpr double kBodyHeight = 1000;

}  // namespace

// The panel is centred across the stage, so a stage 640 wide gives a left edge of (640 - 540) / 2
// = 50. The top comes ready-made from the layout.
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

    // Made at 0, 0 first, because its place depends on its own size. On a 640-wide stage a button
    // 80 wide goes to x 550, half over the panel's edge, while one 120 wide is held back from 530
    // to 520.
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

// Returns null when the texture is missing and adds nothing then, so callers must test the result
// before they use it, as addListRow does.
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
    // The listener owns the callback. An empty one is allowed and makes a tap do nothing, where
    // calling an empty std::function would throw.
    button->addEventListener(Event::TRIGGERED, [onTap = std::move(onTap)](Event&) {
        if (onTap) onTap();
    });
    (parent ? parent : this)->addChild(button);
    return button;
}

Ref<platform::ui::ScrollContainer> PanelPopup::addHeadedList(const std::string& prefix,
                                                             const std::string& title,
                                                             const std::string& line) {
    // On a 640-wide stage this is 50 + (540 - 506) / 2 = 67, the common left edge of both headings
    // and the list.
    const double left = panelLeft() + (PANEL_WIDTH - kListWidth) / 2;
    auto heading = addText(prefix + "Title", title, left, panelTop() + 18, kListWidth, 40, 30);
    heading->setHAlign(HAlign::Center);
    heading->setAutoScale(true);
    FontWeight::embolden(*heading);
    auto under = addText(prefix + "SubTitle", line, left, panelTop() + 60, kListWidth, 30, 20);
    under->setHAlign(HAlign::Center);
    under->setAutoScale(true);

    auto list = makeRef<platform::ui::ScrollContainer>(kListWidth, kListHeight);
    list->setName(prefix + "List");
    // Measured up from the panel's bottom, the list starts at 500 - 380 - 14 = 106 below the
    // panel's top. The line above it ends at 60 + 30 = 90, so a change to either height has to
    // keep these apart.
    list->setPosition(left, panelTop() + PANEL_HEIGHT - kListHeight - 14);
    addChild(list);
    return list;
}

void PanelPopup::addTextArea(const std::string& prefix, const std::string& title,
                             const std::string& content, double top) {
    auto area = makeRef<platform::ui::ScrollContainer>(kTextAreaWidth, TEXT_AREA_HEIGHT);
    area->setName(prefix + "TextArea");
    area->setPosition(panelLeft() + (PANEL_WIDTH - kTextAreaWidth) / 2, top);
    addChild(area);
    // Title and body go into the area's content, so they scroll together and their positions count
    // from the content's corner.
    auto heading =
        addText(prefix + "DetailTitle", title, 0, 0, kTextAreaWidth, 32, 22, &area->content());
    FontWeight::embolden(*heading);
    heading->setAutoScale(true);
    auto body = addText(prefix + "Content", content, 0, 40, kTextAreaWidth, kBodyHeight, 20,
                        &area->content());
    // Wrapping has to be on before the text is measured, since the height depends on where the
    // lines break. Bounds 300 high give a body of 308, which ends at 348 in the content and so
    // scrolls in the 194-high area. Left at its first height of 1000, even a short text would have
    // a long empty tail.
    body->setWordWrap(true);
    body->setSize(kTextAreaWidth, body->textBounds().height + 8);
}

// Rows stand at fixed steps, so every row of a list needs the same height: index 2 at height 100
// starts at y 200. The text line ends at 54 + 30 = 84 and the separator takes the last 2 units, so
// a height under 86 makes them overlap.
Ref<Button> PanelPopup::addListRow(platform::ui::ScrollContainer& list, size_t index, double height,
                                   const ListRow& look) {
    auto row = makeRef<Sprite>();
    row->setName(look.name);
    row->setY(static_cast<double>(index) * height);
    if (auto picture = addPicture(look.picture, 8, 0, look.pictureScale, row.get()))
        picture->setY((height - picture->height()) / 2);
    auto button = addButton(look.button, 0, 0, look.onTap, row.get());
    // The scale comes first, because the position is worked out from the button's scaled size.
    button->setScale(look.buttonScale);
    button->setPosition(kListWidth - button->width() - kButtonRight,
                        (height - button->height()) / 2);

    // The texts get what the button leaves free. With a button 100 wide, x is 506 - 100 - 8 = 398;
    // a textLeft of 90 then leaves 398 - 90 - 8 = 300. An aside of 80 takes the right end, from
    // 310 to 390, and the heading keeps 220, so the two never share space.
    const double textWidth = button->x() - look.textLeft - 8;
    auto heading = addText(look.headingName, look.heading, look.textLeft, 14,
                           textWidth - look.asideWidth, 34, 26, row.get());
    heading->setAutoScale(true);
    auto aside = addText(look.asideName, look.aside, look.textLeft + textWidth - look.asideWidth,
                         look.asideY, look.asideWidth, 28, look.asideSize, row.get());
    aside->setHAlign(HAlign::Right);
    aside->setAutoScale(true);
    auto line = addText(look.lineName, look.line, look.textLeft, 54, textWidth, 30, 20, row.get());
    line->setAutoScale(true);

    auto separator = makeRef<Quad>(kListWidth, 2, kSeparator);
    separator->setY(height - 2);
    separator->setTouchable(false);
    row->addChild(separator);
    list.addChild(row);
    return button;
}

}  // namespace game
