/*
 * Checks that the Korean floor, bank and vehicle tables have the rows needed for a tower of 40
 * floors, and that their texts are in Hangul. Row counts are mostly lower limits, so the tables
 * may grow; only the upgrade table has a fixed size, 41 offices with two upgrades each.
 */
#include <gtest/gtest.h>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game {
namespace {

using testing_tables::hasHangul;
using testing_tables::korean;

// What the readers of the Korean edition's floor, bank and vehicle tables rely on.
TEST(KoreanTables, HoldEveryRowTheTallTowerReads) {
    const XmlData_KO& ko = korean();
    EXPECT_GE(ko.openOfficeXML().rowCount(), 40);
    for (int position = 1; position < 40; ++position)
        EXPECT_EQ(ko.openOfficeXML().row(position).int32Value("floor"), position + 1);

    ASSERT_EQ(ko.upgradeOfficeXML().rowCount(), 41);
    for (TableRow office : ko.upgradeOfficeXML().rows()) EXPECT_EQ(office.rowCount(), 2);

    EXPECT_GE(ko.loanXML().rowCount(), 100);
    EXPECT_GE(ko.depositXML().rowCount(), 100);
    EXPECT_GE(ko.investXML().rowCount(), 40);
    EXPECT_GE(ko.vehicleXML().rowCount(), 20);
    // The drive roll takes rows 1 to N - 4 and the last four.
    EXPECT_GE(ko.vehicleDialogXML().rowCount(), 5);
}

TEST(KoreanTables, TextsAreKorean) {
    const XmlData_KO& ko = korean();
    for (const TableDocument* table : {&ko.loanXML(), &ko.depositXML(), &ko.investXML()})
        for (TableRow row : table->rows())
            EXPECT_TRUE(hasHangul(row.value("title"))) << table->name() << row.value("title");
    for (TableRow row : ko.vehicleXML().rows())
        EXPECT_TRUE(hasHangul(row.value("name"))) << row.value("name");
    for (TableRow line : ko.vehicleDialogXML().rows()) {
        EXPECT_TRUE(hasHangul(line.text())) << line.text();
        // A vehicle dialog text must stay on one line.
        EXPECT_EQ(line.text().find('\n'), std::string_view::npos) << line.text();
    }
}

}  // namespace
}  // namespace game
