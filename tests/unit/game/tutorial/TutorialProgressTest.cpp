/*
 * Checks the tutorial rules that need no screen: what finishing a tutorial does to the saved
 * state, when a tab may start its own, and which control may move a tutorial on. The state is one
 * number for what is on plus a done flag for each later tutorial. The last test reads a small
 * script table, where a row's tutorial id and indicate number decide which site is expected.
 */
#include "game/tutorial/TutorialProgress.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

using State = TutorialProgress::State;

// Ids 1002, 1003 and 1004 each set one of the first three flags, and the state goes to OFF once
// all three are set. Id 1005 sets the fourth flag, which does not count towards the three: with
// tabs left the state stays at TABS.
TEST(TutorialProgress, WhatTheEndOfEachTutorialChanges) {
    constexpr int32_t OFF = 0, FIRST = 1, TABS = 2;
    struct Case {
        const char* what;
        int32_t id;
        State before;
        State after;
        // The expected return value of end(), true just for the first steps. The bonus belongs to
        // that tutorial alone.
        bool wings;
    } cases[] = {
        {"the first steps leave the tabs pending and start the bonus",
         1001,
         {FIRST, false, false, false, false},
         {TABS, false, false, false, false},
         true},
        {"one tab of three",
         1002,
         {TABS, false, false, false, false},
         {TABS, true, false, false, false},
         false},
        {"the last tab, whatever the order",
         1003,
         {TABS, true, false, true, false},
         {OFF, true, true, true, false},
         false},
        {"the stock tab last",
         1004,
         {TABS, true, true, false, false},
         {OFF, true, true, true, false},
         false},
        {"the campus with tabs pending goes back to them",
         1005,
         {TABS, false, true, false, false},
         {TABS, false, true, false, true},
         false},
        {"the campus with every tab done",
         1005,
         {TABS, true, true, true, false},
         {OFF, true, true, true, true},
         false},
    };
    for (const Case& c : cases) {
        // A copy, because end() changes the state in place and the case must stay as written.
        State state = c.before;
        EXPECT_EQ(TutorialProgress::end(c.id, state), c.wings) << c.what;
        // Compared field by field, so a failure names the flag that went wrong.
        EXPECT_EQ(state.isTutorialOn, c.after.isTutorialOn) << c.what;
        EXPECT_EQ(state.isStaffTutorialEnd, c.after.isStaffTutorialEnd) << c.what;
        EXPECT_EQ(state.isBankTutorialEnd, c.after.isBankTutorialEnd) << c.what;
        EXPECT_EQ(state.isStockTutorialEnd, c.after.isStockTutorialEnd) << c.what;
        EXPECT_EQ(state.isCampusTutorialEnd, c.after.isCampusTutorialEnd) << c.what;
    }
}

TEST(TutorialProgress, ATabStartsItsTutorialOnlyWhilePendingAndNotDone) {
    // Both conditions have to hold: the state is 2, tabs pending, and this tab is not done. The
    // first steps, state 1, must not be interrupted by a tab's tutorial.
    EXPECT_TRUE(TutorialProgress::tabStarts(2, false));
    EXPECT_FALSE(TutorialProgress::tabStarts(2, true));
    EXPECT_FALSE(TutorialProgress::tabStarts(1, false));
    EXPECT_FALSE(TutorialProgress::tabStarts(0, false));
}

// The finish of a project reported by the clock while the tutorial talks, or while its finger
// points elsewhere, moves nothing.
TEST(TutorialProgress, OnlyTheControlUnderTheFingerMovesTheTutorialOn) {
    static const TableDocument table(R"(<t>
        <dialog><id>1001</id><char>jesica</char><lines>Hi.</lines></dialog>
        <dialog><id>1001</id><char>system</char><indicate>13</indicate></dialog>
        <dialog><id>1001</id><char>system</char><indicate>15</indicate></dialog>
        <dialog><id>1004</id><char>system</char><indicate>1</indicate></dialog>
        <dialog><id>9999</id></dialog></t>)",
                                     "sites");
    // The script reads the table above, which is static and so outlives it.
    const TutorialScript script(table);
    using S = TutorialSite;
    struct Case {
        // The cursor is a row of the table from 0, and running is the id of the tutorial on
        // screen, or 0 for none. Both must agree: row 3 belongs to 1004, so it moves nothing while
        // 1001 runs.
        int32_t cursor, running;
        S site;
        bool moves;
    } cases[] = {
        {1, 1001, S::FLOOR_BUTTON, true},
        {1, 1001, S::PROJECT_FINISH_YES, false},  // the finger is on floor 1
        {0, 1001, S::PROJECT_FINISH_YES, false},  // a talk row
        {2, 1001, S::PROJECT_FINISH_YES, true},
        {2, 0, S::PROJECT_FINISH_YES, false},  // no tutorial on screen
        {3, 1004, S::STOCK_OWN_TAB, true},
        {3, 1001, S::STOCK_OWN_TAB, false},  // a row of another tutorial
        {9, 1001, S::FLOOR_BUTTON, false},   // past the table
    };
    // Row 9 lies past the five rows, so the lookup has to check its range before it reads. The
    // answer is then false, as for a wrong control.
    for (const Case& c : cases)
        EXPECT_EQ(TutorialProgress::expects(script, c.cursor, c.running, c.site), c.moves)
            << c.cursor << " " << c.running;
}

}  // namespace
}  // namespace game
