/*
 * Shows one construction catalogue row and sends its item out when the construct button is
 * triggered. The constructor builds the lasting parts and measures where the price icon belongs;
 * commitData then fills them from the row's current item, so the same row can show one item after
 * another. The two pictures are made by placeArt when first needed and afterwards just change
 * texture. Prices are worked out for the server time held by ConstructList, and the button follows
 * the item's own enabled flag.
 */
#include "game/view/campus/ConstructItemRenderer.hpp"

#include <string>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/CampusRules.hpp"
#include "game/campus/CampusData.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/utils/theme/BaseTheme.hpp"
#include "game/view/campus/BuildingAreaObject.hpp"
#include "game/view/campus/ConstructItem.hpp"
#include "game/view/campus/ConstructList.hpp"
#include "platform/display/Event.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::TextField;
using platform::display::VAlign;

namespace {

constexpr uint32_t kGold = 0xE8B830;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kRightX = 230;
constexpr double kRightWidth = 390;
constexpr double kPictureX = 30;
constexpr double kPictureY = 20;
constexpr double kLandmarkDrop = 20;
constexpr double kPriceY = 226;
constexpr double kButtonY = 278;
constexpr double kIconGap = 8;
constexpr double kIconWidth = 40;

// Makes an empty, untouchable label aligned to the top, so touches are not taken by the texts; the
// content comes later from commitData.
Ref<TextField> text(double x, double y, double width, double height, double size, uint32_t color,
                    HAlign align = HAlign::Left) {
    auto field = makeRef<TextField>(width, height, "", AppSettings::fontName, size, color);
    field->setHAlign(align);
    field->setVAlign(VAlign::Top);
    field->setAutoScale(true);
    field->setTouchable(false);
    field->setPosition(x, y);
    return field;
}

std::string costWord() {
    return Root::SYS_TXT["CAMPUS_CONSTRUCT_COST"] + ":";
}

}  // namespace

ConstructItemRenderer::ConstructItemRenderer() {
    background_ = makeRef<Image>(Root::texture("campus_list_bg_n"));
    background_->setSize(ROW_WIDTH, ROW_HEIGHT);
    background_->setTouchable(false);
    addChild(background_);

    level_ = text(10, 196, 210, 32, 24, kWhite, HAlign::Center);
    time_ = text(10, 236, 210, 32, 24, kWhite, HAlign::Center);
    name_ = text(kRightX, 20, kRightWidth, 40, 30, kGold);
    name_->setText("-");
    description_ = text(kRightX, 66, 400, 150, 24, kWhite);
    // The description may run over several lines, so it keeps its font size instead of being
    // shrunk to fit.
    description_->setAutoScale(false);
    description_->setText("-");
    price_ = text(kRightX, kPriceY, kRightWidth, 34, 24, kWhite);
    price_->setText(costWord());
    // The price kind's icon sits in the gap after the colon.
    iconX_ = kRightX + price_->textBounds().right() + kIconGap;
    // The amount starts after the icon's 40 and a gap of 8 on either side, and takes what is left
    // of the right column, so a wider cost word narrows it.
    const double amountX = iconX_ + kIconWidth + kIconGap;
    amount_ = text(amountX, kPriceY, kRightX + kRightWidth - amountX, 34, 24, kWhite);
    amount_->setName("constructPrice");
    for (const auto& field : {level_, time_, name_, description_, price_, amount_}) addChild(field);

    button_ = makeRef<platform::ui::SkinnedButton>(Root::SYS_TXT["CAMPUS_BTN_TITLE_CONSTRUCT"]);
    button_->setName("constructBtn");
    button_->setUpSkin(BaseTheme::defaultButtonTexture().make());
    button_->setDownSkin(BaseTheme::disableButtonTexture().make());
    button_->setDisabledSkin(BaseTheme::disableButtonTexture().make());
    button_->setLabelFactory(&BaseTheme::createDefaultDarkLabelFactory);
    button_->setSize(BUTTON_WIDTH, 0);
    button_->setPosition(kRightX, kButtonY);
    // The button's own event is stopped and the row sends one in its place that carries the item.
    // A row without an item sends nothing.
    button_->addEventListener(Event::TRIGGERED, [this](Event& event) {
        event.stopPropagation();
        if (const auto* item = dataAs<ConstructItem>())
            dispatchEventWith(Event::TRIGGERED, true, *item);
    });
    addChild(button_);
    setSize(ROW_WIDTH, ROW_HEIGHT);
}

// Creates the picture on first use and reuses it from then on; the index matters just for the
// creation, as an existing picture keeps its layer.
void ConstructItemRenderer::placeArt(Ref<Image>& art, const std::string& name, int index) {
    if (!art) {
        art = makeRef<Image>(Root::texture(name));
        art->setTouchable(false);
        addChildAt(art, index);
    } else {
        // The scale left from the previous item is reset before the size is read again from the
        // new texture, so that neither carries over to the next picture.
        art->setScale(1);
        art->setTexture(Root::texture(name));
        art->readjustSize();
    }
    art->setName(name);
    art->setVisible(true);
}

void ConstructItemRenderer::commitData() {
    // Even and odd rows alternate between two backgrounds. This comes before the test for an item,
    // so empty rows keep the pattern too.
    background_->setTexture(
        Root::texture(index() % 2 == 0 ? "campus_list_bg_n" : "campus_list_bg_s"));
    const auto* item = dataAs<ConstructItem>();
    // Either picture may still be null here, as a row that has never held an item has not created
    // them.
    for (Image* art : {picture_.get(), priceIcon_.get()})
        if (art) art->setVisible(item != nullptr);
    if (!item) {
        for (const auto& field : {level_, time_, name_, description_, price_, amount_})
            field->setText("");
        // A row without data leaves the button enabled, but its handler finds no item and does
        // nothing.
        button_->setIsEnabled(true);
        return;
    }
    setName("constructItem" + std::to_string(item->btype));

    const int32_t kind = CampusRules::kindOf(item->btype);
    const std::string pictureName = BuildingAreaObject::pictureName(item->btype, 0);
    // Index 1 puts the picture directly above the background and below the texts.
    placeArt(picture_, pictureName, 1);
    picture_->setScale(PICTURE_SCALE);
    picture_->setPosition(kPictureX,
                          kPictureY + (kind == CampusRules::LANDMARK ? kLandmarkDrop : 0));

    level_->setText(item->requireLevel == 0 ? Root::SYS_TXT["CAMPUS_CONSTRUCT_NO_REQLV"]
                                            : "Lv. " + std::to_string(item->requireLevel));
    time_->setText(item->requireTime == 0 ? Root::SYS_TXT["CAMPUS_CONSTRUCT_IMM_REQTIME"]
                                          : NumberFormat::secondToHour_elapsed(item->requireTime));
    name_->setText(item->name);
    description_->setText(item->abilityDesc);

    // The price depends on time, so it uses the stamp kept by the catalogue; with no stamp yet,
    // time 0 is used.
    const auto price =
        CampusRules::constructPrice(*item, ConstructList::lastServerTimeStamp().value_or(0));
    price_->setText(costWord());
    amount_->setText(NumberFormat::style1(price.amount));
    placeArt(priceIcon_, CampusData::checkPriceType(item->price) + "Icon",
             getChildIndex(price_.get()) + 1);
    // Centres the icon on the 34 high price line and lifts it by 2: an icon 30 high gets 226 + 2 -
    // 2 = 226.
    priceIcon_->setPosition(iconX_, kPriceY + (34 - priceIcon_->height()) / 2 - 2);

    button_->setIsEnabled(item->isEnable);
}

}  // namespace game
