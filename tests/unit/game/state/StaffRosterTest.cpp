/*
 * Checks the staff list as a row of slots under a limit: how many slots count, how many hold
 * someone, what they cost, and how slots are added and emptied. The records, the limit and the
 * marks for new staff are separate fields that must stay in step. The cases therefore include
 * limits above and below the number of records, and slot numbers past the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/tables/StaffRules.hpp"
#include "game/state/StaffRoster.hpp"

namespace {

using game::ServerText;
using game::StaffData;
using game::StaffRoster;

// Slots by id and experience, in order.
StaffRoster rosterOf(std::vector<std::pair<ServerText, ServerText>> slots, int32_t limit) {
    StaffRoster roster;
    for (auto& [id, exp] : slots) {
        StaffData s;
        // The order is the slot's index, taken before the push, so the first slot gets 0.
        s.order = static_cast<int32_t>(roster.slots.size());
        s.staffId = id;
        s.staffExp = exp;
        roster.slots.push_back(s);
    }
    // Set apart from the number of records on purpose, so a case can make the two disagree.
    roster.slotLimit = limit;
    return roster;
}

struct CountCase {
    const char* what;
    StaffRoster roster;
    // The number of records within the limit, empty ones included: the smaller of the two, and 0
    // for a negative limit.
    size_t counted;
    int32_t filled;
    int32_t salaries;
};

// An empty or "0" id is an empty slot and draws no salary; an absent id is paid for though it
// holds no one; records past the limit are neither counted nor paid.
TEST(StaffRoster, CountsAndSalariesWithinTheLimit) {
    const int32_t perLevel = game::StaffRules::SALARY_PER_LEVEL;
    // Pay is the level times a fixed rate. Experience 0 is level 1 and 600 is level 2, so the two
    // filled slots cost 1 + 2 = 3 times the rate.
    const CountCase cases[] = {
        {"none", rosterOf({}, 4), 0, 0, 0},
        {"two filled, one empty", rosterOf({{"6001", "0"}, {"1002", "600"}, {"", "0"}}, 3), 3, 2,
         perLevel * 1 + perLevel * 2},
        {"a 0 id", rosterOf({{"0", "600"}}, 1), 1, 0, 0},
        {"an absent id", rosterOf({{std::nullopt, "600"}}, 1), 1, 0, perLevel * 2},
        {"past the limit", rosterOf({{"6001", "0"}, {"1002", "600"}}, 1), 1, 1, perLevel},
        {"a negative limit", rosterOf({{"6001", "0"}}, -2), 0, 0, 0},
        {"a limit past the records", rosterOf({{"6001", "0"}}, 8), 1, 1, perLevel},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.roster.countedSlots(), c.counted) << c.what;
        EXPECT_EQ(c.roster.filledCount(), c.filled) << c.what;
        EXPECT_EQ(c.roster.salaries(), c.salaries) << c.what;
    }
}

TEST(StaffRoster, BoxAddsEmptySlotsAfterTheLimit) {
    StaffRoster roster = rosterOf({{"6001", "0"}, {"1002", "600"}}, 2);
    roster.newMarks = {0, 2};
    // Four slots on top of a limit of 2 give 6 for the records, the limit and the marks alike, and
    // the marks already set stay in front.
    roster.appendEmptySlots(4);

    ASSERT_EQ(roster.slots.size(), 6u);
    EXPECT_EQ(roster.slotLimit, 6);
    EXPECT_EQ(roster.newMarks, (std::vector<int32_t>{0, 2, 0, 0, 0, 0}));
    for (size_t i = 2; i < 6; ++i) {
        const StaffData& s = roster.slots[i];
        EXPECT_EQ(s.order, static_cast<int32_t>(i));
        // The id is an empty text and not an absent one, since an absent id would draw a salary.
        EXPECT_EQ(s.staffId, "");
        EXPECT_EQ(s.staffFloor, "0");
        EXPECT_EQ(s.staffPersonal, "0");
        EXPECT_FALSE(s.isFilled());
    }
    EXPECT_EQ(roster.filledCount(), 2);
}

TEST(StaffRoster, ClearSlotEmptiesOnlyThatSlot) {
    StaffRoster roster = rosterOf({{"6001", "0"}, {"1002", "600"}, {"2003", "1200"}}, 3);
    roster.newMarks = {0, 1, 3};
    // Fills fields the helper leaves alone, so that the clearing below has something to erase and
    // the neighbour something to keep.
    for (StaffData& s : roster.slots) s.staffFloor = s.staffRoom = s.staffRank = "1";
    roster.clearSlot(1);
    // Index 9 is past the three slots and must change nothing.
    roster.clearSlot(9);

    const StaffData& gone = roster.slots[1];
    for (const ServerText& value : {gone.staffId, gone.staffExp, gone.staffFloor, gone.staffRoom,
                                    gone.staffRank, gone.staffClass, gone.staffStress})
        EXPECT_EQ(value, "");
    // The slot stays in its place with its number, and just its contents and its mark go, so the
    // slots after it do not move up.
    EXPECT_EQ(gone.order, 1);
    EXPECT_EQ(roster.newMarks, (std::vector<int32_t>{0, 0, 3}));
    EXPECT_EQ(roster.slots[2].staffId, "2003");
    EXPECT_EQ(roster.slots[2].staffFloor, "1");
    EXPECT_EQ(roster.filledCount(), 2);
}

}  // namespace
