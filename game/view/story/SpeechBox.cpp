/*
 * Builds the talk box in two steps on a sprite that the caller passes in. frame() lays three
 * nested quads and returns a SpeechBox that refers to them, and addLine() then puts the text and
 * the check mark on top. The gap between the two calls lets a caller add children that lie over
 * the panel but under the line. addLine() reads the boxTop that frame() stored, so it has to come
 * second.
 */
#include "game/view/story/SpeechBox.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;
using platform::display::VAlign;

namespace {

constexpr uint32_t kOutlineColor = 0xCCC6B3;
constexpr uint32_t kTextColor = 0x52472A;
constexpr double kTextX = 160;
constexpr double kTextY = 11;
// Ends short of the check mark in the box's lower right corner.
constexpr double kTextWidth = 400;
constexpr double kTextHeight = 120;
constexpr double kTextSize = 24;
constexpr double kCheckX = 570;
constexpr double kCheckY = 92;

platform::core::Ref<Quad> addQuad(platform::display::Sprite& into, const std::string& name,
                                  double inset, double top, uint32_t colour) {
    // The inset comes off both sides, so the quads stay concentric: an inset of 6 gives 588 x 130,
    // starting 6 units in from the box's left and top.
    auto quad = makeRef<Quad>(SpeechBox::WIDTH - 2 * inset, SpeechBox::HEIGHT - 2 * inset, colour);
    quad->setName(name);
    quad->setPosition(SpeechBox::X + inset, top + inset);
    into.addChild(quad);
    return quad;
}

}  // namespace

SpeechBox SpeechBox::frame(platform::display::Sprite& into, double top, const std::string& prefix) {
    SpeechBox box;
    box.boxTop = top;
    box.blackLine = addQuad(into, prefix + "BlackLine", 0, top, 0x000000);
    // Added from largest to smallest, as a later child covers an earlier one; 6 units of each stay
    // visible round the next.
    box.outline = addQuad(into, prefix + "Outline", INSET, top, kOutlineColor);
    box.inner = addQuad(into, prefix + "Inner", 2 * INSET, top, 0xFFFFFF);
    return box;
}

void SpeechBox::addLine(platform::display::Sprite& into, const std::string& prefix) {
    text = makeRef<TextField>(kTextWidth, kTextHeight, "", AppSettings::fontName, kTextSize,
                              kTextColor);
    text->setName(prefix + "Text");
    text->setHAlign(HAlign::Left);
    text->setVAlign(VAlign::Center);
    text->setTouchable(false);
    text->setPosition(kTextX, boxTop + kTextY);
    into.addChild(text);

    check = makeRef<Image>(Root::texture("dialogCheck"));
    check->setName(prefix + "Check");
    check->setTouchable(false);
    check->setPosition(kCheckX, boxTop + kCheckY);
    into.addChild(check);
}

}  // namespace game
