/*
 * Holds the tables for opening and upgrading floors to their price and time rules. openingPrice
 * and openingTime are the reference: the opening rows are compared with them directly, and upgrade
 * prices are derived from the price of the floor above. The rule tests read the Japanese tables,
 * and the last test checks number ranges in both editions. Floors count from 1 but rows from 0, so
 * the index arithmetic differs between the two tables.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game {
namespace {

using testing_tables::japanese;
using testing_tables::korean;

// The price of opening each floor, 1 to 40.
constexpr std::array<int64_t, 40> openingPrice{
    0,       500,     1200,    2400,    4100,    6300,     9000,     12200,    15900,    20600,
    30600,   58600,   88000,   118000,  148000,  183000,   218000,   258000,   298000,   338000,
    388000,  468000,  568000,  768000,  968000,  1268000,  1528000,  1782000,  2288000,  2662000,
    3408000, 3982000, 5128000, 5952000, 7598000, 10968000, 15238000, 20408000, 26478000, 33448000,
};

// Gives the opening time by rule: nothing for floor 1, then 3600 plus 1800 a floor up to floor 20,
// then steps that start at 2400 and grow by 600 after each five floors. Floor 25 takes 36000 + 5 *
// 2400 = 48000.
int32_t openingTime(int floor) {
    if (floor == 1) return 0;
    if (floor <= 20) return 3600 + 1800 * (floor - 2);
    // The linear rule reaches this value at floor 20, 3600 + 1800 * 18, so the sum carries on
    // without a jump.
    int32_t time = 36000;
    for (int f = 21; f <= floor; ++f) time += 2400 + 600 * ((f - 21) / 5);
    return time;
}

TEST(OpenOfficeTable, EveryRowFollowsTheTowerRules) {
    const TableDocument& table = japanese().openOfficeXML();
    ASSERT_EQ(table.rowCount(), 40);
    for (int position = 0; position < 40; ++position) {
        int floor = position + 1;
        TableRow row = table.row(position);
        SCOPED_TRACE(floor);
        EXPECT_EQ(row.int32Value("floor"), floor);
        EXPECT_EQ(row.int64Value("requireMoney"), openingPrice[position]);
        EXPECT_EQ(row.int32Value("requireTime"), openingTime(floor));
        // Floor 1 needs no cubes and floor 35 needs 34, where the demand stays up to floor 40.
        EXPECT_EQ(row.int32Value("requireCube"), std::min(position, 34));
        // On these floors the price step itself grows by 500: 700, 1200, 1700 and so on. Floor 4
        // costs 500 + 1400 + 500 = 2400. Floor 10 already leaves the formula, 20600 against 20100.
        if (floor >= 2 && floor <= 9) {
            EXPECT_EQ(openingPrice[position],
                      500 + 700 * (floor - 2) + 250 * (floor - 2) * (floor - 3));
        }
        if (floor >= 2) {
            EXPECT_GT(openingPrice[position], openingPrice[position - 1]);
        }
    }
    EXPECT_EQ(openingTime(25), 48000);
    EXPECT_EQ(openingTime(40), 102000);
}

TEST(OpenOfficeTable, NextFloorIsTheRowAtTheOpenCount) {
    const TableDocument& table = japanese().openOfficeXML();
    struct Offer {
        int openFloors;
        int64_t money;
        int32_t seconds;
    };
    for (Offer offer :
         {Offer{1, 500, 3600}, Offer{24, 968000, 48000}, Offer{39, 33448000, 102000}}) {
        // Row n holds floor n + 1, so the count of open floors is already the index of the next
        // one: with 24 open, row 24 offers floor 25.
        TableRow row = table.row(offer.openFloors);
        EXPECT_EQ(row.int32Value("floor"), offer.openFloors + 1);
        EXPECT_EQ(row.int64Value("requireMoney"), offer.money);
        EXPECT_EQ(row.int32Value("requireTime"), offer.seconds);
    }
}

TEST(UpgradeOfficeTable, TwoUpgradesForTheLobbyAndEveryFloor) {
    const TableDocument& table = japanese().upgradeOfficeXML();
    // Row 0 is the lobby, so here the row index equals the floor, unlike in the opening table.
    ASSERT_EQ(table.rowCount(), 41);
    const std::array<int32_t, 11> firstTimes{300,  900,  1800,  2700,  3600, 5400,
                                             7200, 9600, 12000, 15000, 18000};
    const std::array<int32_t, 10> secondTimes{600,   1800,  3600,  5400,  7200,
                                              10800, 14400, 18000, 21600, 27000};
    for (int floor = 1; floor <= 40; ++floor) {
        TableRow office = table.row(floor);
        SCOPED_TRACE(floor);
        ASSERT_EQ(office.rowCount(), 2);
        TableRow first = office.row(0), second = office.row(1);
        EXPECT_EQ(first.int32Value("floor"), floor);
        EXPECT_EQ(second.int32Value("floor"), floor);
        // openingPrice[floor] is the price of floor + 1, which floor 40 does not have. Both sides
        // are multiplied by 10 to stay in whole numbers: floor 1 asks 350 and 650, from the 500 of
        // floor 2.
        if (floor < 40) {
            // The next floor's price, shared 7 : 13.
            EXPECT_EQ(first.int64Value("requireMoney") * 10, openingPrice[floor] * 7);
            EXPECT_EQ(second.int64Value("requireMoney") * 10, openingPrice[floor] * 13);
        }
        // The listed times end at floor 11 for the first upgrade and at floor 10 for the second;
        // above that they rise evenly. Floor 25 takes 18000 + 3600 * 14 = 68400 for its first.
        int32_t firstTime = floor <= 11 ? firstTimes[floor - 1] : 18000 + 3600 * (floor - 11);
        int32_t secondTime = floor <= 10 ? secondTimes[floor - 1] : 27000 + 5400 * (floor - 10);
        EXPECT_EQ(first.int32Value("requireTime"), firstTime);
        EXPECT_EQ(second.int32Value("requireTime"), secondTime);
        // The doubling ends at floor 7: floor 8 has 9600 and 18000.
        if (floor <= 7) {
            EXPECT_EQ(secondTime, 2 * firstTime);
        }
    }
}

TEST(UpgradeOfficeTable, StatedUpgrades) {
    const TableDocument& table = japanese().upgradeOfficeXML();
    struct Upgrade {
        int floor;
        int done;
        int64_t money;
        int32_t seconds;
    };
    // The lobby and the prices of floor 40 have no next floor to derive them from, so they are
    // checked only here.
    const Upgrade upgrades[] = {
        {0, 0, 5000, 3000},       {0, 1, 15000, 9600},       {1, 0, 350, 300},
        {1, 1, 650, 600},         {3, 1, 3120, 3600},        {25, 0, 887600, 68400},
        {25, 1, 1648400, 108000}, {40, 0, 28922600, 122400}, {40, 1, 53713400, 189000},
    };
    for (const Upgrade& u : upgrades) {
        // The inner index is the number of upgrades already done, so 0 picks the first upgrade and
        // 1 the second.
        TableRow row = table.row(u.floor).row(u.done);
        SCOPED_TRACE(testing::Message() << "floor " << u.floor << " upgrade " << u.done);
        EXPECT_EQ(row.int32Value("floor"), u.floor);
        EXPECT_EQ(row.int64Value("requireMoney"), u.money);
        EXPECT_EQ(row.int32Value("requireTime"), u.seconds);
    }
}

TEST(FloorTables, EveryValueIsAPositive32BitNumberInBothEditions) {
    for (const IXmlData* tables :
         {static_cast<const IXmlData*>(&japanese()), static_cast<const IXmlData*>(&korean())}) {
        for (TableRow row : tables->openOfficeXML().rows())
            for (const char* column : {"floor", "requireMoney", "requireTime", "requireCube"}) {
                // Zero is allowed here because floor 1 opens for no money, time or cubes; upgrade
                // costs and times must be above zero.
                EXPECT_GE(row.int64Value(column), 0);
                // A number too large for 32 bits cannot equal any int32_t, so agreement of the two
                // reads proves that it fits.
                EXPECT_EQ(row.int64Value(column), row.int32Value(column));
            }
        for (TableRow office : tables->upgradeOfficeXML().rows())
            for (TableRow upgrade : office.rows())
                for (const char* column : {"requireMoney", "requireTime"}) {
                    EXPECT_GT(upgrade.int64Value(column), 0);
                    EXPECT_EQ(upgrade.int64Value(column), upgrade.int32Value(column));
                }
    }
}

}  // namespace
}  // namespace game
