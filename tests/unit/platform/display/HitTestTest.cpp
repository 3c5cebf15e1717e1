/*
 * Checks which display object a stage point falls on, and where touch events go after that. The
 * table cases alter one scene through position, scale, rotation, clipping, visibility or
 * touchability and ask the stage for the object hit. The touch tests then send phases to the stage
 * in the order a finger makes them and log who hears each one. The last test ties a button's
 * reported bounds to the area in which it can be hit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace platform::display;
using platform::core::makeRef;
using platform::core::Ref;

namespace {

// A parent sprite at (100, 100) holding a 50 x 50 quad "target"; each case changes the scene
// and taps one stage point.
struct Scene {
    Ref<Stage> stage = makeRef<Stage>();
    Ref<Sprite> parent = makeRef<Sprite>();
    Ref<Quad> target = makeRef<Quad>(50, 50);
    Scene() {
        parent->setPosition(100, 100);
        target->setName("target");
        parent->setName("parent");
        stage->addChild(parent);
        parent->addChild(target);
    }
    // Tells three outcomes apart: no hit at all, the stage itself as the fallback when no child is
    // hit, and a child, which answers with its own name.
    std::string nameAt(Point p) {
        DisplayObject* hit = stage->hitTest(p);
        return hit ? (hit == stage.get() ? "stage" : hit->name()) : "none";
    }
};

struct HitCase {
    const char* name;
    std::function<void(Scene&)> setup;
    Point point;
    const char* expected;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class HitTest : public ::testing::TestWithParam<HitCase> {};

// The setup runs before the query, so the hit test has to work from the changed transforms and
// flags.
TEST_P(HitTest, FindsTheTopmostTouchableObject) {
    Scene s;
    GetParam().setup(s);
    EXPECT_EQ(s.nameAt(GetParam().point), GetParam().expected);
}

// The position is in the parent's coordinates, and the quad is added last, so it lies above the
// target. At (25, 25) it spans 125 to 175 on the stage: (140, 140) is in both quads, (110, 110)
// only in the target.
void cover(Scene& s, double x, double y) {
    auto q = makeRef<Quad>(50, 50);
    q->setName("cover");
    q->setPosition(x, y);
    s.parent->addChild(q);
}

// A stage point is taken back into the quad's own space and compared with 0 up to, but not
// including, 50. With scale 2, 190 becomes (190 - 100) / 2 = 45, inside; with scale 0.5, 130
// becomes 60, outside. A quarter turn takes the quad's middle (25, 25) to (-25, 25), which is (75,
// 125) on the stage. The right edge, 150, becomes 50 and is already outside.
INSTANTIATE_TEST_SUITE_P(
    Touch, HitTest,
    ::testing::Values(
        HitCase{"inside", [](Scene&) {}, {125, 125}, "target"},
        HitCase{"leftTopEdgeIsInside", [](Scene&) {}, {100, 100}, "target"},
        HitCase{"rightEdgeIsOutside", [](Scene&) {}, {150, 125}, "stage"},
        HitCase{"outsideTheStage", [](Scene&) {}, {700, 10}, "none"},
        HitCase{"overlapTopmostWins", [](Scene& s) { cover(s, 25, 25); }, {140, 140}, "cover"},
        HitCase{"overlapUncoveredPart", [](Scene& s) { cover(s, 25, 25); }, {110, 110}, "target"},
        HitCase{"scaledParent", [](Scene& s) { s.parent->setScale(2); }, {190, 190}, "target"},
        HitCase{
            "scaledParentOutside", [](Scene& s) { s.parent->setScale(0.5); }, {130, 130}, "stage"},
        HitCase{"rotatedParent",  // a quarter turn puts the quad left of the pivot
                [](Scene& s) { s.parent->setRotation(std::numbers::pi / 2); },
                {75, 125},
                "target"},
        HitCase{"rotatedParentOldPlace",
                [](Scene& s) { s.parent->setRotation(std::numbers::pi / 2); },
                {125, 125},
                "stage"},
        HitCase{"mirroredParent", [](Scene& s) { s.parent->setScaleX(-1); }, {75, 125}, "target"},
        HitCase{"mirroredParentOldPlace",
                [](Scene& s) { s.parent->setScaleX(-1); },
                {125, 125},
                "stage"},
        HitCase{"invisible", [](Scene& s) { s.target->setVisible(false); }, {125, 125}, "stage"},
        HitCase{
            "untouchable", [](Scene& s) { s.target->setTouchable(false); }, {125, 125}, "stage"},
        HitCase{"untouchableCoverLetsThrough",
                [](Scene& s) {
                    // Placed at (0, 0) it hides the whole target, so the target can be hit only
                    // through the untouchable quad.
                    cover(s, 0, 0);
                    s.parent->getChildByName("cover")->setTouchable(false);
                },
                {125, 125},
                "target"},
        HitCase{"untouchableParentHidesChildren",
                [](Scene& s) { s.parent->setTouchable(false); },
                {125, 125},
                "stage"},
        HitCase{"alphaZero", [](Scene& s) { s.parent->setAlpha(0); }, {125, 125}, "stage"},
        HitCase{"clippedAway",
                [](Scene& s) {
                    // The clip is in the parent's coordinates and shows 100 to 120 on the stage;
                    // the tapped point is at 30 inside the parent, within the quad but outside the
                    // clip.
                    s.parent->setClipRect(Rectangle{0, 0, 20, 20});
                },
                {130, 130},
                "stage"},
        HitCase{"insideTheClip",
                [](Scene& s) {
                    // The tapped point is at 10 inside the parent, so both the clip and the quad
                    // contain it.
                    s.parent->setClipRect(Rectangle{0, 0, 20, 20});
                },
                {110, 110},
                "target"},
        HitCase{
            "zeroScaleHitsNothing", [](Scene& s) { s.parent->setScaleX(0); }, {100, 125}, "stage"}),
    [](const auto& info) { return std::string(info.param.name); });

// The target hears each phase before its parent does, and moving off the target does not hand the
// touch to what lies under the finger.
TEST(Touches, BubbleFromTheTargetAndStayWithThePressedObject) {
    Scene s;
    std::string log;
    auto record = [&log](const char* who) {
        return [&log, who](Event& e) {
            auto& t = static_cast<TouchEvent&>(e);
            // Indexed by the numeric value of the phase, so the letters must keep the order of the
            // TouchPhase values.
            const char* phase[] = {"B", "M", "E", "C"};
            // The x is added when the point is off the pressed object, whichever object is
            // listening; at (400, 400) the parent logs it too.
            log += std::string(who) + phase[int(t.phase())] + (t.isOver(*t.pressed()) ? "" : "x");
            log += " ";
        };
    };
    s.target->addEventListener(TouchEvent::TOUCH, record("t"));
    s.parent->addEventListener(TouchEvent::TOUCH, record("p"));
    s.stage->touch(TouchPhase::Began, {110, 110});
    s.stage->touch(TouchPhase::Moved, {400, 400});  // off its bounds, still its touch
    s.stage->touch(TouchPhase::Ended, {400, 400});
    EXPECT_EQ(log, "tB pB tMx pMx tEx pEx ");
}

TEST(Touches, ClaimCancelsThePressAndSecondFingerIsIgnored) {
    Scene s;
    std::string log;
    s.target->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        log += "t" + std::to_string(int(static_cast<TouchEvent&>(e).phase()));
    });
    s.stage->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        // Touches on the quad bubble up to the stage as well; without this check they would be
        // logged as the stage's own.
        if (e.target() == s.stage.get())
            log += "s" + std::to_string(int(static_cast<TouchEvent&>(e).phase()));
    });
    s.stage->touch(TouchPhase::Began, {110, 110});
    s.stage->touch(TouchPhase::Began, {300, 300});  // ignored: single touch
    // The claim sends the quad phase 3 at once. The stage gets no event for the claim itself and
    // hears only the later move and end, 1 and 2.
    s.stage->claimTouch(s.stage.get());
    s.stage->touch(TouchPhase::Moved, {120, 120});
    s.stage->touch(TouchPhase::Ended, {120, 120});
    EXPECT_EQ(log, "t0t3s1s2");
}

TEST(Touches, PressedObjectDroppedMidTouchIsForgotten) {
    Scene s;
    int heard = 0;
    s.target->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++heard; });
    s.stage->touch(TouchPhase::Began, {110, 110});
    s.target->removeFromParent(true);
    // Drops the scene's own reference too, so the stage must not go on using the pressed object it
    // was given. Only the Began is heard.
    s.target = nullptr;
    s.stage->touch(TouchPhase::Ended, {110, 110});
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(s.stage->touchOwner(), nullptr);
}

}  // namespace

// A button made as a bare touch area is as large as the area it takes touches in, so finding
// it and tapping its middle agree.
TEST(ButtonBounds, ATouchAreaReportsItsBoxAndAPictureWhatItDraws) {
    Scene s;
    auto area = makeRef<platform::display::Button>(110, 136);
    area->setPosition(10, 20);
    s.parent->addChild(area);
    // The parent's offset of 100 is added on each axis: 100 + 10 and 100 + 20.
    EXPECT_EQ(area->bounds(s.stage.get()), (Rectangle{110, 120, 110, 136}));
    // The middle is (165, 188) on the stage, clear of the target quad, which ends at 150.
    EXPECT_EQ(s.nameAt({110 + 55, 120 + 68}), "");

    auto picture = makeRef<platform::display::Button>(platform::display::Texture::placeholder());
    auto wide = makeRef<Quad>(300, 10);
    picture->addChild(wide);
    // The child is wider than the 16 wide placeholder, so the bounds must take in the children and
    // not just the button's picture.
    EXPECT_DOUBLE_EQ(picture->bounds(nullptr).width, 300);
}
