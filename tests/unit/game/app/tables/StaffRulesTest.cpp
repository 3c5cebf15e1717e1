// The hire prices, the staff levels and the highest rank a grade and level allow.
#include <gtest/gtest.h>

#include "game/app/tables/StaffRules.hpp"

namespace {

using game::StaffRules;

// Grades 1 to 4 have a price. Outside them the result is 0, so a caller must not read 0 as a free
// hire.
TEST(StaffRules, HirePriceByStarGrade) {
    struct Case {
        int32_t grade, price;
    };
    for (const Case c : {Case{1, 200}, Case{2, 800}, Case{3, 5000}, Case{4, 100000}, Case{0, 0},
                         Case{5, 0}, Case{-1, 0}})
        EXPECT_EQ(StaffRules::hirePrice(c.grade), c.price) << c.grade;
}

// A level takes 600 experience: 29399 / 600 + 1 = 49, and one point more gives 50, the ceiling.
// Negative experience stays at level 1.
TEST(StaffRules, LevelByExperience) {
    struct Case {
        int64_t exp;
        int32_t level;
    };
    for (const Case c : {Case{0, 1}, Case{599, 1}, Case{600, 2}, Case{5400, 10}, Case{29399, 49},
                         Case{29400, 50}, Case{10'000'000, 50}, Case{-5, 1}})
        EXPECT_EQ(StaffRules::levelOf(c.exp), c.level) << c.exp;
}

// The rank equals the grade while the level is in the ten that start at ten times the grade: grade
// 1 has rank 1 from level 10 to 19 and 0 at 9 and 20. Unknown grades give 0.
TEST(StaffRules, AvailableRankByGradeAndLevel) {
    struct Case {
        int32_t grade, level, rank;
    };
    for (const Case c : {Case{1, 9, 0}, Case{1, 10, 1}, Case{1, 19, 1}, Case{1, 20, 0},
                         Case{2, 29, 2}, Case{2, 30, 0}, Case{3, 35, 3}, Case{4, 49, 4},
                         Case{4, 50, 0}, Case{5, 50, 5}, Case{0, 30, 0}, Case{6, 30, 0}})
        EXPECT_EQ(StaffRules::availableRank(c.grade, c.level), c.rank)
            << "grade " << c.grade << " level " << c.level;
}

}  // namespace
