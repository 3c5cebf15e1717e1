/*
 * Builds a real button on a test stage and checks its size, its visible skin and its taps. The
 * scene keeps refs to the three skin quads it hands over, so a test changes the button and then
 * reads width and visibility straight from the quads. Touches enter through the stage, and
 * TRIGGERED is counted there too.
 */
#include <gtest/gtest.h>

#include "platform/display/FontRegistry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/SkinnedButton.hpp"
#include "tests/unit/platform/ui/UiScene.hpp"

using namespace platform::display;
using namespace platform::ui;
using platform::core::makeRef;
using platform::core::Ref;
using uitest::UiScene;

namespace {

// A button at (100, 100) with three plain skins 60 high and a label with 12 units each side.
struct ButtonScene : UiScene {
    Ref<SkinnedButton> button = makeRef<SkinnedButton>("Yes");
    Ref<Quad> up = makeRef<Quad>(20, 60, 0x00AA00);
    Ref<Quad> down = makeRef<Quad>(20, 60, 0x006600);
    Ref<Quad> disabled = makeRef<Quad>(20, 60, 0x777777);
    int taps = 0;
    ButtonScene() {
        // The font registry is shared state: it is emptied here before "ko" is registered and
        // again in the destructor, so that this font doesn't stay for later tests.
        FontRegistry::reset();
        FontRegistry::registerFont("ko", "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf");
        button->setLabelFactory(
            [] { return makeRef<TextField>(0, 0, "", "ko", 24, 0x000000, true); });
        button->setUpSkin(up);
        button->setDownSkin(down);
        button->setDisabledSkin(disabled);
        button->setHorizontalPadding(12);
        button->setPosition(100, 100);
        stage->addChild(button);
        // Listening on the stage means a tap counts only if the event bubbles up from the button.
        stage->addEventListener(Event::TRIGGERED, [this](Event&) { ++taps; });
    }
    ~ButtonScene() { FontRegistry::reset(); }
};

TEST(SkinnedButton, GrowsWithItsLabel) {
    ButtonScene s;
    double narrow = s.button->width();
    EXPECT_NEAR(narrow, s.button->labelField()->textBounds().width + 24, 0.01);
    EXPECT_DOUBLE_EQ(s.button->height(), 60);
    EXPECT_DOUBLE_EQ(s.up->width(), narrow);
    s.button->setLabel("Yes, rate it now");
    EXPECT_GT(s.button->width(), narrow + 50);
    EXPECT_DOUBLE_EQ(s.up->width(), s.button->width());
    // An explicit width replaces the one measured from the label.
    s.button->setSize(300, 0);
    EXPECT_DOUBLE_EQ(s.button->width(), 300);
}

TEST(SkinnedButton, ShowsTheSkinOfItsStateAndFiresOnATap) {
    ButtonScene s;
    // The width depends on the font, so x is computed; y is 100 + 60 / 2.
    Point centre{100 + s.button->width() / 2, 130};
    EXPECT_TRUE(s.up->visible());
    EXPECT_FALSE(s.down->visible());
    s.press(centre);
    EXPECT_TRUE(s.down->visible());
    EXPECT_FALSE(s.up->visible());
    s.move({centre.x, 400});  // off it: up again, and letting go there is no tap
    EXPECT_TRUE(s.up->visible());
    s.release({centre.x, 400});
    EXPECT_EQ(s.taps, 0);
    s.tap(centre);
    EXPECT_EQ(s.taps, 1);
    s.button->setIsEnabled(false);
    EXPECT_TRUE(s.disabled->visible());
    EXPECT_FALSE(s.up->visible());
    s.tap(centre);
    EXPECT_EQ(s.taps, 1);
}

}  // namespace
