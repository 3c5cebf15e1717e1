/*
 * Checks that the fill of a progress bar follows its value between minimum and maximum, within the
 * padding, and that the bar can take its size from its background. No stage or frame is needed, as
 * the setters lay the skins out themselves.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.hpp"
#include "platform/ui/ProgressBar.hpp"

using namespace platform::display;
using platform::core::makeRef;
using platform::ui::ProgressBar;

namespace {

struct FillCase {
    double minimum, maximum, value;
    double shownValue;
    double fillWidth;  // of an 80 x 15 bar with a margin of 4
};

class Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, FollowsTheValueInsideTheMargin) {
    const FillCase& c = GetParam();
    ProgressBar bar(80, 15);
    bar.setPadding(4);
    auto fill = makeRef<Quad>(7, 7);
    bar.setFillSkin(fill);
    bar.setMinimum(c.minimum);
    bar.setMaximum(c.maximum);
    // Set after the range it is held to: 250 of 100 becomes 100, and -5 becomes 0.
    bar.setValue(c.value);
    EXPECT_DOUBLE_EQ(bar.value(), c.shownValue);
    // An empty bar hides its fill, and the width is then left unchecked.
    EXPECT_EQ(fill->visible(), c.fillWidth > 0);
    if (c.fillWidth > 0) {
        EXPECT_DOUBLE_EQ(fill->width(), c.fillWidth);
    }
    // 15 less a margin of 4 above and below.
    EXPECT_DOUBLE_EQ(fill->height(), 7);
    EXPECT_EQ(fill->x(), 4);
    EXPECT_EQ(fill->y(), 4);
    EXPECT_DOUBLE_EQ(bar.width(), 80);
    EXPECT_DOUBLE_EQ(bar.backgroundSkin()->height(), 15);
}

// The inner width is 80 - 8 = 72. A value of 5400 between 3600 and 7200 is halfway, hence 36; an
// empty range, 0 to 0, gives an empty bar.
INSTANTIATE_TEST_SUITE_P(ProgressBar, Fill,
                         ::testing::Values(FillCase{0, 100, 0, 0, 0}, FillCase{0, 100, 50, 50, 36},
                                           FillCase{0, 100, 100, 100, 72},
                                           FillCase{0, 100, 250, 100, 72},
                                           FillCase{0, 100, -5, 0, 0},
                                           FillCase{3600, 7200, 5400, 5400, 36},
                                           FillCase{0, 0, 0, 0, 0}));

TEST(ProgressBar, TakesTheSizeOfItsBackgroundUnlessGivenOne) {
    ProgressBar bar;
    bar.setBackgroundSkin(makeRef<Quad>(120, 22));
    EXPECT_DOUBLE_EQ(bar.width(), 120);
    EXPECT_DOUBLE_EQ(bar.height(), 22);
    bar.setValue(0.25);
    // A quarter of 120: unless set otherwise, the range is 0 to 1 and there is no padding.
    EXPECT_DOUBLE_EQ(bar.fillSkin()->width(), 30);
}

}  // namespace
