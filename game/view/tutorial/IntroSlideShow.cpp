/*
 * Builds a full-stage story screen by stacking its layers in the constructor: black ground,
 * scrolling picture, dark plate, text window, skip button. The two texts share one scroller, one
 * below the other, so a single scroll moves both. The caller works out a resolution with
 * textResolution, passes it to the constructor, and then calls start, which measures the laid-out
 * second text to find how far and how long to scroll. The skip button only runs the caller's
 * callback; stopping the scrolls is a separate call.
 */
#include "game/view/tutorial/IntroSlideShow.hpp"

#include <algorithm>
#include <cmath>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::anim::Transition;
using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;
using platform::display::VAlign;
using platform::ui::ScrollContainer;
using platform::ui::ScrollPolicy;

namespace {

constexpr double kTextScrollerY = 200;
constexpr double kTextScrollerHeight = 400;
constexpr double kTextX = 70;
constexpr double kTextWidth = 500;
// Offsets within the scrolled content, not the stage: the first line starts 300 units down the 400
// unit window, so it already shows near the foot before the scroll begins.
constexpr double kFirstTextY = 300;
constexpr double kFirstTextHeight = 950;
// Equals the first text's top plus its height, 300 + 950, so the two fields meet without
// overlapping. Change the three together.
constexpr double kSecondTextY = 1250;
constexpr double kSecondTextHeight = 750;
constexpr double kTextSize = 26;
// The band behind the texts' window, so white lines read over the picture's pale moon.
constexpr double kTextPlateAlpha = 0.6;

}  // namespace

double IntroSlideShow::textResolution(double dpi, double contentScale) {
    if (!std::isfinite(dpi) || !std::isfinite(contentScale) || dpi <= 0 || contentScale <= 0)
        return 1;
    // At 320 dots per inch and a content scale of 1.5, 213.33 is cut to 213 and the result is 213
    // / 320, about 0.67. At 160 and 0.5 the quotient is 2, which the cap below brings down to 1.
    const double whole = std::floor(dpi / contentScale);
    // A scale beyond the dots per inch would leave nothing to draw: the texts stay whole.
    if (whole <= 0) return 1;
    return std::min(1.0, whole / dpi);
}

IntroSlideShow::IntroSlideShow(double stageWidth, double stageHeight, double adStrip,
                               const std::string& firstText, const std::string& secondText,
                               double resolution, std::function<void()> onSkip)
    : stageHeight_(stageHeight) {
    setName("introSlideShow");
    auto black = makeRef<Quad>(stageWidth, stageHeight, 0x000000);
    black->setName("introBlackQuad");
    addChild(black);

    pictureScroller_ = makeRef<ScrollContainer>(stageWidth, stageHeight);
    pictureScroller_->setName("introPictureScroller");
    // The player can't drag the picture; only start moves it.
    pictureScroller_->setTouchable(false);
    auto picture = makeRef<Image>(Root::texture(PICTURE));
    picture->setName(PICTURE);
    picture->setScale(PICTURE_SCALE);
    pictureScroller_->addChild(picture);
    addChild(pictureScroller_);

    auto plate = makeRef<Quad>(stageWidth, kTextScrollerHeight, 0x000000);
    plate->setName("introTextPlate");
    plate->setAlpha(kTextPlateAlpha);
    plate->setY(kTextScrollerY);
    plate->setTouchable(false);
    addChild(plate);

    textScroller_ = makeRef<ScrollContainer>(stageWidth, kTextScrollerHeight);
    textScroller_->setName("introTextScroller");
    textScroller_->setY(kTextScrollerY);
    // addText puts the field into textScroller_, so the scroller has to exist by now.
    firstText_ = addText(firstText, kFirstTextY, kFirstTextHeight, resolution);
    firstText_->setName("introText0");
    secondText_ = addText(secondText, kSecondTextY, kSecondTextHeight, resolution);
    secondText_->setName("introText1");
    addChild(textScroller_);

    skipBtn_ = makeRef<Button>(Root::texture("skipBtn"));
    skipBtn_->setName("skipBtn");
    // With a stage height of 960 and a strip of 50, the button's top lies at 960 - 120 - 50 = 790.
    skipBtn_->setPosition(SKIP_X, stageHeight - SKIP_ABOVE_BOTTOM - adStrip);
    skipBtn_->addEventListener(Event::TRIGGERED, [onSkip = std::move(onSkip)](Event& event) {
        // The main object's button routing has nothing to do with it.
        event.stopPropagation();
        if (onSkip) onSkip();
    });
    addChild(skipBtn_);
}

Ref<TextField> IntroSlideShow::addText(const std::string& text, double y, double height,
                                       double resolution) {
    // Made at the reduced resolution and enlarged back, so it shows at its full size.
    auto field = makeRef<TextField>(kTextWidth * resolution, height * resolution, text,
                                    AppSettings::fontName, kTextSize * resolution, 0xFFFFFF);
    field->setHAlign(HAlign::Left);
    field->setVAlign(VAlign::Top);
    field->setTouchable(false);
    // Undoes the reduction: at resolution 0.5 the field is 250 wide with size 13 type, and scale 2
    // brings it back to 500 and 26. The resolution must be above zero, which textResolution
    // ensures.
    field->setScale(1 / resolution);
    field->setPosition(kTextX, y);
    textScroller_->addChild(field);
    return field;
}

void IntroSlideShow::start() {
    // The picture has a fixed duration, so its pace depends on the stage: 960 high gives 1088
    // units in 200 seconds.
    pictureScroller_->scrollToPosition(0, PICTURE_END - stageHeight_, PICTURE_SECONDS,
                                       Transition::Linear);
    const double end = textEnd();
    // Here the pace is fixed and the duration follows from the length: an end of 1520 takes 1520 /
    // 19 = 80 seconds.
    textScroller_->scrollToPosition(0, end, end / TEXT_SPEED, Transition::Linear);
}

double IntroSlideShow::textEnd() const {
    // textBounds is measured before the field's scale, hence the factor. At scale 2 a bottom of
    // 335 becomes 670, the last line ends at 1250 + 670 = 1920, and the scroll stops at 1920 - 400
    // = 1520. Text that fits the window gives 0.
    const double lastLine =
        secondText_->y() + secondText_->textBounds().bottom() * secondText_->scaleY();
    return std::max(0.0, lastLine - textScroller_->viewHeight());
}

void IntroSlideShow::stop() {
    for (ScrollContainer* scroller : {pictureScroller_.get(), textScroller_.get()}) {
        scroller->setHorizontalScrollPolicy(ScrollPolicy::Off);
        scroller->setVerticalScrollPolicy(ScrollPolicy::Off);
    }
}

}  // namespace game
