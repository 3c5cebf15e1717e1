// The market's rules that need no screen: when the market tab loads again, the commission by
// the device's day and hour, the columns of an answer and the holdings tab's groups.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "game/app/tables/StockCommission.hpp"
#include "game/market/OwnStockGroups.hpp"
#include "game/market/ShareMarket.hpp"
#include "game/market/StockColumns.hpp"

namespace {

using game::ShareMarket;
using game::StockColumns;

// The base of the reload and step times below, which are written as seconds after it.
constexpr int64_t T = 1'800'000'000;

// One id with every other column empty is enough for the cache to count as filled.
StockColumns oneRow() {
    StockColumns c;
    c.uid = {"a"};
    return c;
}

// A period is 180 seconds. The step moves by the whole periods gone since the last one: at T + 545
// three are over, so it goes to T + 540 and not to the time of the load. At T + 164 the cache is
// already reloaded, yet no full period has passed and the step stays at T.
TEST(ShareMarketReload, TheCacheServesUntilItsStepIsOverAndTheStepMovesOnlyByWholePeriods) {
    struct Case {
        int64_t at;
        bool reloads;
        int64_t changeTimeAfter;
    };
    // refreshTimeOnServer 20: 163 + 20 - 4 = 179 still uses the cache.
    for (const Case c : {Case{T + 163, false, T}, Case{T + 164, true, T},
                         Case{T + 200, true, T + 180}, Case{T + 545, true, T + 540}}) {
        // A new market for each case, since startReload moves the step the next case would start
        // from.
        ShareMarket market;
        market.setStockChangeTime(T);
        market.keep(false, oneRow());
        // Asked before startReload, which may move the step this answer depends on.
        EXPECT_EQ(market.needsReload(false, c.at, 20, false), c.reloads) << c.at - T;
        if (c.reloads) market.startReload(false, c.at);
        EXPECT_EQ(market.stockChangeTime(false), c.changeTimeAfter) << c.at - T;
        // The last argument is the player's refresh; it wins even at T + 163, where the cache
        // would still serve.
        EXPECT_TRUE(market.needsReload(false, c.at, 20, true)) << "a refresh always reloads";
    }
}

TEST(ShareMarketReload, AnEmptyCacheAlwaysLoadsAndKeepsTheLoadsStepAndEachModeHasItsOwn) {
    ShareMarket market;
    market.setStockChangeTime(T);
    // One second after the step nothing is due by time; the missing rows alone cause the load.
    EXPECT_TRUE(market.needsReload(false, T + 1, 0, false));
    // 400 seconds hold two whole periods, so with rows in the cache the step would go to T + 360.
    // With none it stays where setStockChangeTime put it.
    market.startReload(false, T + 400);
    EXPECT_EQ(market.stockChangeTime(false), T) << "the first load leaves the load's step";

    StockColumns normal = oneRow();
    normal.name = {"normal row"};
    market.keep(false, normal);
    EXPECT_FALSE(market.needsReload(false, T + 10, 0, false));
    // Same time and step as the line before, but only the normal mode has been given rows.
    EXPECT_TRUE(market.needsReload(true, T + 10, 0, false))
        << "the event market never draws the normal market's rows";
    EXPECT_FALSE(market.hasRows(true));

    // Clearing empties the cache, so the same question that was answered with no at T + 10 is now
    // answered with yes.
    market.clear();
    EXPECT_FALSE(market.hasRows(false));
    EXPECT_TRUE(market.needsReload(false, T + 10, 0, false));
}

// The rate depends on the device's local time, so each test runs in a set zone and the process
// gets its former one back afterwards.
class Commission : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string before setenv, which may make the pointer from getenv invalid.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", "Asia/Seoul", 1);
        // The C library takes up a changed TZ for certain only after tzset.
        tzset();
    }
    // Without this, later tests in the same process would run in Seoul's or New York's time.
    void TearDown() override {
        if (saved_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", saved_.c_str(), 1);
        tzset();
    }
    std::string saved_;
};

// The evening begins at 18:00 sharp and ends with the day: Wednesday 17:59 is 3, 18:00 is 1,
// Friday 23:59 is 1 and Monday 00:00 is 3 again. The times are offsets from Sunday's midnight, so
// Wednesday is three days on.
TEST_F(Commission, OnePercentAtTheWeekendAndOnWeekdayEveningsElseThree) {
    // 2026-12-27 is a Sunday; 00:00 in Seoul is 2026-12-26 15:00 UTC.
    constexpr int64_t sundayMidnight = 1'798'297'200;
    struct Case {
        const char* when;
        int64_t at;
        int32_t rate;
    };
    for (const Case c : {Case{"Sunday 09:00", sundayMidnight + 9 * 3600, 1},
                         Case{"Saturday 12:00", sundayMidnight - 12 * 3600, 1},
                         Case{"Wednesday 18:00", sundayMidnight + 3 * 86400 + 18 * 3600, 1},
                         Case{"Wednesday 17:59", sundayMidnight + 3 * 86400 + 18 * 3600 - 60, 3},
                         Case{"Monday 00:00", sundayMidnight + 86400, 3},
                         Case{"Friday 23:59", sundayMidnight + 5 * 86400 + 86399, 1}})
        EXPECT_EQ(game::StockCommission::rate(c.at), c.rate) << c.when;

    // The same instant is another day in another zone: Sunday 09:00 in Seoul is Saturday
    // 19:00 in New York, still the weekend; Monday 09:00 there is 3.
    setenv("TZ", "America/New_York", 1);
    tzset();
    EXPECT_EQ(game::StockCommission::rate(sundayMidnight + 9 * 3600), 1);
    // This is Monday 23:00 in Seoul, where the evening rate of 1 would hold, but Monday 09:00 in
    // New York. Only a rate that follows the zone gives 3.
    EXPECT_EQ(game::StockCommission::rate(sundayMidnight + 86400 + 23 * 3600), 3);
}

