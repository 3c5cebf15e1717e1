#include <gtest/gtest.h>

#include <string>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game::testing_tables {
namespace {

// What the readers need of the Korean edition's tables, whose tower has 40 floors.
TEST(KoreanTables, HoldEverythingTheTallTowerReads) {
    const IXmlData& ko = korean();
    EXPECT_GE(ko.projectXML().rowCount(), 40 * 3);

    for (int id : {1001, 2001, 3001, 4001, 5001, 1002, 3098, 4094, 4095, 5098})
        EXPECT_TRUE(ko.staffXML().findFirst("id", std::to_string(id)).exists()) << id;

    // A chain may run up to its rule positions and no further: a row beyond them never ends.
    struct Chain {
        const TableDocument& table;
        int rulePositions;
    };
    for (const Chain& c : {Chain{ko.floorQuestXML(), 91}, Chain{ko.projectQuestXML(), 90},
                           Chain{ko.staffQuestXML(), 72}, Chain{ko.stockQuestXML(), 54},
                           Chain{ko.otherQuestXML(), 75}}) {
        EXPECT_GT(c.table.rowCount(), 0) << c.table.name();
        EXPECT_LE(c.table.rowCount(), c.rulePositions) << c.table.name();
    }
    for (TableRow row : ko.floorQuestXML().rows()) EXPECT_EQ(row.int32Value("count"), 1);

    for (int id : {1001, 1002, 1003, 1004, 1005})
        EXPECT_TRUE(ko.dialogXML().findFirst("id", int64_t{id}).exists()) << id;
    for (int level = 2; level <= 42; ++level)
        EXPECT_TRUE(ko.storyXML().findFirst("id", int64_t{2000 + level}).exists()) << level;

    for (int btype : {101, 140, 201, 220, 301, 330, 400, 401, 402, 403, 404})
        EXPECT_TRUE(ko.constructXML().findFirst("btype", int64_t{btype}).exists()) << btype;
    EXPECT_GE(ko.helpXML().rowCount(), 1);
}

}  // namespace
}  // namespace game::testing_tables
