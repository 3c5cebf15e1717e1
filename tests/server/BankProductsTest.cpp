// Loans, deposits and investments on the server: every amount is its table row's at the
// account's level, every term the server's clock, and each product is paid out or repaid once.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// Japanese rows of level 1: loan 500 back 515 in 14,400 s; deposit 600 back 612 in 3,600 s;
// investment 5,000 back 6,250 in 86,400 s. Level 2: loan 600, deposit 720.
class BankProducts : public ServerHarness {
protected:
    // The base class is constructed before the members, so newAccount can already be called here;
    // the harness must therefore be usable before SetUp.
    BankProducts() : login(newAccount("banker", "ja")) {}

    // Changes the database behind the server's back, with none of its checks. The statement must
    // use ?1 for the gamer id and ?2 for the value.
    void sql(const std::string& statement, int64_t value) {
        server::Database db(folder.file("game.db").string());
        db.prepare(statement).bind(1, login.gamerId).bind(2, value).run();
    }
    int64_t balance(const char* field) { return std::stoll(signedCall("load", login).at(field)); }
    // The money is the amount the game claims, kept as text so that malformed and oversized
    // numbers can be sent too.
    Fields start(const std::string& product, const std::string& money) {
        return signedCall("bank_product_starttime", login,
                          {{"product_num", product}, {"available_money", money}});
    }
    Fields report(const std::string& product) {
        return signedCall("bank_product_complete", login, {{"product_num", product}});
    }
    Fields collectDeposit(const std::string& money) {
        return signedCall("get_deposit_reward_money", login, {{"reward_money", money}});
    }
    // The cube number is the most the player agrees to pay, not the price itself; the operation
    // picks the deposit or the investment.
    Fields cubeFinish(const std::string& operation, const std::string& cubes) {
        return signedCall(operation, login, {{"cube_num_for_complete", cubes}});
    }

    // Every helper acts on this account, so a test that assigns a new login moves them all to a
    // fresh one.
    Login login;
};

TEST_F(BankProducts, ALoanLendsItsRowAndIsRepaidOnceAtItsRow) {
    // One off the row's 500, negative, too large for 64 bits, and empty: each is refused with an
    // answer, and the opening 3,000 stays untouched.
    for (const char* forged : {"501", "-500", "99999999999999999999", ""})
        EXPECT_EQ(start("1", forged).at("success"), "0") << forged;
    EXPECT_EQ(balance("money"), 3000);

    const Fields lent = start("1", "500");
    EXPECT_EQ(lent.at("success"), "1");
    EXPECT_EQ(lent.at("gamerMoney"), "3500");
    EXPECT_EQ(lent.at("bankProductKind"), "1");
    EXPECT_EQ(lent.at("currentTime"), std::to_string(clock.epochSeconds()));
    // A running loan is not lent again.
    EXPECT_EQ(start("1", "500").at("success"), "0");
    EXPECT_EQ(balance("money"), 3500);

    EXPECT_EQ(signedCall("bank_product_repay", login, {{"product_num", "1"}, {"payment", "1"}})
                  .at("success"),
              "0");
    // One short of the 515 due. The right payment without the money for it answers 2, while the
    // wrong payment above answers 0.
    sql("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", 514);
    EXPECT_EQ(signedCall("bank_product_repay", login, {{"product_num", "1"}, {"payment", "515"}})
                  .at("success"),
              "2");
    // Puts back the balance from before the shortage, so that repaying leaves 3,500 - 515 = 2,985.
    sql("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", 3500);
    // Overdue or not, it is repaid at its row.
    clock.advance(20000);
    EXPECT_EQ(report("1").at("success"), "1");
    const Fields repaid =
        signedCall("bank_product_repay", login, {{"product_num", "1"}, {"payment", "515"}});
    EXPECT_EQ(repaid.at("success"), "1");
    EXPECT_EQ(repaid.at("gamerMoney"), "2985");
    EXPECT_EQ(repaid.at("bankLoanLevel"), "2");
    EXPECT_EQ(signedCall("bank_product_repay", login, {{"product_num", "1"}, {"payment", "515"}})
                  .at("success"),
              "0");
    EXPECT_EQ(balance("money"), 2985);
    // The next loan is the row of the new level.
    EXPECT_EQ(start("1", "500").at("success"), "0");
    EXPECT_EQ(start("1", "600").at("success"), "1");
}

