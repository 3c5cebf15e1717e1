/*
 * Lays out the whole proposal in the constructor, from back to front: dim layer, frame, panel,
 * texts and buttons. The frame's height follows from the stage and the top bar, and everything on
 * it is placed from the frame's left, top and height, so it moves and shrinks with it. The three
 * buttons are made by addButton() and share one flag, so only the first choice reaches onChoice_.
 * The popup stays on the stage until its owner removes it.
 */
#include "game/view/tower/EventProjectPopup.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/Ink.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr double kDimAlpha = 0.3;
constexpr double kFrameWidth = 580;
constexpr double kFrameHeight = 820;
// Room above and below the frame on a short stage, for the close button on its corner: clear
// of the top bar's buttons above.
constexpr double kStageMargin = 40;
// From the frame's lower edge: the countdown and the buttons; the body fills the rest.
constexpr double kTimeFromBottom = 180;
constexpr double kButtonsFromBottom = 120;
constexpr double kBodyTop = 90;
constexpr double kInset = 6;
constexpr double kTextInset = 24;
constexpr uint32_t kFrameColor = 0x333333;
constexpr uint32_t kPanelColor = 0xF2EAD8;
constexpr uint32_t kTimeColor = Ink::RED;
constexpr double kTitleSize = 28;
constexpr double kBodySize = 22;

}  // namespace

EventProjectPopup::EventProjectPopup(const std::string& title, const std::string& body,
                                     const std::string& timeLeft, double stageWidth,
                                     double stageHeight, double topbarHeight, OnChoice onChoice)
    : onChoice_(std::move(onChoice)) {
    setName("proposeEventProjectPopup");
    auto dim = makeRef<Quad>(stageWidth, stageHeight, 0x000000);
    dim->setAlpha(kDimAlpha);
    addChild(dim);

    const double left = (stageWidth - kFrameWidth) / 2;
    // On a stage 960 high with a bar of 106, the height is 960 - 106 - 80 = 774. Centring would
    // put the top at 93, under the bar, so it becomes 146 and the frame ends at 920, 40 above the
    // stage's foot. On a stage of 1136 the full 820 fits and is centred at 158.
    const double height = std::min(kFrameHeight, stageHeight - topbarHeight - 2 * kStageMargin);
    const double top = std::max((stageHeight - height) / 2, topbarHeight + kStageMargin);
    auto frame = makeRef<Quad>(kFrameWidth, height, kFrameColor);
    frame->setPosition(left, top);
    addChild(frame);
    auto panel = makeRef<Quad>(kFrameWidth - 2 * kInset, height - 2 * kInset, kPanelColor);
    panel->setPosition(left + kInset, top + kInset);
    addChild(panel);

    const double textWidth = kFrameWidth - 2 * kTextInset;
    auto titleText =
        makeRef<TextField>(textWidth, 44, title, AppSettings::fontName, kTitleSize, 0x000000);
    titleText->setName("eventProjectTitle");
    titleText->setAutoScale(true);
    titleText->setPosition(left + kTextInset, top + 30);
    titleText->setTouchable(false);
    addChild(titleText);

    // Runs from kBodyTop to 10 units above the countdown: 540 units in a frame of 820. A shorter
    // frame takes its loss from here alone, and the text then scales down to fit.
    auto bodyText = makeRef<TextField>(textWidth, height - kTimeFromBottom - kBodyTop - 10, body,
                                       AppSettings::fontName, kBodySize, 0x000000);
    bodyText->setName("eventProjectBody");
    bodyText->setHAlign(platform::display::HAlign::Left);
    bodyText->setVAlign(platform::display::VAlign::Top);
    bodyText->setAutoScale(true);
    bodyText->setPosition(left + kTextInset, top + kBodyTop);
    bodyText->setTouchable(false);
    addChild(bodyText);

    timeLeft_ =
        makeRef<TextField>(textWidth, 32, timeLeft, AppSettings::fontName, kBodySize, kTimeColor);
    timeLeft_->setName("remainTimeForCustomerText");
    timeLeft_->setPosition(left + kTextInset, top + height - kTimeFromBottom);
    timeLeft_->setTouchable(false);
    addChild(timeLeft_);

    const double buttonsTop = top + height - kButtonsFromBottom;
    addButton("noBtn", left + 70, buttonsTop, Choice::No);
    // A picture 200 units wide here ends 70 units from the frame's right edge, the same margin
    // that No has at the left.
    addButton("yesBtn", left + kFrameWidth - 270, buttonsTop, Choice::Yes);
    // Added at 0, 0 first, since its size is known only once the button exists. It is then moved
    // so that its centre lies on the frame's top edge, 6 units in from the right.
    addButton("closeBtn", 0, 0, Choice::Close);
    if (auto* close = getChildByName("closeBtn"))
        close->setPosition(left + kFrameWidth - kInset - close->width() / 2,
                           top - close->height() / 2);
}

void EventProjectPopup::addButton(const char* picture, double x, double y, Choice choice) {
    auto button = makeRef<Button>(Root::texture(picture));
    button->setName(picture);
    button->setPosition(x, y);
    button->addEventListener(Event::TRIGGERED, [this, choice](Event&) {
        if (chosen_) return;
        // Set before the callback runs, so a tap that arrives during it, on this button or
        // another, is dropped.
        chosen_ = true;
        // The owner may release its last reference to the popup inside the callback. This one
        // keeps the popup, and with it onChoice_, alive until the call has returned.
        Ref<EventProjectPopup> keep(this);
        if (onChoice_) onChoice_(choice);
    });
    addChild(button);
}

}  // namespace game
