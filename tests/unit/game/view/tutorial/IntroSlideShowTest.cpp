// The intro's long texts are drawn at a reduced resolution and enlarged back, so a screen that
// blows the stage up does not blow up their pictures with it.
#include "game/view/tutorial/IntroSlideShow.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using game::IntroSlideShow;

TEST(IntroSlideShow, TextResolutionIsTheWholeDotsPerInchOfAStageUnitOverTheDotsPerInch) {
    struct Case {
        double dpi;
        double contentScale;
        double resolution;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {
             Case{326, 1, 1},
             Case{326, 2, 0.5},
             Case{326, 3, 108.0 / 326},
             Case{401, 2.25, 178.0 / 401},
             Case{160, 0.5, 1},  // a stage drawn smaller than the screen: at most 1
             Case{1, 2, 1},      // nothing would be left to draw
             Case{0, 1, 1},
             Case{326, 0, 1},
             Case{326, nan, 1},
         })
        EXPECT_DOUBLE_EQ(IntroSlideShow::textResolution(c.dpi, c.contentScale), c.resolution)
            << c.dpi << " dpi at " << c.contentScale;
}

TEST(IntroSlideShow, TextsAreMadeAtTheResolutionAndShownAtTheirFullSize) {
    for (double r : {1.0, 0.5}) {
        IntroSlideShow intro(640, 1136, 0, "first", "second", r, nullptr);
        struct Expected {
            const platform::display::TextField& field;
            double y, height;
        };
        for (const Expected& e :
             {Expected{intro.firstText(), 300, 950}, Expected{intro.secondText(), 1250, 750}}) {
            EXPECT_DOUBLE_EQ(e.field.scaleX(), 1 / r);
            EXPECT_DOUBLE_EQ(e.field.fontSize(), 26 * r);
            const auto shown = e.field.bounds(&intro.textScroller().content());
            EXPECT_DOUBLE_EQ(shown.x, 70);
            EXPECT_DOUBLE_EQ(shown.y, e.y);
            EXPECT_DOUBLE_EQ(shown.width, 500);
            EXPECT_DOUBLE_EQ(shown.height, e.height);
        }
        EXPECT_DOUBLE_EQ(intro.textScroller().maxVerticalScrollPosition(), 1600)
            << "room for the texts to scroll to their end";
    }
}

}  // namespace
