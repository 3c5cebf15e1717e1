// The end of a bank product's term: only a running product whose term the server's clock has
// passed is marked over.
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// Writes a product row straight into the server's database, then asks through a signed call
// whether its term is over. Putting the start time in the past gives a product any age without
// moving the clock, so one reading of now serves a whole test.
class BankProductComplete : public ServerHarness {
protected:
    // The account index is looked up from the gamer id; an id without an account selects no row,
    // so nothing is inserted and no error shows.
    void product(const Login& login, int kind, int level, int64_t start, int complete) {
        server::Database db(folder.file("game.db").string());
        db.prepare(
              "INSERT OR REPLACE INTO bank_products (account, kind, level, start_time, complete) "
              "SELECT idx, ?2, ?3, ?4, ?5 FROM accounts WHERE gamer_id = ?1")
            .bind(1, login.gamerId)
            .bind(2, kind)
            .bind(3, level)
            .bind(4, start)
            .bind(5, complete)
            .run();
    }
    Fields report(const Login& login, const std::string& product) {
        return signedCall("bank_product_complete", login, {{"product_num", product}});
    }
};

TEST_F(BankProductComplete, OnlyADueRunningProductIsMarkedOver) {
    const Login login = newAccount("banker", "ja");
    const int64_t now = clock.epochSeconds();
    // Japanese terms: loan level 1 runs 14,400 s, investment level 40 is the last row.
    struct Case {
        const char* what;
        int kind, level;
        // A start of -1 stands for no running product.
        int64_t start;
        int complete;
        const char* product;
        const char* success;
    };
    for (const Case c : {
             Case{"free", 1, 1, -1, 0, "1", "0"},
             Case{"one second short", 1, 1, now - 14399, 0, "1", "0"},
             Case{"due", 1, 1, now - 14400, 0, "1", "1"},
             Case{"already over", 1, 1, now - 20000, 1, "1", "0"},
             Case{"unknown product", 1, 1, now - 20000, 0, "4", "0"},
             Case{"no product", 1, 1, now - 20000, 0, "", "0"},
         }) {
        // Replaces the row of the case before, so the mark set by the due case does not carry over
        // into the next one.
        product(login, c.kind, c.level, c.start, c.complete);
        const Fields answer = report(login, c.product);
        EXPECT_EQ(answer.at("success"), c.success) << c.what;
        EXPECT_EQ(answer.at("currentTime"), std::to_string(now)) << c.what;
    }
    product(login, 1, 1, now - 14400, 0);
    report(login, "1");
    EXPECT_EQ(signedCall("load", login).at("bankLoanComplete"), "1");
}

TEST_F(BankProductComplete, ALevelAboveTheTableReadsItsLastRow) {
    const Login login = newAccount("investor", "ja");
    const int64_t now = clock.epochSeconds();
    // Level 41 is one past the last row, 40. One second in, the product still runs; 10,000,000 s
    // in, it is over, so a real term was read and not zero.
    product(login, 3, 41, now - 1, 0);
    EXPECT_EQ(report(login, "3").at("success"), "0");
    product(login, 3, 41, now - 10'000'000, 0);
    EXPECT_EQ(report(login, "3").at("success"), "1");
}

}  // namespace
}  // namespace server_test
