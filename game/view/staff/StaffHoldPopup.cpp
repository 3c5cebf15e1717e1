/*
 * Builds the popup's fixed look in the constructor and runs the cycle of a hold, leaving the work
 * of each step to the subclass. A press sets holding_ and calls onPress; once startFrames has been
 * called, each ENTER_FRAME runs onFrame while the hold lasts; endHold stops the frames and calls
 * onRelease. The flag holding_ ties these together: it drops repeated presses, late releases and a
 * close in mid-hold. Children are added in drawing order and placed relative to FRAME_X and top_.
 */
#include "game/view/staff/StaffHoldPopup.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/utils/SoundManager.hpp"
#include "game/view/figures/FigureArt.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::Image;
using platform::display::Quad;

namespace {

constexpr double kBorder = 6;
constexpr uint32_t kFrameColor = 0x59564F;
constexpr uint32_t kPanelColor = 0xE9E6DC;
// The picture fills the panel's upper part, the gauge panel and the button lie below it.
constexpr double kPictureHeight = 250;
constexpr double kGaugeX = 39, kGaugeY = 306;
constexpr double kButtonY = 384;
constexpr double kLabelPadding = 8;

}  // namespace

StaffHoldPopup::StaffHoldPopup(const std::string& name, const Layout& layout,
                               const std::string& background, const std::string& upButton,
                               const std::string& pressedButton)
    : top_(layout.top) {
    setName(name);
    // The popup spans the whole stage, so that it stays where it is drawn on the modal stack.
    auto span = makeRef<Quad>(kStageWidth, layout.stageHeight, 0x000000);
    span->setAlpha(0);
    span->setTouchable(false);
    addChild(span);
    // Reaches from the bar's lower edge to the bottom of the gamer screen: with a bar of 100 and a
    // screen of 1136 it starts at 100 and is 1036 high. It is not switched off for touches as the
    // span is, so touches there land on it and not on what lies beneath.
    auto block =
        makeRef<Quad>(kStageWidth, layout.gamerScreenHeight - layout.topbarHeight, 0x000000);
    block->setY(layout.topbarHeight);
    addChild(block);
    auto frame = makeRef<Quad>(FRAME_WIDTH, FRAME_HEIGHT, kFrameColor);
    frame->setPosition(FRAME_X, top_);
    addChild(frame);
    auto panel = makeRef<Quad>(FRAME_WIDTH - 2 * kBorder, FRAME_HEIGHT - 2 * kBorder, kPanelColor);
    panel->setPosition(FRAME_X + kBorder, top_ + kBorder);
    addChild(panel);

    auto picture = addPicture(background, kBorder, kBorder);
    // Stretches the picture, whatever its own size, to the 528 by 250 area inside the border; one
    // of 264 by 125 gets a scale of 2 both ways. A picture with a zero side is left as it is,
    // since the scale would divide by zero.
    if (picture->width() > 0 && picture->height() > 0) {
        picture->setScaleX((FRAME_WIDTH - 2 * kBorder) / picture->width());
        picture->setScaleY(kPictureHeight / picture->height());
    }
    addPicture("educationUI", 20, kPictureHeight + 16);
    addPicture("xpGageBack", kGaugeX - 5, kGaugeY - 5);
    gauge = addPicture("xpGage", kGaugeX, kGaugeY);

    holdButton = makeRef<LongPressButton>(Root::texture(upButton), Root::texture(pressedButton));
    holdButton->setName("holdBtn");
    holdButton->setPosition(FRAME_X + (FRAME_WIDTH - holdButton->width()) / 2, top_ + kButtonY);
    addChild(holdButton);
    addEventListener(LongPressButton::PRESSED, [this](Event&) {
        // A second press during a hold must not call onPress again.
        if (holding_) return;
        holding_ = true;
        onPress();
    });
    addEventListener(LongPressButton::RELEASE, [this](Event&) {
        // A subclass can end the hold itself before the button is let go, and onRelease must not
        // run a second time for it.
        if (holding_) endHold();
    });

    auto closeBtn = makeRef<Button>(Root::texture("closeBtn"));
    closeBtn->setName("closeBtn");
    closeBtn->setPosition(FRAME_X + FRAME_WIDTH - closeBtn->width() / 2,
                          top_ - closeBtn->height() / 2);
    closeBtn->addEventListener(Event::TRIGGERED, [this](Event&) { close(); });
    addChild(closeBtn);
}

void StaffHoldPopup::startFrames() {
    // Clearing first leaves a single listener, so calling this twice does not run onFrame twice
    // per frame.
    removeEventListeners(Event::ENTER_FRAME);
    addEventListener(Event::ENTER_FRAME, [this](Event&) {
        if (holding_) onFrame();
    });
}

void StaffHoldPopup::endHold() {
    // Cleared before the button is touched, so a RELEASE raised by the next call would find no
    // hold and not enter endHold again.
    holding_ = false;
    holdButton->isPressed(false);
    removeEventListeners(Event::ENTER_FRAME);
    onRelease();
}

void StaffHoldPopup::showGauge(double width) {
    // Turns a width into a share of GAUGE_WIDTH: 225 gives a scale of 0.5, and a negative width
    // gives an empty gauge. Only the lower end is limited here.
    gauge->setScaleX(std::max(width, 0.0) / GAUGE_WIDTH);
}

Ref<Image> StaffHoldPopup::addPicture(const std::string& name, double x, double y, double scale) {
    auto picture = makeRef<Image>(Root::texture(name));
    picture->setName(name);
    picture->setSmoothing(false);
    picture->setScale(scale);
    // x and y count from the frame's outer corner, so kBorder in both is the first point inside
    // the border.
    picture->setPosition(FRAME_X + x, top_ + y);
    picture->setTouchable(false);
    addChild(picture);
    return picture;
}

Ref<platform::display::MovieClip> StaffHoldPopup::addFigure(const std::string& prefix, double fps,
                                                            double x, double y) {
    auto figure = FigureArt::make(prefix, fps);
    // The null is passed on, so callers must check the result before using it.
    if (!figure) return nullptr;
    figure->stop();
    figure->setPosition(FRAME_X + x, top_ + y);
    addChild(figure);
    return figure;
}

Ref<platform::display::TextField> StaffHoldPopup::addLine(double x, double y, double width) {
    auto line =
        makeRef<platform::display::TextField>(width, 36, "", AppSettings::fontName, 24, 0xFFFFFF);
    line->setHAlign(platform::display::HAlign::Left);
    line->setPosition(FRAME_X + x + kLabelPadding, top_ + y);
    line->setTouchable(false);
    // The white words sit on a dark band of their own, whatever the panel's picture.
    auto band = makeRef<Quad>(width + 2 * kLabelPadding, line->height(), kFrameColor);
    band->setPosition(FRAME_X + x, top_ + y);
    band->setTouchable(false);
    // The band goes in first so that it is drawn beneath the words. For a width of 200 it is 216
    // wide, 8 past the text field on each side.
    addChild(band);
    addChild(line);
    return line;
}

void StaffHoldPopup::close() {
    // The close button does nothing in mid-hold, so a started hold gets its onRelease before
    // terminate.
    if (holding_) return;
    SoundManager::buttonSoundPlay();
    terminate();
    removeEventListeners(Event::ENTER_FRAME);
    // Leaving the parent can drop the last outside reference; self keeps the popup alive until
    // this method ends.
    Ref<StaffHoldPopup> self(this);
    auto onClose = std::move(onClose_);
    removeFromParent(true);
    if (onClose) onClose();
}

}  // namespace game
