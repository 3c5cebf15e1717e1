/*
 * Builds the buy popup in one pass inside the constructor and reports the player's choice through
 * a callback. Children are added from back to front, so the black layers lie under the frame, and
 * the frame under the texts, pictures and buttons. Positions derive from the layout's top and the
 * sizes of the pieces already made, so a piece has to be scaled before its width is read. Both
 * buttons come from addButton and share one flag, which lets a single choice through for the life
 * of the popup.
 */
#include "game/view/parking/VehicleDetailPopup.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr double kDimAlpha = 0.3;
constexpr double kFrameX = 50;
constexpr double kFrameWidth = 540;
constexpr double kFrameHeight = 550;
constexpr uint32_t kFrameColor = 0xCCC6B3;
// The white face is inset by this much at the left, right and top of the frame. The face is a
// square of 540 - 2 * 6 = 528, and as the frame is 550 high, a strip of 16 is left below it.
constexpr double kFaceInset = 6;
constexpr double kContentWidth = 494;
constexpr double kContentHeight = 314;
constexpr double kVehicleScale = 8;
constexpr double kBayScale = 6;

Ref<TextField> label(const std::string& text, double width, double size) {
    auto field = makeRef<TextField>(width, size + 12, text, AppSettings::fontName, size, 0x000000);
    field->setAutoScale(true);
    field->setTouchable(false);
    return field;
}

}  // namespace

