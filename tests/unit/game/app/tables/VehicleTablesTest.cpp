/*
 * Checks the vehicle tables of both editions and the Japanese lines shown on drives. The Japanese
 * garage is compared value by value with a list kept here, while the rules that tie price, cubes,
 * abilities and fuel together are checked on both editions. abilityItem() takes single numbers out
 * of the comma-separated ability text for those rules. The order of the rows matters, since a
 * vehicle's position sets the sum of its abilities and the place of its price.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/app/tables/TableValue.hpp"

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game {
namespace {

using testing_tables::characters;
using testing_tables::japanese;
using testing_tables::korean;

// A vehicle is sold for money or for cubes, and the other price is 0. The coding and business
// values are joined into one text for the comparison, such as "coding,1,business,0".
struct Vehicle {
    const char* name;
    int32_t price;
    int32_t cube;
    int32_t coding;
    int32_t business;
    int32_t gasPrice;
};

const Vehicle japaneseVehicles[20] = {
    {"中古自転車", 10000, 0, 1, 0, 0},
    {"普通の自転車", 50000, 0, 0, 2, 0},
    {"普通の原チャリ", 150000, 0, 3, 0, 150},
    {"普通のオートバイ", 300000, 0, 0, 4, 300},
    {"ロマンがあるオートバイ", 500000, 0, 2, 3, 500},
    {"高いオートバイ", 0, 20, 3, 3, 500},
    {"軽自動車", 1000000, 0, 2, 5, 1000},
    {"トラック", 2500000, 0, 3, 5, 2500},
    {"可愛いピンクの自動車", 3800000, 0, 5, 4, 3800},
    {"可愛い白い自動車", 5200000, 0, 7, 3, 5200},
    {"黄色い箱バン", 8000000, 0, 6, 5, 8000},
    {"改造された箱バン", 0, 60, 6, 6, 8000},
    {"爽やかな自動車", 10000000, 0, 10, 3, 10000},
    {"国民的自動車", 12000000, 0, 7, 7, 12000},
    {"よく売れる自動車", 0, 110, 8, 7, 12000},
    {"赤いオープンカー", 50000000, 0, 12, 4, 50000},
    {"目立つ自動車", 120000000, 0, 2, 15, 120000},
    {"速い自動車", 0, 160, 2, 16, 120000},
    {"高級なセダン", 250000000, 0, 9, 10, 250000},
    {"社長用リムジン", 0, 270, 10, 10, 250000},
};

TEST(VehicleTable, JapaneseRowsAreTheGarage) {
    const TableDocument& table = japanese().vehicleXML();
    ASSERT_EQ(table.rowCount(), 20);
    for (int index = 0; index < 20; ++index) {
        const Vehicle& v = japaneseVehicles[index];
        TableRow row = table.row(index);
        SCOPED_TRACE(index);
        EXPECT_EQ(row.int32Value("id"), index);
        EXPECT_EQ(row.value("name"), v.name);
        EXPECT_EQ(row.int32Value("price"), v.price);
        EXPECT_EQ(row.int32Value("cube"), v.cube);
        EXPECT_EQ(row.value("ability"),
                  "coding," + std::to_string(v.coding) + ",business," + std::to_string(v.business));
        EXPECT_EQ(row.int32Value("gasPrice"), v.gasPrice);
        // The bounds are on characters, not bytes, since a Japanese character takes several bytes
        // in UTF-8.
        EXPECT_GE(characters(v.name), 4u);
        EXPECT_LE(characters(v.name), 11u);
    }
}

// The item after the n-th "," of a vehicle's ability.
int32_t abilityItem(TableRow row, int item) {
    std::string_view ability = row.value("ability");
    // Each pass cuts up to and including the next comma: "coding,3,business,4" becomes
    // "3,business,4" after one pass and "4" after three. The last item has no comma behind it, so
    // the substr() below takes all that is left.
    for (int i = 0; i < item; ++i) ability.remove_prefix(ability.find(',') + 1);
    return tableInt32(ability.substr(0, ability.find(',')));
}

TEST(VehicleTable, BothEditionsKeepTheVehicleRules) {
    // The casts give both list elements the one pointer type that the loop needs.
    for (const IXmlData* tables :
         {static_cast<const IXmlData*>(&japanese()), static_cast<const IXmlData*>(&korean())}) {
        const TableDocument& table = tables->vehicleXML();
        ASSERT_EQ(table.rowCount(), 20);
        int32_t lastMoneyPrice = 0;
        for (int index = 0; index < 20; ++index) {
            TableRow row = table.row(index);
            SCOPED_TRACE(table.name() + " " + std::to_string(index));
            int32_t price = row.int32Value("price"), cube = row.int32Value("cube");
            // Exactly one of the two prices must be above 0.
            EXPECT_NE(price > 0, cube > 0);
            EXPECT_EQ(cube > 0,
                      index == 5 || index == 11 || index == 14 || index == 17 || index == 19);
            EXPECT_TRUE(row.value("ability").starts_with("coding,"));
            EXPECT_NE(row.value("ability").find(",business,"), std::string_view::npos);
            // Items 1 and 3 are the two numbers. Their sum grows by one per row: 1 + 0 at position
            // 0, 10 + 10 at position 19.
            EXPECT_EQ(abilityItem(row, 1) + abilityItem(row, 3), index + 1);
            int32_t gas = row.int32Value("gasPrice");
            if (price > 0) {
                // Money prices must rise down the table, with the cube vehicles left out: position
                // 6 at 1000000 is compared with position 4 at 500000.
                EXPECT_GT(price, lastMoneyPrice);
                // Fuel costs a thousandth of the price, 150 for 150000. The first two rows use
                // none, although 10000 / 1000 would be 10.
                EXPECT_EQ(gas, index < 2 ? 0 : price / 1000);
                lastMoneyPrice = price;
            } else {
                // A vehicle bought with cubes has no money price to divide, so it burns what the
                // row above does: 500 at position 5, as at position 4. Position 0 has a money
                // price, so index - 1 stays in the table.
                EXPECT_EQ(gas, table.row(index - 1).int32Value("gasPrice"));
            }
        }
    }
}

TEST(DriveLinesTable, JapaneseLinesAreOneShortLineEach) {
    const TableDocument& lines = japanese().vehicleDialogXML();
    ASSERT_EQ(lines.rowCount(), 34);
    for (TableRow line : lines.rows()) {
        EXPECT_GE(characters(line.text()), 9u) << line.text();
        EXPECT_LE(characters(line.text()), 35u) << line.text();
        // Reading a row trims only its ends, so a line feed inside the text would reach the
        // player.
        EXPECT_EQ(line.text().find('\n'), std::string_view::npos) << line.text();
    }
    // The best drive of the limousine pays 20 times its fuel and shows the last line.
    EXPECT_EQ(20 * japanese().vehicleXML().row(19).int32Value("gasPrice"), 5000000);
    EXPECT_FALSE(lines.row(33).text().empty());
    EXPECT_FALSE(lines.row(34).exists());
}

}  // namespace
}  // namespace game
