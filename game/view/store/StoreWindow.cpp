/*
 * Turns a shelf of offers into a scrolling list within the shared frame. The free functions first
 * work out the panel's height and top, because the base class needs them before any member exists;
 * the constructor then stacks title, info line and rows downwards with a running y. Each row
 * appends its explanation and button to two vectors, which is how explainText() and rowButton()
 * find them by index. Presses go straight to the owner's callback; the shelf itself is read during
 * construction and not kept.
 */
#include "game/view/store/StoreWindow.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;
using platform::display::VAlign;

namespace {

constexpr double kPanelWidth = 620;
constexpr double kMaxPanelHeight = 820;
// Above and below the panel: half the close button on its corner and a gap, clear of the top
// bar's buttons.
constexpr double kMargin = 36;
// Equal to the frame's border, so the list fills exactly the coloured panel inside it: 620 - 12 =
// 608 wide.
constexpr double kInset = StorePopupFrame::INSET;
constexpr uint32_t kPanelColor = 0xF2EAD8;

// Clamps the room left after both margins to between 200 and 820. With a stage of 1136 and a bar
// of 100, 964 is left and the panel gets 820; with a stage of 300 and the same bar, 128 is left
// and it gets 200.
double panelHeightUnder(double stageHeight, double topbarHeight) {
    return std::clamp(stageHeight - topbarHeight - 2 * kMargin, 200.0, kMaxPanelHeight);
}

// The panel centred in the room under the top bar; the block covers the whole of that room.
StorePopupFrame::Layout frameLayout(double stageWidth, double stageHeight, double topbarHeight) {
    StorePopupFrame::Layout layout;
    layout.stageWidth = stageWidth;
    layout.stageHeight = stageHeight;
    layout.topbarHeight = topbarHeight;
    layout.gamerScreenHeight = stageHeight;
    // Half of the spare room goes above the panel: for a stage of 1136 and a bar of 100 that is
    // 100 + (1036 - 820) / 2 = 208. When the minimum height exceeds the room, the difference is
    // negative and the max keeps the panel from sliding up over the top bar; it then runs past the
    // lower edge.
    layout.panelTop =
        topbarHeight +
        std::max((stageHeight - topbarHeight - panelHeightUnder(stageHeight, topbarHeight)) / 2,
                 0.0);
    layout.panelColor = kPanelColor;
    return layout;
}
constexpr double kRowLeft = 4;
constexpr double kRowHeight = 96;
constexpr double kRowGap = 10;
constexpr double kTitleHeight = 56;
constexpr double kInfoHeight = 36;
constexpr double kButtonScale = 0.8;

// Shared look of the window's texts. Auto scale fits long wordings into the given box, and being
// untouchable keeps a text from catching a touch meant for what lies beneath it.
Ref<TextField> text(double width, double height, const std::string& content, double size,
                    uint32_t color, HAlign align = HAlign::Left) {
    auto field = makeRef<TextField>(width, height, content, AppSettings::fontName, size, color);
    field->setHAlign(align);
    field->setVAlign(VAlign::Center);
    field->setAutoScale(true);
    field->setTouchable(false);
    return field;
}

// A picture scaled to stand in a square of `box` units, centred on (x, y).
void addPicture(platform::display::Sprite& into, const std::string& name, double scale, double box,
                double x, double y) {
    auto texture = Root::texture(name);
    // Without a texture nothing is added, and since the row's other parts have fixed places, they
    // stay where they are.
    if (!texture) return;
    auto image = makeRef<Image>(texture);
    image->setName(name);
    image->setScale(scale);
    // Only pictures too large for the box are changed, by their longer side. At scale 2, a 60 by
    // 50 picture measures 120 by 100; in a box of 72 the scale becomes 2 * 72 / 120 = 1.2, giving
    // 72 by 60.
    if (image->width() > box || image->height() > box)
        image->setScale(scale * box / std::max(image->width(), image->height()));
    image->setTouchable(false);
    image->setPosition(x - image->width() / 2, y - image->height() / 2);
    into.addChild(image);
}

}  // namespace

