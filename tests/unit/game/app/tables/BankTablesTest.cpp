/*
 * Checks the loan, deposit and investment tables row by row against stated products and against
 * rules that recompute them. A level counts from 1 and a row from 0, so the tests keep shifting by
 * one between them. loanMoneyByRule() serves twice, because the deposit amounts are the loan
 * amounts moved by one level. The rules, the stated rows and the titles are tested on the Japanese
 * edition; the interest sums and the order of the rows are tested on the Korean one as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game {
namespace {

using testing_tables::characters;
using testing_tables::japanese;
using testing_tables::korean;

// The bank reads the row of a level, the level held at the table's cap.
TableRow productAt(const TableDocument& table, int level, int cap) {
    // Level 150 with a cap of 100 reads row 99, the same as level 100. Only the upper end is held,
    // so the level has to be 1 or more.
    return table.row(std::min(level, cap) - 1);
}

// The amounts need 64 bits, as a deposit's result reaches 39,534,180,000; the time in seconds
// stays small enough for 32.
struct Product {
    int32_t requiredTime;
    int64_t money;
    int64_t rate;
    int64_t result;
};

Product read(TableRow row) {
    return {row.int32Value("requiredTime"), row.int64Value("money"), row.int64Value("rate"),
            row.int64Value("result")};
}

std::vector<int64_t> column(const TableDocument& table, const char* name) {
    std::vector<int64_t> values;
    for (TableRow row : table.rows()) values.push_back(row.int64Value(name));
    return values;
}

// The loan's money by level 1 to 100: each level 1.2 times the one before, cut down to a unit
// that grows with the level, except the levels that hold a set value.
std::vector<int64_t> loanMoneyByRule() {
    const std::map<int, int64_t> setValues{
        {4, 850},     {8, 1700},    {11, 2900},   {12, 3500},   {20, 14800},   {27, 52000},
        {31, 101000}, {32, 122000}, {39, 435000}, {40, 521000}, {48, 2240000}, {85, 1894000000}};
    std::vector<int64_t> money{500};
    for (int level = 2; level <= 100; ++level) {
        auto set = setValues.find(level);
        int64_t unit = level <= 23   ? 100
                       : level <= 51 ? 1000
                       : level <= 68 ? 10000
                       : level <= 81 ? 100000
                                     : 1000000;
        // Whole-number division does the cutting: level 2 holds 600, which gives 720 and then 700
        // for level 3. A set value is also the base of the level after it: 850 at level 4 gives
        // 1020 and so 1000 at level 5.
        money.push_back(set != setValues.end() ? set->second
                                               : money.back() * 12 / 10 / unit * unit);
    }
    return money;
}

TEST(BankTables, StatedProducts) {
    const IXmlData& ja = japanese();
    struct Case {
        const TableDocument& table;
        int level;
        int cap;
        Product product;
    };
    // Levels 150, 101 and 99 lie past their caps and have to give the product of the last row. A
    // result is money plus interest: loan level 8 has 1700 at 4 percent, so 1768.
    const Case cases[] = {
        {ja.loanXML(), 1, 100, {14400, 500, 3, 515}},
        {ja.loanXML(), 7, 100, {28800, 1400, 29, 1806}},
        {ja.loanXML(), 8, 100, {43200, 1700, 4, 1768}},
        {ja.loanXML(), 100, 100, {432000, 29155000000, 17, 34111350000}},
        {ja.loanXML(), 150, 100, {432000, 29155000000, 17, 34111350000}},
        {ja.depositXML(), 1, 100, {3600, 600, 2, 612}},
        {ja.depositXML(), 100, 100, {74880, 34986000000, 13, 39534180000}},
        {ja.depositXML(), 101, 100, {74880, 34986000000, 13, 39534180000}},
        {ja.investXML(), 1, 40, {86400, 5000, 25, 6250}},
        {ja.investXML(), 40, 40, {1080000, 3932160000, 19, 4679270400}},
        {ja.investXML(), 99, 40, {1080000, 3932160000, 19, 4679270400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.name() + " level " + std::to_string(c.level));
        Product p = read(productAt(c.table, c.level, c.cap));
        EXPECT_EQ(p.requiredTime, c.product.requiredTime);
        EXPECT_EQ(p.money, c.product.money);
        EXPECT_EQ(p.rate, c.product.rate);
        EXPECT_EQ(p.result, c.product.result);
    }
    // Amounts above 32 bits come back as the same text they are sent as.
    EXPECT_EQ(productAt(ja.depositXML(), 100, 100).value("result"), "39534180000");
    EXPECT_EQ(productAt(ja.investXML(), 40, 40).value("result"), "4679270400");
}

TEST(BankTables, AmountsPass32BitsWhereStated) {
    const int64_t max32 = 2147483647;
    struct Threshold {
        const TableDocument& table;
        const char* column;
        int firstLevelAbove;
        int64_t value;
    };
    const IXmlData& ja = japanese();
    const Threshold thresholds[] = {
        {ja.loanXML(), "result", 85, 2215980000},   {ja.loanXML(), "money", 86, 2272000000},
        {ja.depositXML(), "money", 85, 2272000000}, {ja.depositXML(), "result", 85, 2521920000},
        {ja.investXML(), "result", 38, 2398617600}, {ja.investXML(), "money", 39, 2621440000},
    };
    for (const Threshold& t : thresholds) {
        std::vector<int64_t> values = column(t.table, t.column);
        SCOPED_TRACE(t.table.name() + " " + t.column);
        // Index firstLevelAbove - 1 is the level itself and - 2 the one before. The loan's result
        // is 2,215,980,000 at level 85, too big for 32 bits, while level 84 still has to fit.
        EXPECT_EQ(values[t.firstLevelAbove - 1], t.value);
        EXPECT_LE(values[t.firstLevelAbove - 2], max32);
        EXPECT_GT(values[t.firstLevelAbove - 1], max32);
    }
}

TEST(BankTables, EveryRowPaysMoneyPlusInterestInBothEditions) {
    for (const IXmlData* tables :
         {static_cast<const IXmlData*>(&japanese()), static_cast<const IXmlData*>(&korean())}) {
        for (const TableDocument* table :
             {&tables->loanXML(), &tables->depositXML(), &tables->investXML()}) {
            int level = 0;
            int64_t money = 0, result = 0;
            int32_t time = 0;
            // A loan's repayment follows its rate and may fall; a payout only rises.
            bool resultRises = table != &tables->loanXML();
            for (TableRow row : table->rows()) {
                ++level;
                SCOPED_TRACE(table->name() + " level " + std::to_string(level));
                Product p = read(row);
                EXPECT_EQ(row.int32Value("order"), level);
                // The interest has to come out whole, so the division in the next check loses
                // nothing: 500 times 3 is 1500, and 500 times 103 over 100 is 515.
                EXPECT_EQ(p.money * p.rate % 100, 0);
                EXPECT_EQ(p.result, p.money * (100 + p.rate) / 100);
                EXPECT_GT(p.money, money);
                EXPECT_GE(p.requiredTime, time);
                EXPECT_LE(p.requiredTime, 1080000);
                EXPECT_FALSE(row.value("title").empty());
                if (resultRises) {
                    EXPECT_GT(p.result, result);
                }
                money = p.money;
                result = p.result;
                time = p.requiredTime;
            }
        }
    }
}

TEST(LoanTable, FollowsTheLoanRules) {
    const TableDocument& loans = japanese().loanXML();
    ASSERT_EQ(loans.rowCount(), 100);
    EXPECT_EQ(column(loans, "money"), loanMoneyByRule());

    const std::vector<std::pair<int, int>> hoursUpTo{
        {3, 4},   {7, 8},   {12, 12}, {18, 16}, {25, 20}, {33, 24},  {42, 28},
        {52, 32}, {60, 36}, {70, 48}, {80, 72}, {90, 96}, {100, 120}};
    const std::set<int64_t> rates{3,  4,  6,  9,  12, 13, 15, 17, 19, 20,
                                  21, 22, 24, 25, 27, 29, 33, 35, 36, 39};
    std::vector<int64_t> rate = column(loans, "rate");
    for (int level = 1; level <= 100; ++level) {
        SCOPED_TRACE(level);
        // Takes the first step that reaches this level: level 7 stops at {7, 8}, so 8 hours, and
        // level 8 moves on to 12. The list has to stay sorted and reach level 100, because the
        // iterator is used without a check for the end.
        int hours = std::find_if(hoursUpTo.begin(), hoursUpTo.end(), [&](auto step) {
                        return level <= step.first;
                    })->second;
        EXPECT_EQ(loans.row(level - 1).int32Value("requiredTime"), hours * 3600);
        EXPECT_TRUE(rates.count(rate[level - 1]));
        // From level 61 on, the rates repeat those of 23 levels earlier. Level 61 is index 60 and
        // is compared with index 37, which is level 38.
        if (level >= 61) {
            EXPECT_EQ(rate[level - 1], rate[level - 24]);
        }
    }
    EXPECT_EQ(rate[0], 3);
    EXPECT_EQ(*std::max_element(rate.begin(), rate.end()), 39);
    EXPECT_EQ(rate[5], 39);
    EXPECT_EQ(rate[99], 17);
}

TEST(DepositTable, FollowsTheDepositRules) {
    const TableDocument& deposits = japanese().depositXML();
    ASSERT_EQ(deposits.rowCount(), 100);
    std::vector<int64_t> loanMoney = loanMoneyByRule();
    const std::vector<std::pair<int, int64_t>> rateUpTo{{5, 2},   {10, 3},  {15, 4},  {25, 5},
                                                        {35, 6},  {45, 7},  {54, 8},  {65, 9},
                                                        {75, 10}, {85, 11}, {95, 12}, {100, 13}};
    for (int level = 1; level <= 100; ++level) {
        SCOPED_TRACE(level);
        TableRow row = deposits.row(level - 1);
        // A deposit takes the loan money of the next level: index 1 is loan level 2, so deposit
        // level 1 asks for 600. Level 100 has no next loan and gets one more step of 1.2, from
        // 29,155,000,000 to 34,986,000,000.
        int64_t money = level < 100 ? loanMoney[level] : loanMoney[99] * 12 / 10;
        EXPECT_EQ(row.int64Value("money"), money);
        EXPECT_EQ(row.int32Value("requiredTime"), 2880 + 720 * level);
        int64_t rate = std::find_if(rateUpTo.begin(), rateUpTo.end(), [&](auto step) {
                           return level <= step.first;
                       })->second;
        EXPECT_EQ(row.int64Value("rate"), rate);
    }
}

TEST(InvestTable, FollowsTheInvestmentRules) {
    const TableDocument& invests = japanese().investXML();
    ASSERT_EQ(invests.rowCount(), 40);
    // The 21 rates start over at level 22. Level 40 lands on index 39 % 21 = 18, a rate of 19.
    const int64_t rates[21] = {25, 22, 30, 28, 20, 25, 20, 32, 18, 28, 20,
                               18, 25, 30, 28, 15, 22, 32, 19, 18, 20};
    for (int level = 1; level <= 40; ++level) {
        SCOPED_TRACE(level);
        TableRow row = invests.row(level - 1);
        // Levels go in pairs, and the amounts double from one pair to the next. Level 40 has k =
        // 19, so 7500 * 524,288 = 3,932,160,000; the 64-bit 1 in the shift keeps that product from
        // overflowing.
        int k = (level - 1) / 2;
        int64_t money = (level % 2 == 1 ? 5000 : 7500) * (int64_t{1} << k);
        // Up to level 10 each level adds 4 hours, then 8. Level 10 gives 216,000 seconds, the base
        // of the second branch, which ends at 1,080,000 for level 40.
        int32_t time = level <= 10 ? 86400 + 14400 * (level - 1) : 216000 + 28800 * (level - 10);
        EXPECT_EQ(row.int64Value("money"), money);
        EXPECT_EQ(row.int32Value("requiredTime"), time);
        EXPECT_EQ(row.int64Value("rate"), rates[(level - 1) % 21]);
    }
}

TEST(BankTables, NamesRepeatInAFixedList) {
    struct Names {
        const TableDocument& table;
        int listLength;
        size_t shortest;
        size_t longest;
    };
    const IXmlData& ja = japanese();
    const Names lists[] = {
        {ja.loanXML(), 23, 3, 13}, {ja.depositXML(), 21, 4, 10}, {ja.investXML(), 35, 7, 14}};
    for (const Names& names : lists) {
        SCOPED_TRACE(names.table.name());
        std::set<std::string> distinct;
        for (int position = 0; position < names.table.rowCount(); ++position) {
            std::string title(names.table.row(position).value("title"));
            distinct.insert(title);
            EXPECT_GE(characters(title), names.shortest) << title;
            EXPECT_LE(characters(title), names.longest) << title;
            // After listLength rows the titles start over in the same order, so loan row 23
            // repeats row 0. The count of distinct titles below then proves that no title comes
            // twice within the first round.
            if (position >= names.listLength) {
                EXPECT_EQ(title, names.table.row(position - names.listLength).value("title"));
            }
        }
        EXPECT_EQ(distinct.size(), size_t(names.listLength));
    }
    for (TableRow row : ja.depositXML().rows()) {
        std::string_view title = row.value("title");
        EXPECT_TRUE(title.ends_with("銀行")) << title;
    }
    // One lender's name is written with an escaped ampersand.
    EXPECT_EQ(ja.loanXML().row(21).value("title"), "T&Kキャッシュ");
}

TEST(BankTables, SchemaInstanceRootsReadLikeTheLoanTable) {
    for (const TableDocument* table : {&japanese().depositXML(), &japanese().investXML()})
        for (TableRow row : table->rows())
            for (const char* name : {"order", "title", "money", "rate", "requiredTime", "result"})
                EXPECT_FALSE(row.value(name).empty()) << table->name() << " " << name;
}

}  // namespace
}  // namespace game
