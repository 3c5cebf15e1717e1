/*
 * Plays scripted touches on a long-press button and checks, after each step, the events heard, the
 * pressed flag and the picture shown. The events are caught on the stage, so they must bubble up
 * from the button. The sequences show that the release event belongs to the touch and not to the
 * flag: an owner may clear the flag early, and the release is still sent once when the finger
 * lifts or slides off.
 */
#include "game/utils/LongPressButton.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Image.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::LongPressButton;
using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Event;
using platform::display::Image;
using sharedui::Point;

// OwnerLetsGo clears the flag from code, while ScrollerTakesOver has the stage claim the running
// touch.
enum class Act { Press, Move, Release, Hold, OwnerLetsGo, ScrollerTakesOver };

// One action and the state expected right after it. Hold, OwnerLetsGo and ScrollerTakesOver do not
// use the point.
struct Step {
    Act act;
    Point at;
    std::string heard;  // the events this step gives, in order, joined by spaces
    bool pressedAfter;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// The button lies at (100, 200), 240 x 80.
const Point kOn{220, 240};
// The button reaches to x 340 and y 280, so this point is still inside, five pixels from both
// edges.
const Point kOnEdge{335, 275};
const Point kOff{220, 400};

// Sliding off ends the touch for the button: coming back on without a new press sends nothing. A
// second press during a hold is silent as well, and so is a finger that began outside.
const std::vector<Sequence> kSequences = {
    {"tap", {{Act::Press, kOn, "longPressed", true}, {Act::Release, kOn, "longRelease", false}}},
    {"hold for three seconds",
     {{Act::Press, kOn, "longPressed", true},
      {Act::Hold, kOn, "", true},
      {Act::Move, kOnEdge, "", true},
      {Act::Hold, kOnEdge, "", true},
      {Act::Release, kOnEdge, "longRelease", false}}},
    {"slide off, back on and lift",
     {{Act::Press, kOn, "longPressed", true},
      {Act::Move, kOff, "longRelease", false},
      {Act::Move, kOn, "", false},
      {Act::Release, kOn, "", false},
      {Act::Press, kOn, "longPressed", true},
      {Act::Release, kOn, "longRelease", false}}},
    {"lift off the button without sliding",
     {{Act::Press, kOn, "longPressed", true}, {Act::Release, kOff, "longRelease", false}}},
    {"second finger while held",
     {{Act::Press, kOn, "longPressed", true},
      {Act::Press, kOnEdge, "", true},
      {Act::Release, kOn, "longRelease", false}}},
    {"owner lets go before the finger",
     {{Act::Press, kOn, "longPressed", true},
      {Act::Hold, kOn, "", true},
      {Act::OwnerLetsGo, kOn, "", false},
      {Act::Move, kOnEdge, "", false},
      {Act::Release, kOnEdge, "longRelease", false},
      {Act::Press, kOn, "longPressed", true},
      {Act::Release, kOn, "longRelease", false}}},
    {"owner lets go, finger slides off",
     {{Act::Press, kOn, "longPressed", true},
      {Act::OwnerLetsGo, kOn, "", false},
      {Act::Move, kOff, "longRelease", false},
      {Act::Release, kOff, "", false}}},
    {"a scroller takes the finger over",
     {{Act::Press, kOn, "longPressed", true},
      {Act::ScrollerTakesOver, kOn, "longRelease", false},
      {Act::Release, kOn, "", false}}},
    {"finger that begins beside the button and slides on",
     {{Act::Press, kOff, "", false}, {Act::Move, kOn, "", false}, {Act::Release, kOn, "", false}}},
};

class LongPressButtonTest : public ::testing::TestWithParam<Sequence> {
protected:
    void SetUp() override {
        button = makeRef<LongPressButton>(scene.assets.getTexture("vacationStartBtn"),
                                          scene.assets.getTexture("vacationGoingBtn"));
        button->setPosition(100, 200);
        scene.stage().addChild(button);
        // Both listeners append to one string, so a doubled or swapped event shows up as a
        // different text.
        for (const char* type : {LongPressButton::PRESSED, LongPressButton::RELEASE})
            scene.stage().addEventListener(type, [this](Event& e) {
                if (!heard.empty()) heard += ' ';
                heard += e.type();
                EXPECT_TRUE(e.bubbles());
                // The fallback is false, so an event without data fails here just as one that
                // carries false.
                EXPECT_TRUE(e.dataOr(false));
            });
    }
    // The button's first child is the image that shows its state; the name of its texture tells
    // which of the two pictures is up.
    std::string shownPicture() const {
        return static_cast<Image*>(button->getChildAt(0))->texture()->name();
    }

    // Declared before the button, so it is destroyed after it and the assets outlive the button
    // that shows them.
    sharedui::SharedUiScene scene{{"ui_ko"}};
    Ref<LongPressButton> button;
    std::string heard;
};

TEST_P(LongPressButtonTest, TouchSequenceGivesOnePressAndOneReleasePerTouch) {
    int index = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        // Each step is judged by its own events alone, so an empty expected text means that this
        // step sent nothing.
        heard.clear();
        switch (step.act) {
            case Act::Press:
                scene.press(step.at);
                break;
            case Act::Move:
                scene.move(step.at);
                break;
            case Act::Release:
                scene.release(step.at);
                break;
            case Act::Hold:
                // Moves the manual clock on by three seconds without any touch, to show that time
                // alone neither repeats the press nor ends it.
                scene.harness.advance(3);
                break;
            case Act::OwnerLetsGo:
                // Writing the flag changes the picture but sends no event.
                button->isPressed(false);
                break;
            case Act::ScrollerTakesOver:
                // The button loses the finger here, which it reports as a release; the later lift
                // then gives nothing.
                scene.stage().claimTouch(&scene.stage());
                break;
        }
        scene.harness.frame();
        EXPECT_EQ(heard, step.heard);
        EXPECT_EQ(button->isPressed(), step.pressedAfter);
        // The picture must follow the flag, whoever changed it.
        EXPECT_EQ(shownPicture(), step.pressedAfter ? "vacationGoingBtn" : "vacationStartBtn");
    }
}

INSTANTIATE_TEST_SUITE_P(Touches, LongPressButtonTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) {
                             // Test names may not hold spaces or punctuation, so only letters and
                             // digits are kept: "second finger while held" becomes
                             // "secondfingerwhileheld". Names in the list must stay different
                             // after this.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST(LongPressButtonLook, ShowsItsUpPictureWithoutSmoothingAndWritingTheFlagSendsNothing) {
    sharedui::SharedUiScene scene{{"ui_ko"}};
    auto button = makeRef<LongPressButton>(scene.assets.getTexture("educateStartBtn"),
                                           scene.assets.getTexture("educateGoingBtn"));
    int events = 0;
    // Listens on the button itself, which is not on any stage here, so even an event that did not
    // bubble would be counted.
    for (const char* type : {LongPressButton::PRESSED, LongPressButton::RELEASE})
        button->addEventListener(type, [&](Event&) { ++events; });
    auto* picture = static_cast<Image*>(button->getChildAt(0));
    EXPECT_EQ(picture->texture()->name(), "educateStartBtn");
    EXPECT_FALSE(picture->smoothing());
    EXPECT_FALSE(button->isPressed());
    button->isPressed(true);
    EXPECT_EQ(picture->texture()->name(), "educateGoingBtn");
    button->isPressed(false);
    // Covers both writes above, to true and back to false.
    EXPECT_EQ(events, 0);
}

}  // namespace
