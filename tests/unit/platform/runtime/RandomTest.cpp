/*
 * Checks the seeded generator's range and repeatability, and that a fixed sequence can replace the
 * shared generator.
 */
#include "platform/runtime/Random.hpp"

#include <gtest/gtest.h>

using platform::runtime::Random;
using platform::runtime::SeededRandom;
using platform::runtime::SequenceRandom;

TEST(Random, SeededRollsStayInTheHalfOpenUnitRangeAndRepeatPerSeed) {
    SeededRandom a(42);
    SeededRandom b(42);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        double x = a.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        ASSERT_EQ(x, b.next());
        sum += x;
    }
    // The mean of 10000 even rolls strays by about 0.003, so 0.02 leaves ample room.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, AnInstalledSequenceDecidesEverySharedRoll) {
    Random::install(std::make_unique<SequenceRandom>(std::vector<double>{0.25, 0.75}));
    EXPECT_EQ(Random::shared().next(), 0.25);
    EXPECT_EQ(Random::shared().next(), 0.75);
    // The sequence starts over once it runs out.
    EXPECT_EQ(Random::shared().next(), 0.25);
    // The shared generator is global, so the sequence must not leak into other tests.
    Random::reset();
    EXPECT_LT(Random::shared().next(), 1.0);
}
