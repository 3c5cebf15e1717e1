// The customer's roll the game and the server share: the floor each roll names and the die the
// business bonus narrows.
#include "game/app/tables/CustomerRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::CustomerRules;

// The cases take both ends of several bands. Bands differ in width: 1 to 20 is floor 1, while 105
// to 110 is floor 20. Floor 0 stands for nobody, and a roll of 0 gives it too.
TEST(CustomerRules, EachRollNamesItsFloorAndRollsAbove110BringNobody) {
    for (auto [dice, floor] : {std::pair{1, 1},
                               {20, 1},
                               {21, 2},
                               {35, 2},
                               {36, 3},
                               {65, 5},
                               {66, 6},
                               {90, 10},
                               {91, 11},
                               {100, 15},
                               {101, 16},
                               {104, 19},
                               {105, 20},
                               {110, 20},
                               {111, 0},
                               {0, 0},
                               {50000, 0}})
        EXPECT_EQ(CustomerRules::floorOf(dice), floor) << dice;
}

TEST(CustomerRules, TheBusinessBonusNarrowsTheDie) {
    struct Case {
        int32_t bonus;
        int32_t sides;
    };
    // Each point of bonus takes 100 sides off 50000, so 16 leaves 48400. At 600 the result would
    // be negative, and the die is held at one side.
    for (const Case c : {Case{0, 50000}, Case{16, 48400}, Case{600, 1}}) {
        int32_t highest = 0;
        // Only the second changes, which gives 200000 draws to test the range with.
        for (int64_t second = 0; second < 200000; ++second) {
            const int32_t dice = CustomerRules::roll(7, second, c.bonus);
            ASSERT_GE(dice, 1);
            highest = std::max(highest, dice);
        }
        EXPECT_LE(highest, c.sides) << c.bonus;
        // The highest roll must also come close to the top, or a die that is too narrow would
        // pass. For one side the bound is 0, so the roll has to be 1.
        EXPECT_GT(highest, c.sides * 99 / 100) << c.bonus;
    }
}

}  // namespace
