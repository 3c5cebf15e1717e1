/*
 * Builds the item store as a scroll list inside the shared frame, with the title and the rename
 * row as the list's children and the close button on the frame itself. The panel's height follows
 * the play area, and the same panelHeight() result sizes both the frame and the list, so the two
 * agree. Taps go to the owner's callback as a Press and a row number, and a buy tap is first
 * checked against the list's scrolling.
 */
#include "game/view/store/ItemStorePopup.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/SmallStoreRules.hpp"
#include "game/view/component/Still.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::TextField;
using platform::display::VAlign;

namespace {

constexpr double kPixelScale = 6;
constexpr double kListInset = 20;
// Above and below the panel: half the close button and a gap.
constexpr double kCloseRoom = 40;
constexpr double kTitleHeight = 60;
constexpr double kIconScale = 5;
constexpr double kRowPadding = 14;
constexpr double kTextLeft = 96;

Ref<TextField> label(const std::string& name, double width, double height, const std::string& text,
                     double size, bool bold = false) {
    auto field = makeRef<TextField>(width, height, text, AppSettings::fontName, size, 0x000000);
    field->setName(name);
    field->setBold(bold);
    field->setHAlign(HAlign::Left);
    field->setTouchable(false);
    return field;
}

}  // namespace

// Takes 40 units off above and below, then clamps. A play area of 500 gives 420; one of 1136 gives
// 1056, cut to 600. The lower bound of 40 is twice the list's inset, so a tiny play area yields a
// list height of 0 and not a negative one.
double ItemStorePopup::panelHeight(double playArea) {
    return std::clamp(playArea - 2 * kCloseRoom, 2 * kListInset, PANEL_HEIGHT);
}

ItemStorePopup::ItemStorePopup(const Layout& layout, OnPress onPress)
    : StorePopupFrame(layout, PANEL_WIDTH,
                      panelHeight(layout.gamerScreenHeight - layout.topbarHeight)),
      onPress_(std::move(onPress)) {
    setName("itemStorePopup");
    const double inner = PANEL_WIDTH - 2 * kListInset;
    // The frame does not hand its height back, so it is worked out again from the same layout
    // values as in the base call above.
    const double height = panelHeight(layout.gamerScreenHeight - layout.topbarHeight);
    list_ = makeRef<platform::ui::ScrollContainer>(inner, height - 2 * kListInset);
    list_->setName("itemStoreList");
    list_->setPosition(panelLeft() + kListInset, panelTop() + kListInset);
    addChild(list_);

    auto title = label("itemStoreTitle", inner, kTitleHeight, Root::SYS_TXT["STORE_TOP_TITLE_ITEM"],
                       30, true);
    title->setHAlign(HAlign::Center);
    list_->addChild(title);
    addRenameRow(kTitleHeight + 10);

    // The close button lies outside the list, so scrolling does not matter to it. The -1 says that
    // no row is meant. `keep` holds the store alive while the owner's callback takes it down.
    addCloseButton([this] {
        Ref<ItemStorePopup> keep(this);
        if (onPress_) onPress_(Press::Close, -1);
    });
}

void ItemStorePopup::addRenameRow(double top) {
    const double width = PANEL_WIDTH - 2 * kListInset;
    auto row = makeRef<platform::display::Sprite>();
    row->setName("renameRow");
    row->setY(top);
    // The list background at its pixel scale, as wide as the panel lets it be.
    auto back = still("listBackImg", kPixelScale);
    // Stretches the width alone; the height stays at the pixel scale and sets the row's height
    // below. With a width of 500, a background measuring 480 at scale 6 gets 6 * 500 / 480 = 6.25.
    // The check avoids a division by zero for a picture without width.
    if (back->width() > 0) back->setScaleX(kPixelScale * width / back->width());
    row->addChild(back);
    const double rowHeight = back->height();
    auto icon = still("nameChange", kIconScale);
    icon->setPosition(kRowPadding + 6, (rowHeight - icon->height()) / 2);
    row->addChild(icon);

    const double textWidth = width - kTextLeft - kRowPadding;
    auto name =
        label("renameItemTitle", textWidth, 32, Root::SYS_TXT["STORE_ITEM_RENAME"], 24, true);
    name->setAutoScale(true);
    name->setPosition(kTextLeft, kRowPadding + 4);
    row->addChild(name);
    auto explain =
        label("renameItemExplain", textWidth, 28, Root::SYS_TXT["STORE_ITEM_EXPLAIN_RENAME"], 18);
    explain->setAutoScale(true);
    explain->setPosition(kTextLeft, kRowPadding + 38);
    row->addChild(explain);

    // The price and the buy button under the row.
    const double priceTop = rowHeight + kRowPadding;
    auto buy = makeRef<platform::display::Button>(Root::texture("buyBtn"));
    buy->setName("buyBtn");
    buy->setPosition(width - buy->width(), priceTop);
    buy->addEventListener(platform::display::Event::TRIGGERED, [this](platform::display::Event&) {
        // The button moves with the list, so lifting the finger after a drag that began on it
        // could otherwise count as a purchase.
        if (list_->isScrolling()) return;
        Ref<ItemStorePopup> keep(this);
        if (onPress_) onPress_(Press::Buy, RENAME_ROW);
    });
    auto cube = still("cubeIcon", 1.5);
    // The cube starts 150 left of the button and the price field, 90 wide, starts 10 after the
    // cube. That leaves room for a cube up to 50 wide before the price field reaches the button.
    cube->setPosition(buy->x() - 150, priceTop + (buy->height() - cube->height()) / 2);
    row->addChild(cube);
    auto price = label("renamePrice", 90, buy->height(),
                       std::to_string(SmallStoreRules::RENAME_PRICE_CUBES), 30, true);
    price->setPosition(cube->x() + cube->width() + 10, priceTop);
    row->addChild(price);
    row->addChild(buy);
    list_->addChild(row);
}

}  // namespace game
