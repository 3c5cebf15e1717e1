/*
 * Tests repeating timers driven by a TimerQueue on a ManualClock. Moving the clock alone fires
 * nothing; ticks are delivered when the queue is updated, and one update delivers those that fell
 * due since the last. The tests cover counts, stop and restart, listeners that change timers
 * during a pass, and a queue that dies before its timer.
 */
#include "platform/runtime/Timer.hpp"

#include <gtest/gtest.h>

#include "platform/runtime/Clock.hpp"
#include "platform/runtime/TimerQueue.hpp"

using platform::runtime::ManualClock;
using platform::runtime::Timer;
using platform::runtime::TimerQueue;

class TimerTest : public ::testing::Test {
protected:
    // One call is one pass of the queue, however many seconds it spans.
    void advance(double seconds) {
        clock.advance(seconds);
        queue.update();
    }
    ManualClock clock;
    TimerQueue queue{clock};
};

TEST_F(TimerTest, TicksEachDelayAndCompletesAfterTheRepeatCount) {
    Timer timer(queue, 1.0, 3);
    std::vector<std::string> events;
    timer.onTimer([&] { events.push_back("timer " + std::to_string(timer.currentCount())); });
    timer.onComplete([&] { events.push_back("complete"); });
    timer.start();
    advance(0.99);
    EXPECT_TRUE(events.empty());
    advance(0.01);
    EXPECT_EQ(events, std::vector<std::string>{"timer 1"});
    // Ten seconds cover the two remaining ticks, and both come in this single update with their
    // own counts. Completion follows the last tick and stops the timer.
    advance(10);
    EXPECT_EQ(events, (std::vector<std::string>{"timer 1", "timer 2", "timer 3", "complete"}));
    EXPECT_FALSE(timer.running());
    advance(10);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(TimerTest, TenMinutesOfClockRunEveryOneSecondTick) {
    Timer tick(queue, 1.0);
    int ticks = 0;
    tick.onTimer([&] { ++ticks; });
    tick.start();
    advance(600);
    EXPECT_EQ(ticks, 600);
    EXPECT_TRUE(tick.running());
}

TEST_F(TimerTest, StopKeepsTheCountAndRestartWaitsAWholeDelay) {
    Timer timer(queue, 2.0);
    timer.start();
    advance(4);
    EXPECT_EQ(timer.currentCount(), 2);
    // The third delay is half over when the timer stops. That second is forgotten: after the
    // restart 1.5 s is not enough, and the tick comes at the full 2 s.
    advance(1);
    timer.stop();
    advance(5);
    EXPECT_EQ(timer.currentCount(), 2);
    timer.start();
    advance(1.5);
    EXPECT_EQ(timer.currentCount(), 2);
    advance(0.5);
    EXPECT_EQ(timer.currentCount(), 3);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, ListenersMayStopRemoveOrDestroyDuringAPass) {
    auto doomed = std::make_unique<Timer>(queue, 1.0);
    Timer stopper(queue, 1.0);
    Timer late(queue, 1.0);
    int doomedTicks = 0;
    int stopperTicks = 0;
    int lateTicks = 0;
    // Captured by reference, since the id exists only once the second listener has been added
    // below.
    Timer::ListenerId second = 0;
    doomed->onTimer([&] {
        ++doomedTicks;
        doomed.reset();  // a timer may end itself
    });
    stopper.onTimer([&] {
        ++stopperTicks;
        stopper.removeListener(second);
        stopper.stop();
        late.start();  // started during the pass: waits for the next one
    });
    second = stopper.onTimer([&] { ADD_FAILURE() << "removed listener ran"; });
    late.onTimer([&] { ++lateTicks; });
    doomed->start();
    stopper.start();
    // Five ticks are due for `doomed` and `stopper`, but each ends itself in its first, so the
    // rest must be dropped. The queue therefore has to cope with a timer destroyed inside its own
    // callback.
    advance(5);
    EXPECT_EQ(doomedTicks, 1);
    EXPECT_EQ(stopperTicks, 1);
    // `late` was started when the clock already stood at 5 s, so its first tick is due at 6 s.
    EXPECT_EQ(lateTicks, 0);
    advance(1);
    EXPECT_EQ(lateTicks, 1);
    // Only `late` is still running; the destroyed and the stopped timer have left the queue.
    EXPECT_EQ(queue.running(), 1u);
}

TEST_F(TimerTest, ATimerOutlivingItsQueueIsStopped) {
    auto shortQueue = std::make_unique<TimerQueue>(clock);
    Timer timer(*shortQueue, 1.0);
    timer.start();
    // The queue goes first, so it has to detach its timers; otherwise the later start would reach
    // into freed memory.
    shortQueue.reset();
    EXPECT_FALSE(timer.running());
    timer.start();  // harmless
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerTest, FramesThatAddUpToASecondMakeATick) {
    Timer tick(queue, 1.0);
    tick.start();
    // 1/60 has no exact binary form, so the sum of sixty frames may be a hair off 1.0, and the
    // tick must still not slip to the next frame.
    for (int frame = 0; frame < 60; ++frame) advance(1.0 / 60);
    EXPECT_EQ(tick.currentCount(), 1);
}
