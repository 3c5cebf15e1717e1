// The bank's rules and the state the game keeps of its products, on the Japanese tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/app/tables/BankRules.hpp"
#include "game/app/tables/XmlData_JA.hpp"
#include "game/bank/Bank.hpp"

namespace game {
namespace {

// Start times are counted back from this fixed moment, so no result depends on the real clock.
constexpr int64_t kNow = 1'900'000'000;
// The deposit of level 1 runs 3,600 s.
constexpr int32_t kDepositTerm = 3600;

// The tables are built on the first call and kept, so each test reads the same object.
const IXmlData& tables() {
    static const XmlData_JA ja;
    return ja;
}

// A complete value of 0 marks the deposit as still running; markOver() sets it to 1.
PlayerState depositStarted(int64_t secondsAgo) {
    PlayerState gamer;
    gamer.bankDepositLevel = 1;
    gamer.bankDepositStartTime = kNow - secondsAgo;
    gamer.bankDepositComplete = 0;
    return gamer;
}

Bank::Standing deposit(int64_t secondsAgo) {
    return Bank::standing(tables(), depositStarted(secondsAgo), BankRules::DEPOSIT, kNow);
}

// Turns the seconds left into the seconds since the start: 3 s left means a start 3,597 s ago. An
// empty result is written as "no question", so it can stand in the table of facts.
std::string cubes(int64_t secondsLeft) {
    const auto n = Bank::finishNowCubes(tables(), depositStarted(kDepositTerm - secondsLeft),
                                        BankRules::DEPOSIT, kNow);
    return n ? std::to_string(*n) : "no question";
}

TEST(Bank, AcceptanceFacts) {
    struct Fact {
        const char* what;
        // The value is a function, so it is worked out in the loop below next to its label. Text
        // lets money, flags and fractions share one table: a flag prints as 0 or 1 and a fraction
        // with six decimals.
        std::function<std::string()> value;
        std::string expected;
    };
    // Product 1 is the loan, 2 the deposit and 3 the investment.
    const auto row = [](int32_t product, int32_t level) {
        return BankRules::product(tables(), product, level);
    };
    // Levels above the last row read that row: 101 reads 100 for loans and 41 reads 40 for
    // investments. The overdue percentage is half the level, cut to a whole number and held
    // between 1 and 50, so 99 gives 49 and 140 gives 50. The gauge shrinks from 78 with the time
    // left, to 39 at half term, and stays at 0 past the end.
    const Fact facts[] = {
        {"loan level 101 reads row 100", [&] { return row(1, 101).title; }, row(1, 100).title},
        {"loan level 101 lends row 100's money", [&] { return std::to_string(row(1, 101).money); },
         "29155000000"},
        {"investment level 41 reads row 40", [&] { return std::to_string(row(3, 41).result); },
         "4679270400"},
        {"no row below level 1", [&] { return std::to_string(row(2, 0).exists); }, "0"},
        {"ja deposit 100 takes", [&] { return std::to_string(row(2, 100).money); }, "34986000000"},
        {"ja deposit 100 pays", [&] { return std::to_string(row(2, 100).result); }, "39534180000"},
        {"ja deposit 100 rate", [&] { return std::to_string(row(2, 100).rate); }, "13.000000"},
        {"overdue level 1", [] { return std::to_string(BankRules::overduePercent(1)); }, "1"},
        {"overdue level 2", [] { return std::to_string(BankRules::overduePercent(2)); }, "1"},
        {"overdue level 4", [] { return std::to_string(BankRules::overduePercent(4)); }, "2"},
        {"overdue level 99", [] { return std::to_string(BankRules::overduePercent(99)); }, "49"},
        {"overdue level 100", [] { return std::to_string(BankRules::overduePercent(100)); }, "50"},
        {"overdue level 140", [] { return std::to_string(BankRules::overduePercent(140)); }, "50"},
        {"1 s left is not reported", [] { return std::to_string(deposit(kDepositTerm - 1).isDue); },
         "0"},
        {"0 s left is reported", [] { return std::to_string(deposit(kDepositTerm).isDue); }, "1"},
        {"past the term is reported",
         [] { return std::to_string(deposit(kDepositTerm + 50).isDue); }, "1"},
        {"past the term counts 0",
         [] { return std::to_string(deposit(kDepositTerm + 50).remainingTime); }, "0"},
        {"past the term empties the gauge",
         [] { return std::to_string(deposit(kDepositTerm + 50).gaugeWidth); }, "0.000000"},
        {"gauge at the start", [] { return std::to_string(deposit(0).gaugeWidth); }, "78.000000"},
        {"gauge at half term", [] { return std::to_string(deposit(kDepositTerm / 2).gaugeWidth); },
         "39.000000"},
        {"finish now 2 s", [] { return cubes(2); }, "no question"},
        {"finish now 3 s", [] { return cubes(3); }, "1"},
        {"finish now 3,600 s", [] { return cubes(3600); }, "2"},
    };
    for (const Fact& f : facts) EXPECT_EQ(f.value(), f.expected) << f.what;
}

TEST(Bank, StatesFollowTheRecord) {
    PlayerState gamer;
    gamer.bankLoanLevel = 4;
    gamer.bankLoanStartTime = kNow - 100;
    gamer.bankLoanComplete = 0;
    EXPECT_EQ(Bank::standing(tables(), gamer, BankRules::LOAN, kNow).state, Bank::State::Running);
    // Marking changes only the player's record, so the standing has to be asked for again to see
    // the new state.
    Bank::markOver(gamer, BankRules::LOAN);
    const Bank::Standing overdue = Bank::standing(tables(), gamer, BankRules::LOAN, kNow);
    EXPECT_EQ(overdue.state, Bank::State::Over);
    // A product already marked over is not due any more, which keeps it from being reported a
    // second time.
    EXPECT_FALSE(overdue.isDue);
    // A finish now is for a running deposit or investment only.
    EXPECT_FALSE(Bank::finishNowCubes(tables(), gamer, BankRules::LOAN, kNow));
    // Closing stores the level passed in, here the next one, and frees the product for a new
    // start.
    Bank::markClosed(gamer, BankRules::LOAN, 5);
    EXPECT_EQ(gamer.bankLoanLevel, 5);
    EXPECT_EQ(Bank::standing(tables(), gamer, BankRules::LOAN, kNow).state, Bank::State::Free);

    // A kind the bank does not know marks nothing.
    PlayerState untouched = depositStarted(10);
    // 7 is not a product, so the running deposit keeps its 0. The call with 2, the deposit, shows
    // that the same record can be marked.
    Bank::markOver(untouched, 7);
    EXPECT_EQ(untouched.bankDepositComplete, 0);
    Bank::markOver(untouched, 2);
    EXPECT_EQ(untouched.bankDepositComplete, 1);
}

TEST(Bank, OneReportPerProductIsOut) {
    Bank bank;
    // A true result lets the caller send its report. Until endReport() a second call for that
    // product is refused, while other products are not held up.
    EXPECT_TRUE(bank.beginReport(BankRules::DEPOSIT));
    EXPECT_FALSE(bank.beginReport(BankRules::DEPOSIT));
    EXPECT_TRUE(bank.beginReport(BankRules::INVEST));
    bank.endReport(BankRules::DEPOSIT);
    EXPECT_TRUE(bank.beginReport(BankRules::DEPOSIT));
    // The investment report is still out here, so this shows that reset() clears reports that were
    // not ended.
    bank.reset();
    EXPECT_FALSE(bank.isReporting(BankRules::INVEST));
    // 0 and 4 lie just outside the products 1 to 3 and are refused.
    EXPECT_FALSE(bank.beginReport(0));
    EXPECT_FALSE(bank.beginReport(4));
}

TEST(Bank, TheClockIsTakenOnlyFromANumericServerTime) {
    using V = ServerAnswer::Variables;
    // The result is optional, so an answer with a missing, empty or non-numeric time can be told
    // from one that gives a time, and is not taken as time 0.
    EXPECT_EQ(Bank::serverTime(ServerAnswer(V{{"currentTime", "1900000123"}})), 1900000123);
    EXPECT_EQ(Bank::serverTime(ServerAnswer(V{{"success", "0"}})), std::nullopt);
    EXPECT_EQ(Bank::serverTime(ServerAnswer(V{{"currentTime", ""}})), std::nullopt);
    EXPECT_EQ(Bank::serverTime(ServerAnswer(V{{"currentTime", "soon"}})), std::nullopt);
}

}  // namespace
}  // namespace game
