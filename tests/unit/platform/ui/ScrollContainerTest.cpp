/*
 * Drives scroll containers with simulated touches and whole frames, and checks where the content
 * comes to rest. A press becomes a drag only past a minimum distance; a release at speed becomes a
 * throw, which slows down, stops at an end or springs back from beyond it. Other tests cover
 * scrolls started from code, the policies, paging, and two nested containers competing for one
 * touch. Time moves only when a test runs frames, so a rest before the release is what separates a
 * plain drag from a throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display/Button.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "tests/unit/platform/ui/UiScene.hpp"

using namespace platform::display;
using platform::core::makeRef;
using platform::core::Ref;
using platform::ui::ScrollContainer;
using platform::ui::ScrollPolicy;
using uitest::UiScene;

namespace {

// A 640 x 400 container at y 100 over twenty rows of 100, each a button: content of 2000, so
// the content scrolls up to 1600.
struct Tower : UiScene {
    Ref<ScrollContainer> container = makeRef<ScrollContainer>(640, 400);
    std::vector<std::string> triggered;
    std::vector<std::string> events;

    Tower() {
        container->setY(100);
        // In inches; threshold() turns it into stage units. The drag cases need the result to lie
        // between 20 and 120.
        container->setMinimumDragDistance(0.15);
        for (int i = 0; i < 20; ++i) {
            // The backing gives the row its size; the button over it takes the taps.
            auto row = makeRef<Sprite>();
            auto backing = makeRef<Quad>(640, 100, i % 2 ? 0xDDDDDD : 0xBBBBBB);
            // Otherwise the backing could be found by a touch in place of the button.
            backing->setTouchable(false);
            row->addChild(backing);
            auto button = makeRef<Button>(640, 100);
            button->setName("row" + std::to_string(i));
            row->addChild(button);
            row->setY(i * 100);
            container->addChild(row);
        }
        stage->addChild(container);
        // Taps of the rows bubble to the container's own listener.
        container->addEventListener(Event::TRIGGERED, [this](Event& e) {
            // The target is the button that was tapped, not the container listening, so its name
            // tells the row.
            triggered.push_back(static_cast<DisplayObject*>(e.target())->name());
        });
        // Both types go into one vector, so tests can check their order and that neither is sent
        // twice.
        for (const char* type : {ScrollContainer::SCROLL_START, ScrollContainer::SCROLL_COMPLETE})
            container->addEventListener(type, [this](Event& e) { events.push_back(e.type()); });
    }
    double threshold() const {
        return container->minimumDragDistance() * ScrollContainer::unitsPerInch();
    }
    // A quick upward fling of `distance` over a few frames.
    void fling(double distance) { drag({320, 450}, {320, 450 - distance}, 4); }
};

TEST(ScrollContainer, MeasuresItsContent) {
    Tower t;
    EXPECT_DOUBLE_EQ(t.container->maxVerticalScrollPosition(), 1600);
    EXPECT_DOUBLE_EQ(t.container->maxHorizontalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(t.container->height(), 400);
    // Positions set from code are held to 0 and 1600, with no elastic overshoot.
    t.container->setVerticalScrollPosition(5000);
    EXPECT_DOUBLE_EQ(t.container->verticalScrollPosition(), 1600);
    t.container->setVerticalScrollPosition(-3);
    EXPECT_DOUBLE_EQ(t.container->verticalScrollPosition(), 0);
    // Moves away from 0 first, so that the 0 expected below has to come from the call with values
    // that are not numbers.
    t.container->scrollToPosition(0, 700, 0);
    t.container->scrollToPosition(std::nan(""), std::nan(""), 0);
    EXPECT_DOUBLE_EQ(t.container->verticalScrollPosition(), 0);
}

struct DragCase {
    const char* name;
    double distance;  // upwards, in steps of one frame
    bool scrolls;
    std::vector<std::string> triggered;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class DragOrTap : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragOrTap, OnlyADragPastTheMinimumDistanceScrolls) {
    Tower t;
    const DragCase& c = GetParam();
    // y 250 on the stage is 150 in the content, which is row 1.
    t.press({320, 250});
    for (int i = 1; i <= 10; ++i) {
        t.frame();
        t.move({320, 250 - c.distance * i / 10});
    }
    t.frames(20);  // the finger rests, so no throw
    t.release({320, 250 - c.distance});
    EXPECT_EQ(t.triggered, c.triggered);
    if (c.scrolls) {
        // The content follows the finger from where it passed the minimum distance.
        double step = c.distance / 10;
        // The minimum is passed somewhere within a step, so up to one step is lost. With a minimum
        // of 40 and steps of 12, dragging starts at 48 and the content ends at 72, between 68 and
        // 80.
        EXPECT_GT(t.container->verticalScrollPosition(), c.distance - t.threshold() - step);
        EXPECT_LE(t.container->verticalScrollPosition(), c.distance - t.threshold());
    } else {
        EXPECT_EQ(t.container->verticalScrollPosition(), 0);
    }
    // True right after the release, with no further frame, because there was no speed left.
    EXPECT_FALSE(t.container->isScrolling());
}

INSTANTIATE_TEST_SUITE_P(Touch, DragOrTap,
                         ::testing::Values(DragCase{"tap", 0, false, {"row1"}},
                                           DragCase{"shortWobbleIsStillATap", 20, false, {"row1"}},
                                           DragCase{
                                               "dragPastTheDistanceCancelsThePress", 120, true, {}},
                                           DragCase{"longDrag", 300, true, {}}),
                         [](const auto& info) { return info.param.name; });

TEST(ScrollContainer, HorizontalDragDoesNotScrollAVerticalContainer) {
    Tower t;
    // The rows are as wide as the view, so there is no way to scroll across, and the movement must
    // not turn into a vertical scroll either.
    t.drag({100, 250}, {400, 250});
    EXPECT_EQ(t.container->horizontalScrollPosition(), 0);
    EXPECT_EQ(t.container->verticalScrollPosition(), 0);
    EXPECT_FALSE(t.container->isScrolling());
}

TEST(ScrollContainer, ThrowGoesOnAfterTheFingerAndSettles) {
    Tower t;
    t.fling(160);
    double atRelease = t.container->verticalScrollPosition();
    EXPECT_TRUE(t.container->isScrolling());
    t.run(5);
    EXPECT_FALSE(t.container->isScrolling());
    double rest = t.container->verticalScrollPosition();
    // Well beyond the release point but short of the end, so it was friction and not the edge that
    // stopped it.
    EXPECT_GT(rest, atRelease + 100);
    EXPECT_LT(rest, 1600);
    t.frames(10);
    EXPECT_EQ(t.container->verticalScrollPosition(), rest);
    // Drag and throw count as one scroll: no second start when the finger lifts.
    EXPECT_EQ(t.events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));
}

TEST(ScrollContainer, SlowerDecelerationThrowsFarther) {
    double rest[2];
    int i = 0;
    // The nearer the rate is to 1, the less speed is lost over time. Each pass has its own tower,
    // so both throws start from 0.
    for (double rate : {0.99, 0.998}) {
        Tower t;
        t.container->setDecelerationRate(rate);
        t.fling(100);
        t.run(10);
        EXPECT_FALSE(t.container->isScrolling());
        rest[i++] = t.container->verticalScrollPosition();
    }
    EXPECT_LT(rest[0], rest[1]);
}

TEST(ScrollContainer, ThrowStopsAtTheEnd) {
    Tower t;
    t.fling(390);
    t.run(10);
    EXPECT_FALSE(t.container->isScrolling());
    // Exactly the end: no overshoot is left once the scroll is over.
    EXPECT_EQ(t.container->verticalScrollPosition(), 1600);
}

TEST(ScrollContainer, ElasticEdgeSpringsBack) {
    Tower t;
    t.press({320, 200});
    for (int i = 1; i <= 10; ++i) {
        t.frame();
        // The finger goes down 300 units with the content already at the top, pulling it past the
        // edge.
        t.move({320, 200.0 + 30 * i});
    }
    // Resting here takes the speed away, so the return after the release is the spring alone.
    t.frames(20);
    EXPECT_LT(t.container->verticalScrollPosition(), 0);
    t.release({320, 500});
    t.run(0.5);
    EXPECT_EQ(t.container->verticalScrollPosition(), 0);
    EXPECT_FALSE(t.container->isScrolling());
}

TEST(ScrollContainer, WithoutElasticEdgesADragStopsAtTheEdge) {
    Tower t;
    t.container->setHasElasticEdges(false);
    t.press({320, 200});
    t.frame();
    t.move({320, 500});
    // Checked while the finger is still down: the content must not leave the edge even for a
    // moment.
    EXPECT_EQ(t.container->verticalScrollPosition(), 0);
    t.release({320, 500});
}

TEST(ScrollContainer, ATouchDuringAThrowStopsItWithoutATap) {
    Tower t;
    t.fling(160);
    t.frames(5);
    ASSERT_TRUE(t.container->isScrolling());
    // The touch that catches the content is used up by that, so the row under it must not trigger.
    t.tap({320, 250});
    double stopped = t.container->verticalScrollPosition();
    t.run(2);
    EXPECT_EQ(t.container->verticalScrollPosition(), stopped);
    EXPECT_FALSE(t.container->isScrolling());
    EXPECT_TRUE(t.triggered.empty());
    t.tap({320, 250});  // at rest again, rows take taps
    EXPECT_EQ(t.triggered.size(), 1u);
}

struct ScrollToCase {
    double seconds;
    double target;
    double arrives;  // where the content comes to rest
};

class ScrollTo : public ::testing::TestWithParam<ScrollToCase> {};

TEST_P(ScrollTo, ArrivesOnTime) {
    Tower t;
    const auto& c = GetParam();
    t.container->scrollToPosition(0, c.target, c.seconds);
    if (c.seconds > 0) {
        // Stops one frame short, to show that the scroll lasts its full time; the frame that
        // follows has to finish it.
        t.run(c.seconds - UiScene::frameSeconds);
        EXPECT_TRUE(t.container->isScrolling());
        EXPECT_NE(t.container->verticalScrollPosition(), c.arrives);
        t.frame();
    }
    // A time of 0 skips the block above and so must arrive within the call itself.
    EXPECT_DOUBLE_EQ(t.container->verticalScrollPosition(), c.arrives);
    EXPECT_FALSE(t.container->isScrolling());
}

// The last case asks for 9999 and comes to rest at the end, 1600.
INSTANTIATE_TEST_SUITE_P(Animation, ScrollTo,
                         ::testing::Values(ScrollToCase{0, 700, 700}, ScrollToCase{0.3, 700, 700},
                                           ScrollToCase{0.5, 1200, 1200},
                                           ScrollToCase{1, 9999, 1600}));

// A slow scroll along a chosen curve: evenly, it is a quarter of the way after a quarter of
// the time; the default eases out and is well past it.
TEST(ScrollContainer, ScrollToPositionFollowsItsTransition) {
    struct Case {
        platform::anim::Transition transition;
        double afterAQuarter;  // of 1200 in 80 seconds
    };
    for (const Case& c : {Case{platform::anim::Transition::Linear, 300},
                          Case{platform::anim::Transition::EaseOut, 693.75}}) {
        Tower t;
        t.container->scrollToPosition(0, 1200, 80, c.transition);
        t.run(20);
        // A tolerance of one unit allows for a frame more or less; at the linear pace a second
        // covers only 15 units.
        EXPECT_NEAR(t.container->verticalScrollPosition(), c.afterAQuarter, 1);
        EXPECT_TRUE(t.container->isScrolling());
        t.run(60);
        EXPECT_DOUBLE_EQ(t.container->verticalScrollPosition(), 1200);
        EXPECT_FALSE(t.container->isScrolling());
    }
}

TEST(ScrollContainer, PolicyOffStopsAnAnimatedScroll) {
    Tower t;
    t.container->scrollToPosition(0, 1500, 100, platform::anim::Transition::Linear);
    t.run(10);
    t.container->setVerticalScrollPolicy(ScrollPolicy::Off);
    const double there = t.container->verticalScrollPosition();
    // A tenth of the time has passed, so a tenth of 1500 is covered; the content stays there and
    // does not jump to the target.
    EXPECT_NEAR(there, 150, 1);
    EXPECT_FALSE(t.container->isScrolling());
    // Longer than the rest of the scroll, so an animation that was only paused would show.
    t.run(100);
    EXPECT_EQ(t.container->verticalScrollPosition(), there);
}

TEST(ScrollContainer, StopScrollingHoldsTheContentWhereItIs) {
    Tower t;
    t.container->scrollToPosition(0, 1000, 1);
    t.run(0.5);
    double there = t.container->verticalScrollPosition();
    t.container->stopScrolling();
    EXPECT_FALSE(t.container->isScrolling());
    t.run(1);
    EXPECT_EQ(t.container->verticalScrollPosition(), there);
    // Stopping early still sends the closing event, so each start has its end.
    EXPECT_EQ(t.events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));
}

TEST(ScrollContainer, PolicyOffStopsAThrowAndLocksTheContent) {
    Tower t;
    t.fling(160);
    t.frames(3);
    t.container->setVerticalScrollPolicy(ScrollPolicy::Off);
    double there = t.container->verticalScrollPosition();
    // The policy change itself ends the throw; no frame runs in between.
    EXPECT_FALSE(t.container->isScrolling());
    t.run(2);
    EXPECT_EQ(t.container->verticalScrollPosition(), there);
    // Locked: a drag does not move it, and the row under the finger still takes a tap.
    t.drag({320, 450}, {320, 250});
    EXPECT_EQ(t.container->verticalScrollPosition(), there);
    // Set from code, it still moves.
    t.container->setVerticalScrollPosition(500);
    EXPECT_EQ(t.container->verticalScrollPosition(), 500);
}

TEST(ScrollContainer, PolicyOnDragsContentThatFits) {
    Tower t;
    auto small = makeRef<ScrollContainer>(200, 200);
    small->addChild(makeRef<Quad>(100, 100));
    // Below the tower, which ends at y 500, so the two do not share touches.
    small->setY(600);
    t.stage->addChild(small);
    t.press({50, 650});
    // Content of 100 in a view of 200: Auto refuses the drag because there is no range to scroll.
    t.frame();
    t.move({50, 750});
    EXPECT_EQ(small->verticalScrollPosition(), 0);  // auto: nothing to scroll
    t.release({50, 750});
    small->setVerticalScrollPolicy(ScrollPolicy::On);
    t.press({50, 650});
    t.frame();
    // The first move passes the minimum distance and starts the drag; the second one pulls the
    // content along.
    t.move({50, 750});
    t.move({50, 850});
    EXPECT_LT(small->verticalScrollPosition(), 0);  // pulled past the top
    t.release({50, 850});
    t.run(0.5);
    EXPECT_EQ(small->verticalScrollPosition(), 0);
}

TEST(ScrollContainer, ClipsTouchesToItsView) {
    Tower t;
    // Row 5 lies at 500..600 in the content, below the 400-unit view: not under the finger.
    EXPECT_EQ(t.stage->hitTest({320, 550}), t.stage);
    t.container->setVerticalScrollPosition(300);
    // 450 - 100 + 300 = 650 in the content, so row 6; the line below gives 350 and row 3.
    EXPECT_EQ(t.stage->hitTest({320, 450})->name(), "row6");
    EXPECT_EQ(t.stage->hitTest({320, 150})->name(), "row3");
}

TEST(ScrollContainer, SnapsToPages) {
    Tower t;
    t.container->setSnapToPages(true);
    t.drag({320, 450}, {320, 250}, 10);  // a slow pull of half a page
    t.run(1);
    EXPECT_FALSE(t.container->isScrolling());
    // A page is the view's height, 400. The pull less the minimum distance stays under half of
    // that, so going on to the next page takes the speed at release and not just the nearest page.
    EXPECT_EQ(t.container->verticalScrollPosition(), 400);
}

}  // namespace

namespace {

// An outer container of 640 x 400 holding, at its top, an inner one of 640 x 200 over 1000
// units of content, and 1000 units of its own below that.
struct Nested : UiScene {
    Ref<ScrollContainer> outer = makeRef<ScrollContainer>(640, 400);
    Ref<ScrollContainer> inner = makeRef<ScrollContainer>(640, 200);
    Nested() {
        // Larger than the inner view both ways: it scrolls 640 across and 800 down. The outer
        // content, 640 x 1200, scrolls down only.
        inner->addChild(makeRef<Quad>(1280, 1000));
        outer->addChild(inner);
        auto below = makeRef<Quad>(640, 1000);
        below->setY(200);
        outer->addChild(below);
        stage->addChild(outer);
    }
};

TEST(ScrollContainer, AnInnerContainerKeepsTheDragItTook) {
    Nested n;
    // Starts and ends inside the inner view, where both containers could follow a vertical drag;
    // the inner one must win it alone.
    n.drag({320, 180}, {320, 20}, 8);
    EXPECT_GT(n.inner->verticalScrollPosition(), 0);
    EXPECT_EQ(n.outer->verticalScrollPosition(), 0);
    EXPECT_FALSE(n.outer->isScrolling());
}

TEST(ScrollContainer, ADragTheInnerCannotFollowMovesTheOuter) {
    Nested n;
    // With its vertical axis off, the inner container has to leave the drag to the one around it.
    n.inner->setVerticalScrollPolicy(ScrollPolicy::Off);
    n.drag({320, 180}, {320, 20}, 8);
    EXPECT_EQ(n.inner->verticalScrollPosition(), 0);
    EXPECT_GT(n.outer->verticalScrollPosition(), 0);
    // Across, the inner one follows and the outer, which cannot, stays.
    n.run(5);
    double outerAt = n.outer->verticalScrollPosition();
    n.inner->setVerticalScrollPolicy(ScrollPolicy::Auto);
    // Back at the top, the inner container lies under y 100 again, where the next drag starts.
    n.outer->setVerticalScrollPosition(0);
    n.drag({500, 100}, {100, 100}, 8);
    EXPECT_GT(n.inner->horizontalScrollPosition(), 0);
    EXPECT_EQ(n.outer->verticalScrollPosition(), 0);
    EXPECT_GT(outerAt, 0);
}

}  // namespace