StoreWindow::StoreWindow(const StoreShelf& shelf, const std::string& info, double stageWidth,
                         double stageHeight, double topbarHeight, OnPress onPress)
    : StorePopupFrame(frameLayout(stageWidth, stageHeight, topbarHeight), kPanelWidth,
                      panelHeightUnder(stageHeight, topbarHeight)),
      onPress_(std::move(onPress)) {
    setName("storeWindow");
    // Must come from the same function as the height passed to the frame, or the list would no
    // longer match the panel.
    const double panelHeight = panelHeightUnder(stageHeight, topbarHeight);
    const double left = panelLeft();
    const double top = panelTop();
    list_ =
        makeRef<platform::ui::ScrollContainer>(kPanelWidth - 2 * kInset, panelHeight - 2 * kInset);
    list_->setName("storeList");
    list_->setPosition(left + kInset, top + kInset);
    addChild(list_);

    const double width = kPanelWidth - 2 * kInset;
    auto title =
        text(width, kTitleHeight, Root::SYS_TXT[shelf.titleKey], 30, 0x000000, HAlign::Center);
    title->setName("storeTitle");
    list_->addChild(title);
    // y is the top of the next free strip in the list. The first row starts at 56 + 10 = 66, or at
    // 102 when the info line takes its 36, and each further row 106 lower.
    double y = kTitleHeight;
    if (!info.empty()) {
        info_ = text(width, kInfoHeight, info, 22, 0xD03020, HAlign::Center);
        info_->setName("storeInfo");
        info_->setY(y);
        list_->addChild(info_);
        y += kInfoHeight;
    }
    y += kRowGap;
    for (size_t row = 0; row < shelf.rows.size(); ++row) {
        addRow(shelf, row, y);
        y += kRowHeight + kRowGap;
    }
    // Lets the last row scroll fully into view.
    auto spacer = makeRef<Quad>(width, kRowHeight, kPanelColor);
    spacer->setY(y);
    spacer->setAlpha(0);
    list_->addChild(spacer);

    addCloseButton([this] {
        if (onPress_) onPress_(CLOSE);
    });
}

// Has to be called in ascending row order, once per row: the explanation and the button are
// appended to their vectors, so their positions there equal the row index just because of that
// order.
void StoreWindow::addRow(const StoreShelf& shelf, size_t row, double top) {
    const ShelfRow& offer = shelf.rows[row];
    auto line = makeRef<platform::display::Sprite>();
    line->setName("storeRow" + std::to_string(row));
    line->setPosition(kRowLeft, top);
    if (auto back = Root::texture("listBackImg")) {
        auto image = makeRef<Image>(back);
        image->setScale(6);
        image->setTouchable(false);
        line->addChild(image);
    }
    // The box spans 16 to 88 across and 12 to 84 down in the 96 high row, which leaves 12 units
    // before the texts at 100.
    addPicture(*line, shelf.picture, shelf.pictureScale, 72, 52, kRowHeight / 2);
    auto amount = text(270, 40, offer.amount, 28, 0x000000);
    amount->setName("storeAmount");
    amount->setPosition(100, 8);
    line->addChild(amount);
    auto explain = text(290, 40, Root::SYS_TXT[offer.explainKey], 18, 0x555555);
    explain->setName("storeExplain");
    explain->setPosition(100, 50);
    line->addChild(explain);
    explains_.push_back(explain);

    const double priceLeft = 412;
    // A price in cubes gives up the left part of its column to the icon, centred at 426, and
    // starts its text at 446. Other prices have no icon and are centred over the full 168 units
    // from 412.
    if (offer.inCubes) addPicture(*line, "cubeIcon", 1, 26, priceLeft + 14, 22);
    auto price = text(offer.inCubes ? 140 : 168, 32, offer.price, 24, 0x1A4FA0,
                      offer.inCubes ? HAlign::Left : HAlign::Center);
    price->setName("storePrice");
    price->setPosition(offer.inCubes ? priceLeft + 34 : priceLeft, 6);
    line->addChild(price);

    auto button = makeRef<Button>(Root::texture(shelf.button));
    // The rows' buttons all bear this one name, so a particular one is found through rowButton()
    // and not by name.
    button->setName(shelf.button);
    button->setScale(kButtonScale);
    button->setPosition(priceLeft, 40);
    // Captures the index by value and nothing of the shelf, which may be gone by the time of the
    // tap. Indices start at 0 and so never meet CLOSE, which is -1. The list's scrolling is not
    // looked at here; a receiver that wants to ignore such taps has to ask isScrolling().
    button->addEventListener(Event::TRIGGERED, [this, row](Event&) {
        if (onPress_) onPress_(static_cast<int>(row));
    });
    line->addChild(button);
    buttons_.push_back(button);
    list_->addChild(line);
}

// An index past the last row gives an empty Ref, so callers must test the result: with three rows,
// 2 is the last that finds a text.
Ref<TextField> StoreWindow::explainText(size_t row) const {
    return row < explains_.size() ? explains_[row] : nullptr;
}

Ref<Button> StoreWindow::rowButton(size_t row) const {
    return row < buttons_.size() ? buttons_[row] : nullptr;
}

}  // namespace game
