// Which catalogue rows may be built, and in what order the rows of a tab stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/app/tables/TableDocument.hpp"
#include "game/campus/CampusData.hpp"
#include "game/view/campus/ConstructList.hpp"

namespace game {
namespace {

// The bundle is read once, on the first call, and the tests share the table by reference. They
// must not depend on a fresh copy.
const TableDocument& jaTable() {
    static const TableDocument table = TableDocument::fromBundle("ja/constructXML.xml");
    return table;
}

std::vector<int32_t> typesOf(const std::vector<ConstructItem>& items) {
    std::vector<int32_t> types;
    for (const auto& item : items) types.push_back(item.btype);
    return types;
}

// A btype that is not listed gives types.size(), which places it behind every listed one.
std::ptrdiff_t placeOf(const std::vector<int32_t>& types, int32_t btype) {
    return std::find(types.begin(), types.end(), btype) - types.begin();
}

// CampusData is static state that outlives a test. It is reset before each test, so that entries
// left by others do not count, and after it, so that these entries do not leak into later ones.
class ConstructListRules : public ::testing::Test {
protected:
    ConstructListRules() { CampusData::reset(); }
    ~ConstructListRules() override { CampusData::reset(); }

    // Looks the row up in a freshly built list, so it sees the campus entries as they are at the
    // call. An unlisted btype is reported as a failure of its own, since the returned false would
    // otherwise pass for a row that is listed but disabled.
    bool enabled(int32_t kind, int32_t btype, int32_t level) {
        for (const auto& item : ConstructList::itemsOf(kind, jaTable(), level))
            if (item.btype == btype) return item.isEnable;
        ADD_FAILURE() << btype << " is not listed";
        return false;
    }
};

TEST_F(ConstructListRules, RowsStandByLevelThenRewardKindThenMoneyPrice) {
    const auto buildings = typesOf(ConstructList::itemsOf(ConstructList::BUILDING, jaTable(), 60));
    // This must stop the test on a mismatch, because the next check reads the first five entries
    // by iterator.
    ASSERT_EQ(buildings.size(), 40u);
    EXPECT_EQ(std::vector<int32_t>(buildings.begin(), buildings.begin() + 5),
              (std::vector<int32_t>{121, 132, 106, 116, 101}));
    // Rows of equal level are ordered by the later keys. The is_sorted check below compares levels
    // alone, so these two pairs are what pins the order within a level.
    EXPECT_LT(placeOf(buildings, 126), placeOf(buildings, 108));  // both level 26
    EXPECT_LT(placeOf(buildings, 127), placeOf(buildings, 104));  // both level 30
    const auto items = ConstructList::itemsOf(ConstructList::BUILDING, jaTable(), 60);
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.requireLevel < b.requireLevel;
    }));

    // Each tab holds its own kind only; the old houses are never offered.
    for (int32_t kind : {ConstructList::LANDMARK, ConstructList::ETC}) {
        const auto rows = ConstructList::itemsOf(kind, jaTable(), 60);
        EXPECT_EQ(rows.size(), kind == ConstructList::LANDMARK ? 20u : 30u);
        for (const auto& item : rows) {
            // Integer division takes the kind out of the btype: 214 / 100 is 2 and 301 / 100 is 3.
            EXPECT_EQ(item.btype / 100, kind);
            EXPECT_EQ(item.status, -1);
            EXPECT_TRUE(item.grade.empty());
        }
    }
}

// A building or landmark that is under construction or standing cannot be built again, while a
// demolished one can. Flower beds may repeat, so 301 stays enabled with two standing. The level
// needed is inclusive: 102 opens at exactly 14.
TEST_F(ConstructListRules, WhatThePlayerMayBuild) {
    // 101 under construction, 201 standing, 202 demolished, two flower beds standing.
    for (const CampusData::Entry& e : std::vector<CampusData::Entry>{{1, 101, 500, 1, 0, -1},
                                                                     {0, 201, 0, 2, 0, 800},
                                                                     {6, 202, 0, -1, 0, -1},
                                                                     {2, 301, 0, 2, 0, -1},
                                                                     {5, 301, 0, 2, 0, -1}})
        CampusData::append(e);
    struct Case {
        int32_t kind, btype, level;
        bool enabled;
    };
    // The rows at level 60 leave the level out of play and test the campus entries. The rows at
    // lower levels use btypes that are not on the campus, so there the level alone decides.
    for (const Case& c : std::vector<Case>{{1, 101, 60, false},
                                           {1, 106, 60, true},
                                           {2, 201, 60, false},
                                           {2, 202, 60, true},
                                           {3, 301, 60, true},
                                           {1, 102, 13, false},  // level 14 asked
                                           {1, 102, 14, true},
                                           {2, 214, 8, false},
                                           {3, 302, 8, true}})
        EXPECT_EQ(enabled(c.kind, c.btype, c.level), c.enabled)
            << c.btype << " at level " << c.level;
}

}  // namespace
}  // namespace game
