// The trade shop's rows: which exchange buttons are greyed by the player's takes, and the day
// after the event's closing during which the shop still hires.
#include <gtest/gtest.h>

#include "game/app/tables/TradeShopOffers.hpp"

namespace {

using game::TradeShopOffers;

TEST(TradeShopOffers, ARowIsGreyedOnceThePlayersTakesReachItsLimit) {
    // The limit itself already greys a row: with limit 2, one take leaves row 1 open and the
    // second greys it. Positions 4 and -1 have no offer and come out not greyed.
    struct Case {
        int64_t row, takes;
        bool greyed;
    };
    const Case cases[] = {
        {0, 0, false}, {0, 1, true},   {0, 2, true},  // limit 1
        {1, 1, false}, {1, 2, true},                  // limit 2
        {2, 2, false}, {2, 3, true},                  // limit 3
        {3, 0, false}, {3, 2, false},  {3, 3, true},  // limit 3
        {3, 99, true}, {0, -1, false},                // a broken count greys nothing it should not
        {4, 0, false}, {-1, 5, false},                // no such row
    };
    for (const Case& c : cases)
        EXPECT_EQ(TradeShopOffers::isGreyed(c.row, c.takes), c.greyed)
            << "row " << c.row << " with " << c.takes << " takes";
}

TEST(TradeShopOffers, TheRowsHireTheStaffTheyShowForTheirChips) {
    struct Case {
        // The hire code and the staff id are separate numbers with no fixed distance: 5099 goes
        // with 5098, but 4096 goes with 4094.
        int32_t hireCode, staffId, grade;
        int64_t chips;
        int32_t limit;
    };
    const Case cases[] = {{5099, 5098, 5, 10'000'000, 1},
                          {4096, 4094, 4, 5'000'000, 2},
                          {4097, 4095, 4, 500'000, 3},
                          {3099, 3098, 3, 50'000, 3}};
    // The sizes must agree before the loop, which indexes rows() by the number of cases. Order
    // counts too, because isGreyed takes the same positions with limits 1, 2, 3 and 3.
    ASSERT_EQ(TradeShopOffers::rows().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& offer = TradeShopOffers::rows()[i];
        EXPECT_EQ(offer.hireCode, cases[i].hireCode) << i;
        EXPECT_EQ(offer.staffId, cases[i].staffId) << i;
        EXPECT_EQ(offer.grade, cases[i].grade) << i;
        EXPECT_EQ(offer.chipCost, cases[i].chips) << i;
        // The chip price is held in two fields, so a new price has to be entered in both.
        EXPECT_EQ(offer.money, cases[i].chips) << "the money named matches the chips" << i;
        EXPECT_EQ(offer.limitPerPlayer, cases[i].limit) << i;
    }
}

TEST(TradeShopOffers, TheShopHiresUntilADayAfterTheClosingTime) {
    const int64_t closing = 1'800'000'000;
    struct Case {
        int64_t now;
        bool open;
    };
    // A day is 86,400 s and its end is exclusive: the shop still hires 86,399 s after closing and
    // is shut one second later.
    const Case cases[] = {{closing - 1000, true},
                          {closing + 1, true},
                          {closing + 86399, true},
                          {closing + 86400, false},
                          {closing + 90000, false}};
    // A failure prints the distance from the closing time, which is easier to read than the clock
    // value.
    for (const Case& c : cases)
        EXPECT_EQ(TradeShopOffers::isExchangeOpen(closing, c.now), c.open) << c.now - closing;
}

}  // namespace