TEST_F(BankProducts, AnOverdueLoanIsRepaidWithItsShareOfTheIncomeSinceItFellDue) {
    struct Case {
        const char* what;
        // Both incomes are added to the money by SQL, and the server still counts them. The 500
        // lent is not income: the last case expects 1 % of 40,000 + 10,000 = 500, where counting
        // the loan would give 505.
        int64_t incomeBeforeDue, incomeAfterDue;
        bool reported;
        // Fractions are dropped: 1 % of 12,345 is 123.45, charged as 123.
        int64_t interest;
    };
    // Level 1 asks 1 % of every income; income before the term's end is free of it, unless the
    // end was never reported, when the share counts from the loan's start.
    for (const Case c : {Case{"repaid in its term", 40'000, 0, false, 0},
                         Case{"overdue, reported", 40'000, 12'345, true, 123},
                         Case{"overdue, nothing came in", 40'000, 0, true, 0},
                         Case{"overdue, never reported", 40'000, 10'000, false, 500}}) {
        // The r or n keeps the names apart: the first and third cases share an income after the
        // due time of 0 and an interest of 0.
        login = newAccount(std::string("b") + std::to_string(c.incomeAfterDue) +
                               (c.reported ? "r" : "n") + std::to_string(c.interest),
                           "ja");
        ASSERT_EQ(start("1", "500").at("success"), "1") << c.what;
        sql("UPDATE accounts SET money = money + ?2 WHERE gamer_id = ?1", c.incomeBeforeDue);
        // The first case stays inside its term. The last one passes the due time without a report,
        // which is what makes its whole income count.
        if (c.incomeAfterDue > 0 || c.reported) clock.advance(14'400);
        if (c.reported) {
            ASSERT_EQ(report("1").at("success"), "1") << c.what;
        }
        sql("UPDATE accounts SET money = money + ?2 WHERE gamer_id = ?1", c.incomeAfterDue);
        // Read after both incomes, so the difference is the repayment alone. In the second case
        // 3,000 + 500 + 40,000 + 12,345 = 55,845, less 515 and 123, leaves 55,207.
        const int64_t before = balance("money");
        const Fields repaid =
            signedCall("bank_product_repay", login, {{"product_num", "1"}, {"payment", "515"}});
        ASSERT_EQ(repaid.at("success"), "1") << c.what;
        EXPECT_EQ(repaid.at("extraInterest"), std::to_string(c.interest)) << c.what;
        EXPECT_EQ(repaid.at("gamerMoney"), std::to_string(before - 515 - c.interest)) << c.what;
        EXPECT_EQ(balance("money"), before - 515 - c.interest) << c.what;
        // Repaid once: the loan is free at the next level, and a replay pays nothing back.
        EXPECT_EQ(
            signedCall("bank_product_repay", login, {{"product_num", "1"}, {"payment", "515"}})
                .at("success"),
            "0")
            << c.what;
    }
}

TEST_F(BankProducts, AnOverdueLoanWithoutMoneyForItsInterestIsNotRepaid) {
    ASSERT_EQ(start("1", "500").at("success"), "1");
    clock.advance(14'400);
    ASSERT_EQ(report("1").at("success"), "1");
    // The income has to come after the report to count as overdue. Cutting the balance afterwards
    // does not take it back, so 1,000 is still owed.
    sql("UPDATE accounts SET money = money + ?2 WHERE gamer_id = ?1", 100'000);
    // 1 % of 100,000: 1,000 on top of 515.
    sql("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", 1'514);
    EXPECT_EQ(signedCall("bank_product_repay", login, {{"product_num", "1"}, {"payment", "515"}})
                  .at("success"),
              "2");
    EXPECT_EQ(balance("money"), 1'514);
    // This raise of 1 may count as income too, but 1 % of 100,001 still rounds down to 1,000, so
    // 1,515 is exactly enough.
    sql("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", 1'515);
    const Fields repaid =
        signedCall("bank_product_repay", login, {{"product_num", "1"}, {"payment", "515"}});
    EXPECT_EQ(repaid.at("success"), "1");
    EXPECT_EQ(repaid.at("gamerMoney"), "0");
}

TEST_F(BankProducts, ADepositPaysOutOnceAfterItsTerm) {
    // One short of the deposit's 600. With 1,000 the price is taken at the start, leaving 400.
    sql("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", 599);
    EXPECT_EQ(start("2", "600").at("success"), "2");
    sql("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", 1000);
    EXPECT_EQ(start("2", "600").at("gamerMoney"), "400");

    // Not before its term is reported over.
    EXPECT_EQ(collectDeposit("612").at("success"), "2");
    clock.advance(3599);
    EXPECT_EQ(report("2").at("success"), "0");
    clock.advance(1);
    EXPECT_EQ(report("2").at("success"), "1");
    // The amount must match the row exactly, even a smaller one is refused. A refusal does not use
    // up the deposit: the right amount is still paid below, 400 + 612 = 1,012.
    for (const char* forged : {"613", "611", "39534180000", ""})
        EXPECT_EQ(collectDeposit(forged).at("success"), "2") << forged;

    const Fields paid = collectDeposit("612");
    EXPECT_EQ(paid.at("success"), "1");
    EXPECT_EQ(paid.at("gamerMoney"), "1012");
    EXPECT_EQ(paid.at("bankDepositLevel"), "2");
    // The same collection again pays nothing.
    const Fields replay = collectDeposit("612");
    EXPECT_EQ(replay.at("success"), "2");
    // A refused collection leaves the balance out of its answer altogether.
    EXPECT_EQ(replay.count("gamerMoney"), 0u);
    EXPECT_EQ(balance("money"), 1012);
    EXPECT_EQ(signedCall("load", login).at("bankDepositStartTime"), "-1");
}

TEST_F(BankProducts, TwoCollectionsAtOnceArePaidOnce) {
    // Exactly the deposit's price, so the balance is 0 before the race: one payout makes 612, two
    // would make 1,224.
    sql("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", 600);
    start("2", "600");
    clock.advance(3600);
    // The end must be reported before the threads start, or each collection would be refused.
    report("2");
    std::atomic<int> paid = 0;
    std::vector<std::thread> players;
    for (int i = 0; i < 4; ++i)
        players.emplace_back([&] {
            if (collectDeposit("612").at("success") == "1") ++paid;
        });
    // Joining first makes the count and the balance final before they are checked.
    for (auto& p : players) p.join();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(balance("money"), 612);
}

TEST_F(BankProducts, CubesEndATermAtThePriceOfTheTimeLeft) {
    EXPECT_EQ(cubeFinish("use_cube_for_invest", "60").at("success"), "0");  // none running
    sql("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", 5000);
    ASSERT_EQ(start("3", "5000").at("success"), "1");
    // 86,400 s left cost 25 cubes; an account with 20 has too few.
    EXPECT_EQ(cubeFinish("use_cube_for_invest", "24").at("success"), "0");
    EXPECT_EQ(cubeFinish("use_cube_for_invest", "x").at("success"), "0");
    EXPECT_EQ(cubeFinish("use_cube_for_invest", "25").at("success"), "2");
    EXPECT_EQ(cubeFinish("use_cube_for_deposit", "25").at("success"), "0");  // the wrong product
    sql("UPDATE accounts SET cube = ?2 WHERE gamer_id = ?1", 100);
    // The refused attempts have not ended the term.
    EXPECT_EQ(report("3").at("success"), "0");
    // Agreed to more, charged the price.
    const Fields finished = cubeFinish("use_cube_for_invest", "30");
    EXPECT_EQ(finished.at("success"), "1");
    EXPECT_EQ(finished.at("gamerCube"), "75");
    // The clock has not moved: the cubes made the term due, and the report then marks it over.
    // After that there is no time left to buy, so the next attempt is refused.
    EXPECT_EQ(report("3").at("success"), "1");
    EXPECT_EQ(cubeFinish("use_cube_for_invest", "30").at("success"), "0");
    EXPECT_EQ(balance("cube"), 75);
    const Fields paid = signedCall("get_invest_reward_money", login, {{"reward_money", "6250"}});
    EXPECT_EQ(paid.at("gamerMoney"), "6250");
    EXPECT_EQ(paid.at("bankInvestLevel"), "2");

    // With less than 3 seconds left there is nothing to buy.
    sql("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", 1000);
    ASSERT_EQ(start("2", "600").at("success"), "1");
    // 3,598 of the deposit's 3,600 s leave 2 s.
    clock.advance(3598);
    EXPECT_EQ(cubeFinish("use_cube_for_deposit", "1").at("success"), "0");
    EXPECT_EQ(balance("cube"), 75);
}

}  // namespace
}  // namespace server_test
