// The vehicle rules both sides apply (price, bonuses) and the garage's rules of ownership.
#include <gtest/gtest.h>

#include <vector>

#include "game/app/tables/TableDocument.hpp"
#include "game/app/tables/VehicleRules.hpp"
#include "game/vehicles/Garage.hpp"

namespace game {
namespace {

// priceOf looks at price first and turns to cube only when price is zero or negative. The row with
// 500 and 9 sells for 500 in money, while -1 falls through to cube 7. The last row has no cube
// element and holds the int32_t maximum, which must come through unchanged.
TEST(VehicleRules, APositiveMoneyPriceSellsForMoneyAnythingElseForCubes) {
    const TableDocument table(
        "<t><v><price>150000</price><cube>0</cube></v><v><price>0</price><cube>20</cube></v>"
        "<v><price>500</price><cube>9</cube></v><v><price>-1</price><cube>7</cube></v>"
        "<v><price>2147483647</price></v></t>",
        "vehicles");
    struct Case {
        bool byCube;
        int32_t amount;
    };
    const Case expected[] = {
        {false, 150000}, {true, 20}, {false, 500}, {true, 7}, {false, 2147483647}};
    for (int row = 0; row < 5; ++row) {
        const VehicleRules::Price price = VehicleRules::priceOf(table.row(row));
        EXPECT_EQ(price.byCube, expected[row].byCube) << row;
        EXPECT_EQ(price.amount, expected[row].amount) << row;
    }
}

// bonusOf splits the text at commas and takes items two and four. A missing, empty or non-numeric
// item counts as 0, and a fifth item changes nothing.
TEST(VehicleRules, BonusesAreTheSecondAndFourthItems) {
    struct Case {
        const char* ability;
        int32_t coding, business;
    };
    for (const Case& c :
         {Case{"coding,3,business,4", 3, 4}, Case{"coding,12", 12, 0}, Case{"", 0, 0},
          Case{"coding,x,business,", 0, 0}, Case{"coding,2,business,5,extra", 2, 5}}) {
        const VehicleRules::Bonus bonus = VehicleRules::bonusOf(c.ability);
        EXPECT_EQ(bonus.coding, c.coding) << c.ability;
        EXPECT_EQ(bonus.business, c.business) << c.ability;
    }
}

TEST(Garage, OneOwnedVehicleAtATimeIsInUse) {
    std::vector<int32_t> owned = {1, 0, 2, 0, 1, 0, 0, 2};
    Garage garage(owned);
    // A broken load with two in use: the lowest id counts.
    EXPECT_EQ(garage.vehicleInUse(), 2);
    // Id 1 is not owned and id 25 lies outside the list. A refused ride leaves the list as it was,
    // even with two vehicles in use.
    EXPECT_FALSE(garage.ride(1));
    EXPECT_FALSE(garage.ride(25));
    EXPECT_EQ(owned, (std::vector<int32_t>{1, 0, 2, 0, 1, 0, 0, 2}));
    // Riding id 4 puts both entries in use, 2 and 7, back to owned. The change shows in owned
    // because Garage works on the caller's list, not on a copy.
    EXPECT_TRUE(garage.ride(4));
    EXPECT_EQ(owned, (std::vector<int32_t>{1, 0, 1, 0, 2, 0, 0, 1}));
    EXPECT_TRUE(garage.ride(0));
    EXPECT_EQ(garage.vehicleInUse(), 0);
}

TEST(Garage, ABoughtVehicleIsInUseEvenPastAShortList) {
    std::vector<int32_t> owned;
    Garage garage(owned);
    EXPECT_FALSE(garage.ownsAny());
    EXPECT_EQ(garage.vehicleInUse(), -1);
    EXPECT_EQ(garage.stateOf(19), Garage::NOT_OWNED);
    garage.bought(19);
    ASSERT_EQ(owned.size(), 20u);
    EXPECT_EQ(garage.vehicleInUse(), 19);
    garage.bought(3);
    EXPECT_EQ(garage.stateOf(19), Garage::OWNED);
    EXPECT_EQ(garage.vehicleInUse(), 3);
    // Ids run from 0 to 19, so buying 20 or -1 neither grows the list nor changes it.
    garage.bought(20);
    garage.bought(-1);
    EXPECT_EQ(owned.size(), 20u);
    EXPECT_TRUE(garage.ownsAny());
}

TEST(Garage, AnEntryPastTheTableIsNoVehicleInUse) {
    std::vector<int32_t> owned(25, 0);
    owned[22] = Garage::SELECTED;
    EXPECT_EQ(Garage(owned).vehicleInUse(), -1);
}

}  // namespace
}  // namespace game
