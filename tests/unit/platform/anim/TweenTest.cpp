/*
 * Checks tweens, delayed calls and transitions as a Juggler steps them. Time moves only when a
 * test calls advanceTime, either directly or through run, which cuts a span into even frames of a
 * ManualClock. Tweens change a property of a Quad, and the tests read that property, the callback
 * log and what the juggler still holds. The parameterized cases share one tween of x and differ in
 * its setup and in how long it runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/DelayedCall.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/anim/Tween.hpp"
#include "platform/display/Quad.hpp"
#include "platform/runtime/Clock.hpp"

using namespace platform::anim;
using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Quad;
using platform::runtime::ManualClock;

namespace {

// Drives a juggler from a manual clock in even frames, as the app loop does.
void run(Juggler& j, ManualClock& clock, double seconds, double frame = 0.125) {
    // The small slack keeps a rounding error in the sum of frames from adding one frame too many.
    // Half a second at the default frame takes four steps.
    for (double t = 0; t < seconds - 1e-9; t += frame) {
        double before = clock.now();
        clock.advance(frame);
        // The juggler is handed the seconds since the last frame, not the time of the clock.
        j.advanceTime(clock.now() - before);
    }
}

// One setting of the shared tween: setup alters it before any time passes, then x and the finished
// state are checked after the given seconds.
struct TweenCase {
    const char* name;
    std::function<void(Tween&)> setup;
    double seconds;
    double expectedX;
    bool finished;
};

void PrintTo(const TweenCase& c, std::ostream* os) {
    *os << c.name;
}

class Tweens : public ::testing::TestWithParam<TweenCase> {};

TEST_P(Tweens, ReachTheirValuesOnTheManualClock) {
    Juggler j;
    ManualClock clock;
    auto quad = makeRef<Quad>(10, 10);
    auto tween = j.tween(quad.get(), 1.0);
    // x starts at 0, so expectedX reads as the percentage of the way covered.
    tween->animate("x", 100);
    GetParam().setup(*tween);
    run(j, clock, GetParam().seconds);
    EXPECT_NEAR(quad->x(), GetParam().expectedX, 1e-6);
    EXPECT_EQ(tween->isFinished(), GetParam().finished);
    // A finished tween has to leave the juggler by itself.
    EXPECT_EQ(j.contains(tween.get()), !GetParam().finished);
}

// Each run lasts 1 second. easeIn is cubic: 0.5 cubed of 100 is 12.5. yoyoHalfwayBack is 0.75 into
// the way back at 1.75, which leaves 25. With a repeat delay of 0.5 the second run begins at 1.5,
// so at 1.25 x still stands at 100. A repeat count of 0 means endless: 10.25 is a quarter into the
// eleventh run.
INSTANTIATE_TEST_SUITE_P(
    Anim, Tweens,
    ::testing::Values(
        TweenCase{"halfway", [](Tween&) {}, 0.5, 50, false},
        TweenCase{"end", [](Tween&) {}, 1.0, 100, true},
        TweenCase{"pastTheEndStaysAtTheEnd", [](Tween&) {}, 3.0, 100, true},
        TweenCase{"delayHoldsTheStart", [](Tween& t) { t.setDelay(0.5); }, 0.5, 0, false},
        TweenCase{"afterTheDelay", [](Tween& t) { t.setDelay(0.5); }, 1.0, 50, false},
        TweenCase{"easeIn", [](Tween& t) { t.setTransition(Transition::EaseIn); }, 0.5, 12.5,
                  false},
        TweenCase{"easeOutBounceEnds", [](Tween& t) { t.setTransition(Transition::EaseOutBounce); },
                  1.0, 100, true},
        TweenCase{"repeatTwiceSecondRunHalfway", [](Tween& t) { t.setRepeatCount(2); }, 1.5, 50,
                  false},
        TweenCase{"repeatTwiceDone", [](Tween& t) { t.setRepeatCount(2); }, 2.0, 100, true},
        TweenCase{"yoyoComesBack", [](Tween& t) { t.setRepeatCount(2).setReverse(true); }, 2.0, 0,
                  true},
        TweenCase{"yoyoHalfwayBack", [](Tween& t) { t.setRepeatCount(2).setReverse(true); }, 1.75,
                  25, false},
        TweenCase{"repeatDelayWaitsAtTheStart",
                  [](Tween& t) { t.setRepeatCount(2).setRepeatDelay(0.5); }, 1.25, 100, false},
        TweenCase{"foreverNeverFinishes", [](Tween& t) { t.setRepeatCount(0); }, 10.25, 25, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tween, CallbacksRunInOrderAndALongStepCarriesOver) {
    Juggler j;
    auto quad = makeRef<Quad>(10, 10);
    std::string log;
    j.tween(quad.get(), 1.0)
        ->animate("alpha", 0)
        .setRepeatCount(3)
        .onStart([&] { log += "s"; })
        .onRepeat([&] { log += "r"; })
        .onComplete([&] { log += "c"; });
    j.advanceTime(2.5);  // two runs and a half in one step
    // Runs end at 1 and 2 seconds, so both repeats are reported within this single step, and the
    // half second left over takes alpha half way down in the third run.
    EXPECT_EQ(log, "srr");
    EXPECT_NEAR(quad->alpha(), 0.5, 1e-9);
    j.advanceTime(1);
    // The third run ends at 3 seconds; completion replaces a third repeat.
    EXPECT_EQ(log, "srrc");
}

TEST(Tween, TargetDisposedOrDroppedMidTweenEndsSilently) {
    Juggler j;
    auto kept = makeRef<Quad>(10, 10);
    auto dropped = makeRef<Quad>(10, 10);
    bool completed = false;
    j.tween(kept.get(), 1.0)->animate("x", 100).onComplete([&] { completed = true; });
    j.tween(dropped.get(), 1.0)->animate("x", 100).onComplete([&] { completed = true; });
    j.advanceTime(0.5);
    // kept is disposed while the test still holds it, so its x can be read later; dropped loses
    // the test's only reference. Both tweens must end without calling onComplete.
    kept->dispose();
    dropped = nullptr;
    j.advanceTime(1.0);
    EXPECT_FALSE(completed);
    EXPECT_NEAR(kept->x(), 50, 1e-9);
    EXPECT_EQ(j.size(), 0);
}

TEST(Tween, UnknownPropertyIsReportedAndIgnored) {
    Juggler j;
    auto quad = makeRef<Quad>(10, 10);
    testing::internal::CaptureStderr();
    // The chain goes on after the unknown name, so y must still be animated.
    j.tween(quad.get(), 1.0)->animate("colour", 5).animate("y", 10);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("colour"), std::string::npos);
    j.advanceTime(1);
    EXPECT_DOUBLE_EQ(quad->y(), 10);
}

TEST(Juggler, EntriesAddedDuringAPassStartOnTheNextAndRemovedOnesStopAtOnce) {
    Juggler j;
    std::string log;
    // Declared ahead of the first call because that closure captures it by reference; it is filled
    // in before any time passes.
    Ref<DelayedCall> second;
    j.delayedCall(
        [&] {
            log += "a";
            j.delayedCall([&] { log += "n"; }, 0);  // starts next pass
            j.remove(second.get());                 // skipped in this pass already
        },
        0.1);
    second = j.delayedCall([&] { log += "b"; }, 0.1);
    // Both calls are due in this pass, and the first removes the second before its turn. The call
    // added with no delay still waits for the next pass.
    j.advanceTime(0.1);
    EXPECT_EQ(log, "a");
    j.advanceTime(0.1);
    EXPECT_EQ(log, "an");
    EXPECT_EQ(j.size(), 0);
}

TEST(Juggler, DelayedAndRepeatedCallsAndRemovalByTarget) {
    Juggler j;
    ManualClock clock;
    int once = 0, repeated = 0, forever = 0;
    j.delayedCall([&] { ++once; }, 1.0);
    j.repeatCall([&] { ++repeated; }, 0.5, 3);
    auto endless = j.repeatCall([&] { ++forever; }, 1.0);
    run(j, clock, 0.875);
    EXPECT_EQ(once, 0);
    // Brings the total to 5 seconds: the single call came at 1, the limited one at 0.5, 1 and 1.5,
    // and the endless one at every full second.
    run(j, clock, 4.125);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(forever, 5);
    j.remove(endless.get());
    run(j, clock, 2);
    EXPECT_EQ(forever, 5);

    auto quad = makeRef<Quad>(1, 1);
    j.tween(quad.get(), 1)->animate("x", 1);
    j.tween(quad.get(), 1)->animate("y", 1);
    EXPECT_TRUE(j.containsTweens(quad.get()));
    // One call must clear both tweens of the quad.
    j.removeTweens(quad.get());
    EXPECT_FALSE(j.containsTweens(quad.get()));
}

TEST(Transitions, StartAtZeroAndEndAtOne) {
    // Walks the enum by number, so a transition is covered only if its value lies between these
    // two.
    for (int t = int(Transition::Linear); t <= int(Transition::EaseOutBounce); ++t) {
        EXPECT_NEAR(Transitions::apply(Transition(t), 0), 0, 1e-9) << t;
        EXPECT_NEAR(Transitions::apply(Transition(t), 1), 1, 1e-9) << t;
    }
    EXPECT_NEAR(Transitions::apply(Transition::EaseInOut, 0.5), 0.5, 1e-9);
    EXPECT_LT(Transitions::apply(Transition::EaseInBack, 0.2), 0);  // backs up first
}

}  // namespace
