// Prices, durations and rewards of the campus, which the catalogue, the popup and the server
// all compute from these rules.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/app/tables/CampusBuilding.hpp"
#include "game/app/tables/CampusRules.hpp"
#include "game/app/tables/TableDocument.hpp"

namespace game {
namespace {

using Kind = CampusRules::PriceKind;
using Reward = CampusRules::RewardKind;

// Each bundle is parsed once, on the first call, and both are loaded whichever is asked for. Any
// name but "ja" gives the Korean table.
const TableDocument& table(const std::string& edition) {
    static const TableDocument ja = TableDocument::fromBundle("ja/constructXML.xml");
    static const TableDocument ko = TableDocument::fromBundle("ko/constructXML.xml");
    return edition == "ja" ? ja : ko;
}

// Looks only in the Japanese table and unwraps the result without testing it, so the btype must
// exist there.
CampusBuilding row(int32_t btype) {
    return CampusBuilding::find(table("ja"), btype).value();
}

TEST(CampusRules, MoneyPriceSwingsWithTheClockAndIsCutNotRounded) {
    struct Case {
        double price;
        int64_t stamp;
        int32_t expected;
    };
    // The expected values fit price * (1 + 0.2 * cos(stamp / 10000)). Stamp 0 gives 1.2 times the
    // price and 31416, close to pi, gives 0.8 times. At 15708 the cosine is a hair below zero, so
    // 52000 becomes 51999.96 and is cut to 51999; rounding would give 52000. Stamp 62832 falls
    // just short of a full turn and loses one in the same way.
    for (const Case& c : std::vector<Case>{{52000, 0, 62400},
                                           {52000, 31416, 41600},
                                           {52000, 15708, 51999},
                                           {52000, 62832, 62399},
                                           {1372600000, 0, 1647120000},
                                           {990, 31416, 792}})
        EXPECT_EQ(CampusRules::changeConstructPrice(c.price, c.stamp), c.expected)
            << c.price << " at " << c.stamp;
}

TEST(CampusRules, ConstructionPriceVariesOnlyForMoney) {
    struct Case {
        int32_t btype;
        int64_t stamp;
        Kind kind;
        int64_t amount;
    };
    // The stamp moves the price of 101 from 62400 to 41600, while 116 stays at 51 cubes at both
    // ends of the swing. The other cube rows are taken at further stamps to show the same fixed
    // price.
    for (const Case& c : std::vector<Case>{{101, 0, Kind::Money, 62400},
                                           {101, 31416, Kind::Money, 41600},
                                           {116, 0, Kind::Cube, 51},
                                           {116, 31416, Kind::Cube, 51},
                                           {213, 15708, Kind::Cube, 51},
                                           {321, 62832, Kind::Cube, 9}}) {
        const auto price = CampusRules::constructPrice(row(c.btype), c.stamp);
        EXPECT_EQ(price.kind, c.kind) << c.btype;
        EXPECT_EQ(price.amount, c.amount) << c.btype << " at " << c.stamp;
    }
}

TEST(CampusRules, PriceAndRewardTexts) {
    // The word in front is dropped and the rest must read as one number. A list of three amounts
    // and an empty text therefore give NaN, which needs isnan because NaN compares unequal even to
    // itself.
    EXPECT_EQ(CampusRules::getPriceNumberType("money52000"), 52000);
    EXPECT_EQ(CampusRules::getPriceNumberType("cube51"), 51);
    EXPECT_EQ(CampusRules::getPriceNumberType("0"), 0);
    EXPECT_TRUE(std::isnan(CampusRules::getPriceNumberType("money230,money520,money10200")));
    EXPECT_TRUE(std::isnan(CampusRules::getPriceNumberType("")));
    EXPECT_EQ(CampusRules::priceKind("fame10"), Kind::Fame);
    EXPECT_EQ(CampusRules::priceKind("cube51"), Kind::Cube);
    EXPECT_EQ(CampusRules::priceKind("money52000"), Kind::Money);
    EXPECT_EQ(CampusRules::rewardKind("fame18"), Reward::Fame);
    EXPECT_EQ(CampusRules::rewardKind("exp20"), Reward::Exp);
    // A bare "0" names no kind and counts as money, as does a list of three money amounts.
    EXPECT_EQ(CampusRules::rewardKind("0"), Reward::Money);
    EXPECT_EQ(CampusRules::rewardKind("money230,money520,money10200"), Reward::Money);
}

TEST(CampusRules, UpgradePricesByGrade) {
    struct Case {
        int32_t btype;
        int32_t grade;
        std::optional<int64_t> price;
    };
    // From grades 0 to 3 the price is 10, 30, 50 and 100 percent of the base: 52000 gives 5200,
    // 15600, 26000 and 52000. Grade 4 is the last, so it has no price, and neither do the landmark
    // 201 and the decoration 301.
    for (const Case& c : std::vector<Case>{{101, 0, 5200},
                                           {101, 1, 15600},
                                           {101, 2, 26000},
                                           {101, 3, 52000},
                                           {101, 4, std::nullopt},
                                           // A cube-priced building upgrades for money, from
                                           // its r_price.
                                           {116, 0, 5200},
                                           {115, 2, 686300000},
                                           {115, 3, 1372600000},
                                           {201, 0, std::nullopt},
                                           {301, 0, std::nullopt}})
        EXPECT_EQ(CampusRules::upgradePrice(row(c.btype), c.grade), c.price)
            << c.btype << " from grade " << c.grade;
}

TEST(CampusRules, EveryUpgradeOfBothTablesIsAWholeShareOfItsBase) {
    // Indexed by the grade reached, so an upgrade from grade g uses percent[g + 1]; entry 0 stands
    // for a building not yet upgraded.
    constexpr std::array<int64_t, 5> percent{0, 10, 30, 50, 100};
    for (const std::string edition : {"ja", "ko"})
        for (const TableRow& r : table(edition).rows()) {
            const CampusBuilding b = CampusBuilding::fromRow(r);
            if (CampusRules::kindOf(b.btype) != CampusRules::BUILDING) continue;
            // The base has to be an amount of money. A cube price can't serve, so such rows supply
            // their r_price instead.
            const int64_t base = static_cast<int64_t>(CampusRules::getPriceNumberType(
                b.price.starts_with("money") ? b.price : b.r_price));
            int64_t total = 0;
            for (int32_t g = 0; g < CampusRules::MAX_GRADE; ++g) {
                const int64_t price = CampusRules::upgradePrice(b, g).value();
                // Multiplying by 100 instead of dividing makes the check exact: a price that had
                // lost a fraction to rounding would fail here.
                EXPECT_EQ(price * 100, base * percent[g + 1]) << edition << " " << b.btype;
                total += price;
            }
            // The four shares add up to 190 percent, hence 19 tenths of the base. For 52000 that
            // is 98800 in all.
            EXPECT_EQ(total * 10, base * 19) << b.btype;
        }
}

TEST(CampusRules, DemolitionPrices) {
    struct Case {
        int32_t btype;
        int64_t price;
    };
    // The price is 5 percent of the money value: 52000 gives 2600 for 400, 401 and 101, 1152000
    // gives 57600 and 5552000 gives 277600. Cube-priced buildings count by r_price, as they do for
    // upgrades.
    for (const Case& c : std::vector<Case>{{400, 2600},
                                           {401, 2600},
                                           {402, 57600},
                                           {403, 57600},
                                           {404, 277600},
                                           {101, 2600},
                                           {116, 2600},  // from its r_price
                                           {213, 2600},
                                           {305, 0},
                                           {321, 0}})  // a decoration costs nothing to pull down
        EXPECT_EQ(CampusRules::demolitionPrice(row(c.btype)), c.price) << c.btype;
}

TEST(CampusRules, DurationsGrowWithTheGradeOfGeneralBuildingsOnly) {
    struct Case {
        int32_t btype;
        int32_t grade;
        int32_t seconds;
    };
    // The 3600 seconds of 101 grow by 10, 30, 50 and 100 percent, the same steps as the upgrade
    // prices: 3600 * 1.3 is 4680. Decorations stand at once, with a duration of 0.
    for (const Case& c : std::vector<Case>{{101, 0, 3600},
                                           {101, 1, 3960},
                                           {101, 2, 4680},
                                           {101, 3, 5400},
                                           {101, 4, 7200},
                                           {201, 0, 3600},
                                           {301, 0, 0}})
        EXPECT_EQ(CampusRules::constructionDuration(row(c.btype), c.grade), c.seconds)
            << c.btype << " at grade " << c.grade;
    // Arguments are the duration, the start and the current time. Work begun at 1000 ends at 4960,
    // so one second is left at 4959 and none at 4960.
    EXPECT_EQ(CampusRules::remainingTime(3960, 1000, 4959), 1);
    EXPECT_EQ(CampusRules::remainingTime(3960, 1000, 4960), 0);
}

TEST(CampusRules, RewardOfOnePeriod) {
    const std::string three = "money230,money520,money10200";
    struct Case {
        std::string reward;
        int32_t grade;
        int32_t roll;
        int32_t amount;
    };
    // The grade's bonus is added and the result cut: 18 * 1.3 is 23.4, so 23. With three amounts
    // the roll picks one first: 0 to 9 the last, 10 to 39 the middle, 40 to 99 the first. The
    // cases sit on both sides of each border, and grade 4 doubles whichever was picked.
    for (const Case& c : std::vector<Case>{{"fame18", 2, 0, 23},
                                           {"fame18", 0, 50, 18},
                                           {"exp20", 4, 0, 40},
                                           {"money600", 1, 99, 660},
                                           {"0", 3, 0, 0},
                                           {three, 0, 0, 10200},
                                           {three, 0, 9, 10200},
                                           {three, 0, 10, 520},
                                           {three, 0, 39, 520},
                                           {three, 0, 40, 230},
                                           {three, 0, 99, 230},
                                           {three, 4, 5, 20400},
                                           {three, 4, 20, 1040},
                                           {three, 4, 70, 460}})
        EXPECT_EQ(CampusRules::periodReward(c.reward, c.grade, c.roll), c.amount)
            << c.reward << " grade " << c.grade << " roll " << c.roll;

    // The span runs from the smallest to the largest amount with the bonus of the grade applied:
    // at grade 1, 230 becomes 253 and 10200 becomes 11220.
    const auto span = CampusRules::rewardSpan(three, 1);
    EXPECT_EQ(span.kind, Reward::Money);
    EXPECT_EQ(span.low, 253);
    EXPECT_EQ(span.high, 11220);
    // A draw is scaled to 0 to 99 and cut, so 0.0999 is still 9. Rounding up would move it out of
    // the band that pays the last amount.
    EXPECT_EQ(CampusRules::rollOf(0.0999), 9);
    EXPECT_EQ(CampusRules::rollOf(0.1), 10);
    EXPECT_EQ(CampusRules::rollOf(0.9999), 99);
    const std::vector<int32_t> bonus{0, 10, 30, 50, 100};
    for (int32_t g = 0; g <= CampusRules::MAX_GRADE; ++g)
        EXPECT_EQ(CampusRules::rewardBonusPercent(g), bonus[g]);
}

TEST(CampusRules, PlotsTakeTheirKindsAndNewCampusesHaveFiveOldHouses) {
    EXPECT_TRUE(CampusRules::takesKind(0, CampusRules::LANDMARK));
    EXPECT_FALSE(CampusRules::takesKind(0, CampusRules::BUILDING));
    EXPECT_TRUE(CampusRules::takesKind(1, CampusRules::ETC));
    EXPECT_FALSE(CampusRules::takesKind(30, CampusRules::ETC));
    // Plot 3 refuses an old house as something to build, although a new campus already has house
    // 400 standing there, as checked below.
    EXPECT_FALSE(CampusRules::takesKind(3, CampusRules::OLD_HOUSE));
    // Each comparison adds 1 when a plot takes exactly one of the two kinds. Reaching PLOT_COUNT
    // therefore proves that no plot takes both and none takes neither.
    int takers = 0;
    for (int32_t plot = 0; plot < CampusRules::PLOT_COUNT; ++plot)
        takers += CampusRules::takesKind(plot, CampusRules::LANDMARK) !=
                  CampusRules::takesKind(plot, CampusRules::BUILDING);
    EXPECT_EQ(takers, CampusRules::PLOT_COUNT);
    EXPECT_EQ(CampusRules::oldHouseOf(3), 400);
    EXPECT_EQ(CampusRules::oldHouseOf(27), 404);
    EXPECT_EQ(CampusRules::oldHouseOf(5), std::nullopt);
}

}  // namespace
}  // namespace game
