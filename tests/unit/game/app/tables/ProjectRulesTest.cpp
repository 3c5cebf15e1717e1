// The project rules the game and its server share: work points, synergy, durations, prices.
#include <gtest/gtest.h>

#include "game/app/tables/CeoForm.hpp"
#include "game/app/tables/ProjectRules.hpp"

namespace {

using game::ProjectRules;

// The four skills differ, so the points show which one a desk used.
ProjectRules::Member member(const char* job, int32_t level, bool isCeo = false) {
    ProjectRules::Member m;
    m.job = job;
    m.coding = 50;
    m.creative = 40;
    m.media = 30;
    m.design = 20;
    m.level = level;
    m.isCeo = isCeo;
    return m;
}

// The desk picks the skill: 0 coding, 1 creative, 2 media, 3 design. At a desk of the member's own
// job, level - 1 is added; elsewhere level / 2 - 1 in whole numbers, so level 3 adds nothing and
// level 10 adds 4. The vehicle counts only for the CEO at a coding desk: 50 + 2 + 5 = 57. An
// unknown desk gives 0.
TEST(ProjectRules, WorkPointsByOwnJobLevelAndVehicle) {
    struct Case {
        const char* what;
        ProjectRules::Member m;
        int32_t roomJob;
        int32_t vehicle;
        int32_t points;
    };
    for (const Case& c : {
             Case{"own job, level 1", member("coding", 1), 0, 0, 50},
             Case{"own job, level 10", member("coding", 10), 0, 0, 59},
             Case{"designer at a design desk", member("design", 5), 3, 0, 24},
             Case{"other job, level 3", member("design", 3), 0, 0, 50},
             Case{"other job, level 4", member("design", 4), 0, 0, 51},
             Case{"other job, level 10", member("media", 10), 1, 0, 44},
             Case{"other job, level 50", member("media", 50), 0, 0, 74},
             Case{"the CEO at a coding desk", member("coding", 3, true), 0, 5, 57},
             Case{"the CEO elsewhere", member("coding", 3, true), 2, 5, 30},
             Case{"staff get no vehicle", member("coding", 3), 0, 5, 52},
             Case{"no such desk", member("coding", 3), 4, 0, 0},
         })
        EXPECT_EQ(ProjectRules::workPoints(c.m, c.roomJob, c.vehicle), c.points) << c.what;
}

TEST(ProjectRules, SynergyByMatches) {
    const int32_t bonuses[] = {0, 10, 20, 50, 100};
    for (int32_t n = 0; n <= 4; ++n) EXPECT_EQ(ProjectRules::synergy(n), bonuses[n]) << n;
}

TEST(ProjectRules, DurationsAndCubePrices) {
    struct Case {
        int32_t requireTime, staff, work, seconds;
    };
    // The rule changes at a required time of 80000: 79999 takes 80119 seconds, but 80000 only
    // 56000 with the same staff and work. No staff, more than four members or no work gives 0.
    for (const Case c : {Case{3600, 4, 40, 480}, Case{2400, 3, 5, 1943}, Case{79999, 1, 3, 80119},
                         Case{80000, 1, 3, 56000}, Case{3600, 0, 40, 0}, Case{3600, 5, 40, 0},
                         Case{3600, 2, 0, 0}})
        EXPECT_EQ(ProjectRules::duration(c.requireTime, c.staff, c.work), c.seconds)
            << c.requireTime << " " << c.staff << " " << c.work;
    struct Price {
        int32_t remain, cubes;
    };
    // An hour begun counts in full, so 3599 costs 1 cube and 3600 costs 2, and overdue time still
    // costs 1. Long waits are cheaper: 223200 seconds are 62 hours but cost 60.
    for (const Price p : {Price{-100, 1}, Price{3599, 1}, Price{3600, 2}, Price{154800, 44},
                          Price{161999, 44}, Price{201599, 53}, Price{223200, 60}})
        EXPECT_EQ(ProjectRules::cubesForTime(p.remain), p.cubes) << p.remain;
}

// The form id is the grade times 1000 plus 1, with the grade level / 10 + 1 held at 5: level 25
// gives 3001, and level 50 still 5001.
TEST(CeoForm, TheFormFollowsTheLevelInBandsOfTen) {
    struct Case {
        int32_t level;
        const char* id;
    };
    for (const Case c : {Case{1, "1001"}, Case{9, "1001"}, Case{10, "2001"}, Case{25, "3001"},
                         Case{39, "4001"}, Case{40, "5001"}, Case{50, "5001"}})
        EXPECT_EQ(game::CeoForm::idOfGrade(game::CeoForm::gradeOfLevel(c.level)), c.id) << c.level;
}

}  // namespace
