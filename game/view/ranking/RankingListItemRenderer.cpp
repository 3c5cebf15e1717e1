/*
 * Builds a row's parts once and refills them for each company the row is given. The constructor
 * makes two pictures without textures and two text lines, and fixes the row's size. commitData
 * then reads the current item and swaps in its textures and texts, or hides the pictures and
 * blanks the texts when the row has no item.
 */
#include "game/view/ranking/RankingListItemRenderer.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/ranking/RankingListItem.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::TextField;

namespace {

constexpr double kPixelScale = 6;
constexpr double kTextX = 174, kTextWidth = 350;

// Pictures stand centred on their point, so any size of number or icon keeps the row's line.
void centreOn(Image& picture, double x, double y) {
    // The size has to follow the new texture before the offset is taken from it: a picture 60 wide
    // centred on x 110 lands at 80.
    picture.readjustSize();
    picture.setPosition(x - picture.width() / 2, y - picture.height() / 2);
}

}  // namespace

RankingListItemRenderer::RankingListItemRenderer() {
    place_ = makeRef<Image>(nullptr);
    icon_ = makeRef<Image>(nullptr);
    icon_->setScale(kPixelScale);
    name_ = makeRef<TextField>(kTextWidth, 50, "", AppSettings::fontName, 28, 0x000000);
    name_->setPosition(kTextX, 30);
    price_ = makeRef<TextField>(kTextWidth, 30, "-", AppSettings::fontName, 20, PRICE_COLOR);
    price_->setPosition(kTextX, 66);
    for (TextField* text : {name_.get(), price_.get()}) {
        text->setHAlign(HAlign::Left);
        text->setWordWrap(false);
    }
    for (platform::display::DisplayObject* part :
         std::initializer_list<platform::display::DisplayObject*>{place_.get(), icon_.get(),
                                                                  name_.get(), price_.get()}) {
        part->setTouchable(false);
        addChild(platform::core::Ref<platform::display::DisplayObject>(part));
    }
    setSize(ROW_WIDTH, ROW_HEIGHT + 2 * padding());
}

void RankingListItemRenderer::commitData() {
    // Null for a row without an item; all that the last company left must then go.
    const auto* item = dataAs<RankingListItem>();
    place_->setVisible(item != nullptr);
    icon_->setVisible(item != nullptr);
    if (!item) {
        name_->setText("");
        name_->setAutoScale(false);
        price_->setText("");
        return;
    }
    // The place picks the picture by name, so place 7 shows "level7".
    place_->setTexture(Root::texture("level" + std::to_string(item->rankOrder)));
    centreOn(*place_, 50, 50);
    icon_->setTexture(Root::texture(item->textureName));
    centreOn(*icon_, 110, 50);
    name_->setAutoScale(true);
    name_->setText(item->companyName);
    // Price and shares held go through the same number format.
    price_->setText(NumberFormat::style1(item->stockPrice));
}

}  // namespace game