VehicleDetailPopup::VehicleDetailPopup(int32_t idxVehicle, const std::string& name,
                                       VehicleRules::Bonus bonus, VehicleRules::Price price,
                                       const Layout& layout, OnChoice onChoice)
    : onChoice_(std::move(onChoice)) {
    setName("vehiclePopUpContainer");
    // This layer spans the whole stage, the top bar included, but is mostly transparent, so the
    // bar stays visible through it. The next layer keeps its full opacity and starts under the
    // bar.
    auto dim = makeRef<Quad>(layout.stageWidth, layout.stageHeight, 0x000000);
    dim->setAlpha(kDimAlpha);
    addChild(dim);
    // The height is held at 0 or more, so a top bar taller than the stage can't give a negative
    // size.
    auto block = makeRef<Quad>(layout.stageWidth,
                               std::max(layout.stageHeight - layout.topbarHeight, 0.0), 0x000000);
    block->setY(layout.topbarHeight);
    addChild(block);

    const double top = layout.top;
    auto frame = makeRef<Quad>(kFrameWidth, kFrameHeight, kFrameColor);
    frame->setPosition(kFrameX, top);
    addChild(frame);
    const double faceSize = kFrameWidth - 2 * kFaceInset;
    auto face = makeRef<Quad>(faceSize, faceSize, 0xFFFFFF);
    face->setPosition(kFrameX + kFaceInset, top + kFaceInset);
    addChild(face);
    // With these constants the content box starts at x = 50 + (540 - 494) / 2 = 73 and y = top + 6
    // + 528 - 314 - 17 = top + 203, which leaves 17 of the white face showing below it.
    const double contentX = kFrameX + (kFrameWidth - kContentWidth) / 2;
    const double contentY = top + kFaceInset + faceSize - kContentHeight - 17;
    auto content = makeRef<Quad>(kContentWidth, kContentHeight, kFrameColor);
    content->setPosition(contentX, contentY);
    addChild(content);

    auto title = label(name, kFrameWidth - 60, 30);
    title->setName("vehicleName");
    title->setPosition(kFrameX + 30, top + 24);
    addChild(title);

    // The bonuses as the garage shows them, side by side.
    const double bonusY = top + 84;
    auto coding = makeRef<Image>(Root::texture("codingIcon"));
    coding->setTouchable(false);
    coding->setPosition(kFrameX + 40, bonusY);
    addChild(coding);
    auto codingText =
        label(Root::SYS_TXT["AVILITY_VOVOR"] + " +" + std::to_string(bonus.coding), 170, 24);
    codingText->setHAlign(platform::display::HAlign::Left);
    codingText->setPosition(coding->x() + coding->width() + 8, bonusY);
    addChild(codingText);
    auto business = makeRef<Image>(Root::texture("eventProjectBtn"));
    // The scale has to be set before the text next to the icon is placed, because that position is
    // taken from the icon's width.
    business->setScale(3);
    business->setTouchable(false);
    business->setPosition(kFrameX + kFrameWidth / 2 + 30, bonusY);
    addChild(business);
    auto businessText =
        label(Root::SYS_TXT["AVILITY_BUSINESS"] + " +" + std::to_string(bonus.business), 170, 24);
    businessText->setHAlign(platform::display::HAlign::Left);
    businessText->setPosition(business->x() + business->width() + 8, bonusY);
    addChild(businessText);

    // The bay is added before the vehicle so that the vehicle is drawn over it. Both are scaled
    // first and then centred in the content box by their scaled widths.
    auto bay = makeRef<Image>(Root::texture("vehicle_backImg_popup"));
    bay->setTouchable(false);
    bay->setScale(kBayScale);
    bay->setPosition(contentX + (kContentWidth - bay->width()) / 2, contentY + 30);
    addChild(bay);
    auto vehicle = makeRef<Image>(Root::texture("vehicle" + std::to_string(idxVehicle)));
    vehicle->setName("vehicleOnBay");
    vehicle->setScale(kVehicleScale);
    vehicle->setAlpha(0.3);
    vehicle->setTouchable(false);
    vehicle->setPosition(contentX + (kContentWidth - vehicle->width()) / 2, contentY + 40);
    addChild(vehicle);

    // The price under the vehicle, icon and figure centred together.
    auto icon = makeRef<Image>(Root::texture(price.byCube ? "cubeIcon" : "moneyIcon"));
    icon->setName(price.byCube ? "priceCubeIcon" : "priceMoneyIcon");
    icon->setTouchable(false);
    auto amount = label(NumberFormat::style1(price.amount), 300, 26);
    amount->setName("vehiclePrice");
    amount->setHAlign(platform::display::HAlign::Left);
    // The field is 300 wide whatever it holds, so centring uses the measured text instead. With an
    // icon 40 wide and a figure 100 wide, the pair takes 148; the icon starts at 73 + (494 - 148)
    // / 2 = 246 and the figure at 294.
    const double across = icon->width() + 8 + amount->textBounds().width;
    const double priceY = contentY + kContentHeight - 56;
    icon->setPosition(contentX + (kContentWidth - across) / 2, priceY);
    amount->setPosition(icon->x() + icon->width() + 8,
                        priceY + (icon->height() - amount->height()) / 2);
    addChild(icon);
    addChild(amount);

    addButton("buyBtn", Choice::Buy);
    // addButton names the button after its picture, and the lookup here relies on that name. The
    // button's centre ends up 10 above the frame's bottom edge, so it hangs over the edge when it
    // is taller than 20.
    if (auto* buy = getChildByName("buyBtn"))
        buy->setPosition(kFrameX + (kFrameWidth - buy->width()) / 2,
                         top + kFrameHeight - buy->height() / 2 - 10);
    addButton("closeBtn", Choice::Close);
    // The centre of the close button sits on the frame's top edge, 6 in from its right edge.
    if (auto* close = getChildByName("closeBtn"))
        close->setPosition(kFrameX + kFrameWidth - close->width() / 2 - kFaceInset,
                           top - close->height() / 2);
}

// The picture name doubles as the child's name. The choice is captured by value, so one handler
// serves both buttons.
void VehicleDetailPopup::addButton(const char* picture, Choice choice) {
    auto button = makeRef<Button>(Root::texture(picture));
    button->setName(picture);
    button->addEventListener(Event::TRIGGERED, [this, choice](Event&) {
        if (chosen_) return;
        // Set before the callback runs, so a second press, or a press of the other button, is
        // dropped even if it comes while the callback is still at work.
        chosen_ = true;
        // The owner may take the popup down inside the callback and release its reference. This
        // one keeps the object alive until the handler is done.
        Ref<VehicleDetailPopup> keep(this);
        if (onChoice_) onChoice_(choice);
    });
    addChild(button);
}

}  // namespace game
