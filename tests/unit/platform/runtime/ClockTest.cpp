/*
 * Checks that ManualClock moves only by positive advances.
 */
#include "platform/runtime/Clock.hpp"

#include <gtest/gtest.h>

using platform::runtime::ManualClock;

TEST(ManualClock, MovesOnlyForwardAndOnlyWhenAdvanced) {
    ManualClock clock(1000);
    EXPECT_EQ(clock.now(), 0);
    clock.advance(1.5);
    clock.advance(-3);  // time never runs back
    EXPECT_DOUBLE_EQ(clock.now(), 1.5);
    // 1000 + 1.5 gives 1001: the fraction is dropped.
    EXPECT_EQ(clock.epochSeconds(), 1001);
}
