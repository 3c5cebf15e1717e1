/*
 * Builds a fixed-size notice in its constructor, from back to front: veil, opaque block, framed
 * panel, scrolling sheet and close button. The mode argument picks the confirm button's art and
 * decides whether the period text is made at all. Taps leave as one event type, so the owner tells
 * the buttons apart by the name in the event's data. The texture name is kept from construction
 * on, because terminate() gives the texture back by that name.
 */
#include "game/view/component/EventPopUp.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/EmbedAssets.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Button;
using platform::display::Event;
using platform::display::Quad;

namespace {

constexpr double kPanelX = 50;
constexpr double kPanelWidth = 540;
constexpr double kPanelHeight = 600;
constexpr double kInset = 6;
constexpr uint32_t kFrameColor = 0x444444;
constexpr uint32_t kFaceColor = 0xDBDBDB;

}  // namespace

EventPopUp::EventPopUp(std::string textureName, int32_t gamerScreenHeight, int32_t topbarHeight,
                       int32_t posYtoCenter, int32_t downloadAvailable,
                       const std::string& eventPeriod)
    : textureName_(std::move(textureName)) {
    setName("eventPopUp");
    auto veil = makeRef<Quad>(AppSettings::width, AppSettings::height, 0x000000);
    veil->setAlpha(0.3);
    addChild(veil);
    // The top bar stays in sight through the veil.
    auto block = makeRef<Quad>(AppSettings::width, gamerScreenHeight - topbarHeight, 0x000000);
    // The block ends exactly at gamerScreenHeight: with 960 and a top bar of 80 it is 880 high and
    // covers 80 to 960.
    block->setY(topbarHeight);
    addChild(block);
    auto frame = makeRef<Quad>(kPanelWidth, kPanelHeight, kFrameColor);
    frame->setPosition(kPanelX, posYtoCenter);
    addChild(frame);
    auto face = makeRef<Quad>(kPanelWidth - 2 * kInset, kPanelHeight - 2 * kInset, kFaceColor);
    face->setPosition(kPanelX + kInset, posYtoCenter + kInset);
    addChild(face);

    // The picture and the lower buttons scroll together.
    auto sheet = makeRef<platform::ui::ScrollContainer>(kPanelWidth, kPanelHeight - 2 * kInset);
    sheet->setName("eventPopUpSheet");
    sheet->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    sheet->setPosition(kPanelX, posYtoCenter + kInset);
    addChild(sheet);
    // The parameter was moved from in the initializer list, so only the member still holds the
    // name here.
    auto picture = makeRef<platform::display::Image>(EmbedAssets::getTexture(textureName_));
    picture->setName(textureName_);
    picture->setTouchable(false);
    // The sheet is as wide as the whole frame, so the picture starts one inset further right to
    // meet the face, at 50 + 6 = 56 on the popup.
    picture->setX(kInset);
    sheet->addChild(picture);
    auto notToday = makeRef<Button>(Root::texture("floorTransBtn"));
    notToday->setName("doNotShowTodayBtn");
    notToday->setWidth(60);
    notToday->setHeight(60);
    notToday->setPosition(20, 510);
    sheet->addChild(notToday);
    auto confirm = makeRef<Button>(
        Root::texture(downloadAvailable == DOWNLOAD ? "downloadBtn" : "eventConfirmBtn"));
    // The name stays the same with the download art, so a listener that must tell download from
    // confirm has to know the mode itself.
    confirm->setName("eventConfirmBtn");
    confirm->setPosition(328, 510);
    sheet->addChild(confirm);
    if (downloadAvailable == PERIOD) {
        notToday->setVisible(false);
        confirm->setVisible(false);
        // Tall enough for the tallest face's line, centred where a 26-high line would be.
        period_ = makeRef<platform::display::TextField>(520, 36, eventPeriod, AppSettings::fontName,
                                                        24, 0x111111);
        period_->setName("eventPeriodText");
        period_->setTouchable(false);
        // A box 520 wide at x 10 has its middle at 270, the middle of the 540-wide sheet.
        period_->setPosition(10, 113);
        sheet->addChild(period_);
    }

    auto close = makeRef<Button>(Root::texture("closeBtn"));
    close->setName("closeBtn");
    // The button's centre sits on the panel's top edge, above the face's right edge at 50 + 540 -
    // 6 = 584. As a child of the popup and not of the sheet, it stays put while the sheet scrolls.
    close->setPosition(kPanelX + kPanelWidth - kInset - close->width() / 2,
                       posYtoCenter - close->height() / 2);
    addChild(close);

    for (Button* button : {notToday.get(), confirm.get(), close.get()})
        button->addEventListener(Event::TRIGGERED, [this, button](Event&) {
            dispatchEventWith(Event::CHANGE, false, button->name());
        });
}

// In the plain and download modes there is no period line, and the call does nothing.
void EventPopUp::setPeriod(const std::string& period) {
    if (period_) period_->setText(period);
}

void EventPopUp::terminate() {
    EmbedAssets::dispose(textureName_);
}

}  // namespace game
