#include "game/view/component/EventPopUp.hpp"

#include <algorithm>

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
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::Quad;

namespace {

constexpr double kVeilAlpha = 0.3;
constexpr double kPanelLeft = 50;
constexpr double kPanelWidth = 540;
constexpr double kPanelHeight = 600;
constexpr double kInset = 6;
constexpr uint32_t kFrame = 0x444444;
constexpr uint32_t kFace = 0xDBDBDB;
constexpr double kButtonsY = 510;
constexpr double kDoNotShowSide = 60;

}  // namespace

EventPopUp::EventPopUp(const std::string& textureName, int gamerScreenHeight, int topbarHeight,
                       int posYtoCenter, int downloadAvailable, const std::string& eventPeriod)
    : textureName_(textureName) {
    setName("eventPopUp");
    const double stageWidth = AppSettings::width;
    const double stageHeight = std::max<double>(AppSettings::height, gamerScreenHeight);
    auto veil = makeRef<Quad>(stageWidth, stageHeight, 0x000000);
    veil->setAlpha(kVeilAlpha);
    addChild(veil);
    // The top bar stays in sight through the veil; the play area goes dark.
    auto block = makeRef<Quad>(stageWidth, std::max(gamerScreenHeight - topbarHeight, 0), 0x000000);
    block->setY(topbarHeight);
    addChild(block);
    auto frame = makeRef<Quad>(kPanelWidth, kPanelHeight, kFrame);
    frame->setPosition(kPanelLeft, posYtoCenter);
    addChild(frame);
    auto face = makeRef<Quad>(kPanelWidth - 2 * kInset, kPanelHeight - 2 * kInset, kFace);
    face->setPosition(kPanelLeft + kInset, posYtoCenter + kInset);
    addChild(face);

    auto press = [this](const char* name) {
        return [this, name](Event&) { dispatchEventWith(Event::CHANGE, false, std::string(name)); };
    };
    // The picture and the two lower buttons scroll together.
    auto area = makeRef<platform::ui::ScrollContainer>(kPanelWidth, kPanelHeight - 2 * kInset);
    area->setName("eventPopUpArea");
    area->setPosition(kPanelLeft, posYtoCenter + kInset);
    addChild(area);
    auto picture = makeRef<platform::display::Image>(EmbedAssets::getTexture(textureName));
    picture->setName(textureName);
    picture->setX(kInset);
    // Drawn to the panel's inner width, whatever the picture's own.
    if (picture->width() > 0) picture->setScale((kPanelWidth - 2 * kInset) / picture->width());
    picture->setTouchable(false);
    area->addChild(picture);
    if (downloadAvailable == PERIOD) {
        auto period = makeRef<platform::display::TextField>(520, 26, eventPeriod,
                                                            AppSettings::fontName, 24, 0x111111);
        period->setName("eventPeriod");
        period->setPosition(10, 118);
        period->setTouchable(false);
        area->addChild(period);
    } else {
        // What the player sees there is drawn on the notice picture itself.
        auto doNotShow = makeRef<Button>(Root::texture("floorTransBtn"));
        doNotShow->setName(DO_NOT_SHOW_TODAY_BTN);
        if (doNotShow->width() > 0 && doNotShow->height() > 0) {
            doNotShow->setScaleX(kDoNotShowSide / doNotShow->width());
            doNotShow->setScaleY(kDoNotShowSide / doNotShow->height());
        }
        doNotShow->setPosition(20, kButtonsY);
        doNotShow->addEventListener(Event::TRIGGERED, press(DO_NOT_SHOW_TODAY_BTN));
        area->addChild(doNotShow);
        auto confirm = makeRef<Button>(
            Root::texture(downloadAvailable == DOWNLOAD ? "downloadBtn" : "eventConfirmBtn"));
        confirm->setName(EVENT_CONFIRM_BTN);
        confirm->setPosition(328, kButtonsY);
        confirm->addEventListener(Event::TRIGGERED, press(EVENT_CONFIRM_BTN));
        area->addChild(confirm);
    }

    auto close = makeRef<Button>(Root::texture("closeBtn"));
    close->setName(CLOSE_BTN);
    close->setPosition(std::min(kPanelLeft + kPanelWidth - kInset - close->width() / 2,
                                stageWidth - close->width()),
                       std::max(posYtoCenter - close->height() / 2, 0.0));
    close->addEventListener(Event::TRIGGERED, press(CLOSE_BTN));
    addChild(close);
}

void EventPopUp::terminate() {
    EmbedAssets::dispose(textureName_);
}

}  // namespace game
