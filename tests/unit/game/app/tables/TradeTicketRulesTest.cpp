// Trade tickets by the clock: what the entry asks for, and the seconds at which the tick asks
// for one more.
#include <gtest/gtest.h>

#include <vector>

#include "game/app/tables/TradeTicketRules.hpp"

namespace {

using game::TradeTicketRules;

TEST(TradeTicketRules, TheEntryAsksForTheWholePeriodsWaited) {
    // A ticket takes 180 s and a started period does not count, so 400 s give 2. A negative wait
    // gives 0, not a negative number of tickets.
    const std::pair<int64_t, int32_t> cases[] = {{-500, 0}, {0, 0},   {179, 0},    {180, 1},
                                                 {359, 1},  {400, 2}, {86400, 480}};
    for (const auto& [elapsed, tickets] : cases)
        EXPECT_EQ(TradeTicketRules::ticketsFor(elapsed), tickets) << elapsed;
}

TEST(TradeTicketRules, AfterAnEntryAt400TheTickAsksAt539And719And899) {
    std::vector<int64_t> asked;
    // The tick asks in the last second of a period: 539 is 3 * 180 - 1. The countdown fits 179 -
    // elapsed % 180, so 400 leaves 139.
    for (int64_t elapsed = 400; elapsed < 1000; ++elapsed)
        if (TradeTicketRules::isChargeDue(elapsed)) asked.push_back(elapsed);
    EXPECT_EQ(asked, (std::vector<int64_t>{539, 719, 899}));
    EXPECT_EQ(TradeTicketRules::countdown(400), 139);
    EXPECT_EQ(TradeTicketRules::countdown(539), 0);
    EXPECT_EQ(TradeTicketRules::countdown(540), 179);
}

TEST(TradeTicketRules, ACountedMomentAheadCountsAbove179AndFirstChargesAt179) {
    // The remainder in C++ keeps the sign of the elapsed time, so -1 gives 179 + 1 = 180 and -179
    // gives 358.
    EXPECT_EQ(TradeTicketRules::countdown(-1), 180);
    EXPECT_EQ(TradeTicketRules::countdown(-179), 358);
    std::vector<int64_t> asked;
    for (int64_t elapsed = -400; elapsed < 200; ++elapsed)
        if (TradeTicketRules::isChargeDue(elapsed)) asked.push_back(elapsed);
    EXPECT_EQ(asked, (std::vector<int64_t>{179}));
}

}  // namespace