// Names are encoded twice. Decoding the answer turns %252F into %2F and the separating %2F into a
// slash; the row is then split at slashes, and each item is decoded once more. Decoding fully
// before the split would cut the first name in two.
TEST(StockColumns, ItemsAreDecodedAfterTheSplitSoOddNamesKeepTheirRow) {
    const auto answer = game::ServerAnswer::decode(
        "collectUid=a%2Fb&collectName=%25EB%25B3%2584%252F%2526%253D%252C1%2FPlain"
        "&collectPrice=1000%2F58000&collectSavedPrice=1000%252C990%2F58000&boughtPrice=");
    // Stops the test here if the answer can't be decoded, as it is dereferenced next.
    ASSERT_TRUE(answer);
    const StockColumns c = StockColumns::fromAnswer(*answer);
    EXPECT_EQ(c.rows(), 2u);
    EXPECT_EQ(c.name, (std::vector<std::string>{"별/&=,1", "Plain"}));
    EXPECT_EQ(c.savedPrice, (std::vector<std::string>{"1000,990", "58000"}));
    EXPECT_TRUE(c.boughtPrice.empty()) << "an empty field is a column without rows";
    const auto items = c.companyItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].price, "58000");
    // The answer has no size column at all, while the ids give two rows.
    EXPECT_EQ(items[1].size, "") << "a short column reads empty, never past its end";
    EXPECT_FALSE(items[0].isOwnStock);
}

// One case: the id column that goes in and the list rows that must come out.
struct Group {
    std::vector<std::string> ids;
    // Per list row: the id, total or purchase, the bought amount and the price shown.
    std::vector<std::string> rows;
};

// A total adds up its purchases' amounts and shows the price of the last one: A at places 1 and 3
// gives 1 + 3 = 4 and p3. Companies come in the order of their first purchase. Ids must match as a
// whole, so 12 is not found in 112.
TEST(OwnStockGroups, EachCompanyIsItsTotalThenItsPurchasesGroupedByIdNotByPlace) {
    const std::vector<Group> cases = {
        {{"A", "A", "B"}, {"A total 3 p2", "A - 1 -", "A - 2 -", "B total 3 p3", "B - 3 -"}},
        {{"12", "112"}, {"12 total 1 p1", "12 - 1 -", "112 total 2 p2", "112 - 2 -"}},
        {{"A", "B", "A"}, {"A total 4 p3", "A - 1 -", "A - 3 -", "B total 2 p2", "B - 2 -"}},
        {{}, {}},
    };
    for (const Group& g : cases) {
        StockColumns c;
        c.uid = g.ids;
        for (size_t i = 0; i < g.ids.size(); ++i) {
            c.boughtAmount.push_back(std::to_string(i + 1));
            // Only the first purchase has a price paid; the others are empty and must not upset
            // the grouping.
            c.boughtPrice.push_back(i == 0 ? "3000000000" : "");
            c.price.push_back("p" + std::to_string(i + 1));
        }
        std::vector<std::string> shown;
        for (const auto& item : game::OwnStockGroups::items(c)) {
            EXPECT_TRUE(item.isOwnStock);
            // A purchase row shows a dash in place of the price, hence the second dash in the
            // expected texts.
            shown.push_back(item.uid + (item.isTotalStock ? " total " : " - ") + item.boughtAmount +
                            " " + item.price);
        }
        EXPECT_EQ(shown, g.rows) << g.ids.size();
    }
    // The sums are 64-bit and an empty item counts 0.
    StockColumns big;
    big.uid = {"A", "A"};
    big.boughtPrice = {"3000000000", ""};
    big.boughtAmount = {"1000", "1"};
    // The total adds the prices paid and does not multiply them by the amounts: 3000000000 + 0,
    // which is beyond a signed 32-bit number.
    EXPECT_EQ(game::OwnStockGroups::items(big).front().boughtPrice, "3000000000");
}

TEST(StockColumns, TheTutorialHoldsThreePurchasesOfOneSuspendedCompany) {
    // The names are parted by slashes, one for each purchase, and the same grouping as for real
    // holdings puts the total in front: 1 + 3 = 4 rows.
    const auto items = game::OwnStockGroups::items(StockColumns::tutorialHoldings("X/Y/Z"));
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0].isTotalStock);
    // The total takes its name from the last purchase, while the first purchase row below keeps X.
    EXPECT_EQ(items[0].name, "Z");
    EXPECT_EQ(items[0].price, "15");
    EXPECT_EQ(items[0].change, "4");
    EXPECT_EQ(items[0].boughtPrice, "30");
    EXPECT_EQ(items[0].boughtAmount, "3");
    EXPECT_EQ(items[1].name, "X");
    EXPECT_EQ(items[1].tradeStop, "1");
    // The last purchase carries -1 as its trade index.
    EXPECT_EQ(items[3].tradeIdx, "-1");
}

}  // namespace
