// The stores' price lists, the free row's rest, the video rewards and the gift box's roll:
// the rules the game shows and the server applies.
#include <gtest/gtest.h>

#include "game/app/tables/StoreOffers.hpp"
#include "game/app/tables/VideoRewards.hpp"
#include "game/store/StoreShelf.hpp"

namespace {

using game::StoreOffers;
using game::StoreShelf;
using game::VideoRewards;

// The draw that gives `value` among `count` whole numbers starting at `low`.
double draw(int32_t value, int32_t low, int32_t count) {
    // The half puts the draw in the middle of its slot, away from rounding at the edges. For 80
    // among 100 from 1 it gives 0.795, and 1 + floor(79.5) is 80 again.
    return (value - low + 0.5) / count;
}

// The shelf's text is held against the literals here, and each offer must be found again by its
// own amount and cubes.
TEST(StoreTables, EachShelfShowsThePriceItsRowCharges) {
    struct Case {
        StoreShelf shelf;
        // A view that owns nothing, so the offers behind it must outlive the case.
        std::span<const game::StoreOffer> offers;
        std::vector<std::string> amounts;
        std::vector<std::string> prices;
    };
    for (const Case& c : {Case{StoreShelf::money(),
                               StoreOffers::money(),
                               {"5,000", "12,000", "30,000", "100,000", "300,000", "2,500,000",
                                "10,000,000", "62,500,000", "250,000,000"},
                               {"5", "10", "20", "50", "100", "500", "1000", "2500", "5000"}},
                          Case{StoreShelf::chips(),
                               StoreOffers::chips(),
                               {"1,000", "3,500", "6,000"},
                               {"10", "30", "50"}},
                          Case{StoreShelf::tradeTickets(),
                               StoreOffers::tradeTickets(),
                               {"5", "12", "30", "50"},
                               {"5", "10", "20", "30"}}}) {
        // The loop indexes the shelf by the offers' positions, so unequal lengths have to stop the
        // test first.
        ASSERT_EQ(c.shelf.rows.size(), c.offers.size()) << c.shelf.titleKey;
        for (size_t i = 0; i < c.offers.size(); ++i) {
            EXPECT_EQ(c.shelf.rows[i].amount, c.amounts[i]) << c.shelf.titleKey << i;
            EXPECT_EQ(c.shelf.rows[i].price, c.prices[i]) << c.shelf.titleKey << i;
            EXPECT_TRUE(StoreOffers::find(c.offers, c.offers[i].amount, c.offers[i].cubes));
        }
    }
    // Amount and price must match as a pair: 3,500 chips cost 30 and 5,000 money costs 5, so these
    // are refused.
    EXPECT_FALSE(StoreOffers::find(StoreOffers::chips(), 3500, 20));
    EXPECT_FALSE(StoreOffers::find(StoreOffers::money(), 5000, 10));
}

// The rest is 7200 seconds, over at exactly 100 + 7200 = 7300. Without a start nothing is left to
// wait, and a clock that stands before the start (50) gives 7200, not 7250.
TEST(StoreTables, TheFreeRowRestsTwoHoursFromItsStart) {
    struct Case {
        std::optional<int64_t> start;
        int64_t now;
        int64_t left;
    };
    for (const Case c : {Case{std::nullopt, 5, 0}, Case{100, 100, 7200}, Case{100, 101, 7199},
                         Case{100, 7299, 1}, Case{100, 7300, 0}, Case{100, 50, 7200}})
        EXPECT_EQ(VideoRewards::restLeft(c.start, c.now), c.left) << c.now;
}

// Shop rolls 1 to 79 give one cube, 80 to 98 two, 99 and 100 three. Gift rolls 0 to 49 give money,
// 50 to 79 fame, 80 to 89 a ticket and 90 to 99 a cube.
TEST(StoreTables, VideoRewardsFollowTheirRolls) {
    for (const auto& [e, cubes] : {std::pair{1, 1}, {79, 1}, {80, 2}, {98, 2}, {99, 3}, {100, 3}})
        EXPECT_EQ(VideoRewards::shopCubes(draw(e, 1, 100)), cubes) << e;
    // A draw of exactly 1 would compute roll 101, one past the range; it must still give the top
    // reward.
    EXPECT_EQ(VideoRewards::shopCubes(1.0), 3);

    struct Case {
        int32_t d;
        double amountDraw;
        const char* type;
        int32_t amount;
    };
    // The second draw sets the amount for money and fame only. Money draws 10 to 49 and comes out
    // as 100 to 490 here, fame is the drawn 5 to 19 itself, and tickets and cubes stay at 1.
    for (const Case c :
         {Case{0, draw(10, 10, 40), "money", 100}, Case{49, draw(49, 10, 40), "money", 490},
          Case{50, draw(5, 5, 15), "fame", 5}, Case{79, draw(19, 5, 15), "fame", 19},
          Case{80, 0.3, "ticket", 1}, Case{89, 0.9, "ticket", 1}, Case{90, 0.1, "cube", 1},
          Case{99, 0.9, "cube", 1}}) {
        const auto reward = VideoRewards::gift(draw(c.d, 0, 100), c.amountDraw, 10);
        EXPECT_EQ(reward.type, c.type) << c.d;
        EXPECT_EQ(reward.amount, c.amount) << c.d;
    }
}

TEST(StoreTables, TheGiftBoxComesAboutTwiceInAThousandSeconds) {
    for (const int64_t seed : {int64_t{0}, int64_t{1}, int64_t{4'503'599'627'370'495}}) {
        int boxes = 0;
        for (int64_t t = 1'800'000'000; t < 1'800'000'000 + 200'000; ++t) {
            const int32_t roll = VideoRewards::giftBoxRoll(seed, t);
            // The roll must stay within 1 to 1000. An assertion ends the test at the first bad
            // roll instead of reporting up to 200,000 of them.
            ASSERT_GE(roll, 1);
            ASSERT_LE(roll, 1000);
            boxes += VideoRewards::giftBoxAppears(seed, t) ? 1 : 0;
        }
        // 400 expected.
        EXPECT_GT(boxes, 320) << seed;
        // The margin of 80 on either side is about four standard deviations, as the spread of 400
        // rare hits is near 20.
        EXPECT_LT(boxes, 480) << seed;
    }
    // The same second of another account rolls apart.
    int same = 0;
    for (int64_t t = 0; t < 1000; ++t)
        same += VideoRewards::giftBoxRoll(7, t) == VideoRewards::giftBoxRoll(8, t) ? 1 : 0;
    // Independent rolls from 1 to 1000 agree about once in 1000 seconds, while a roll that ignored
    // the seed would agree every time.
    EXPECT_LT(same, 10);
}

}  // namespace
