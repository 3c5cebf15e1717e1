/*
 * Checks how a floor and a slot, both counted from 1, pick one row of the Korean edition's project
 * table. Each case either names the table row whose fields must be copied, or -1 for a place that
 * has none, where the result must be an empty row. The expected values are read from the same
 * table, so new project figures do not break the test, but a change in the rows per floor does.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "game/app/tables/XmlData_KO.hpp"
#include "game/state/ProjectRow.hpp"

namespace {

using game::ProjectRow;

struct RowCase {
    int32_t floor, slot;
    // The table's row it reads, or -1 for the empty row.
    int32_t tableRow;
};

// A floor's slot reads its own row of the table, every field of it; a slot off the floor, a
// floor under the first or past the table, or no tables at all give the empty row.
TEST(ProjectRow, ASlotReadsItsOwnRowAndNothingElse) {
    const game::XmlData_KO tables;
    const auto rows = tables.projectXML().rows();
    const auto count = std::distance(rows.begin(), rows.end());
    // Whole floors take three rows each, and the division drops any remainder. Adding 2 rather
    // than 1 keeps the floor past the table even if the last floor had only one or two rows.
    const int32_t pastTable = static_cast<int32_t>(count / 3) + 2;
    // The row is (floor - 1) * 3 + (slot - 1), so floor 3, slot 2 reads 2 * 3 + 1 = 7. Slot 4 of
    // floor 1 would work out as row 3, which belongs to floor 2, so the slot needs a check of its
    // own besides the table's bounds.
    for (const RowCase c : {RowCase{1, 1, 0},
                            {1, 3, 2},
                            {2, 1, 3},
                            {3, 2, 7},
                            {1, 0, -1},
                            {1, 4, -1},
                            {0, 1, -1},
                            {-1, 3, -1},
                            {pastTable, 1, -1}}) {
        const ProjectRow row = ProjectRow::of(&tables, c.floor, c.slot);
        const std::string at = std::to_string(c.floor) + "/" + std::to_string(c.slot);
        if (c.tableRow < 0) {
            EXPECT_TRUE(row.title.empty() && row.discription.empty()) << at;
            EXPECT_EQ(row.requireMoney + row.requireTime + row.rewardMoney + row.rewardFame +
                          row.rewardCube + row.cubeRandom + row.userExp + row.staffExp +
                          row.staffStress,
                      0)
                << at;
            // An empty row has no table row to compare with, and -1 must not reach the lookup
            // below.
            continue;
        }
        const game::TableRow source = tables.projectXML().row(c.tableRow);
        EXPECT_EQ(row.title, std::string(source.value("title"))) << at;
        EXPECT_EQ(row.discription, std::string(source.value("discription"))) << at;
        // Two empty titles would also compare equal, so this proves that the row was really found.
        EXPECT_FALSE(row.title.empty()) << at;
        for (const auto& [field, value] : {std::pair{"requireMoney", row.requireMoney},
                                           {"requireTime", row.requireTime},
                                           {"rewardMoney", row.rewardMoney},
                                           {"rewardFame", row.rewardFame},
                                           {"rewardCube", row.rewardCube},
                                           {"cubeRandom", row.cubeRandom},
                                           {"userExp", row.userExp},
                                           {"staffExp", row.staffExp},
                                           {"staffStress", row.staffStress}})
            EXPECT_EQ(value, source.int32Value(field)) << at << " " << field;
    }
    EXPECT_EQ(ProjectRow::of(nullptr, 1, 1).requireTime, 0);
    // The same floor and slot with tables gives a time above 0, so the 0 above comes from the
    // missing tables.
    EXPECT_GT(ProjectRow::of(&tables, 1, 1).requireTime, 0);
}

}  // namespace
