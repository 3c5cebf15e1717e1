// The rankings: the players' companies as the server's own records rank them (by share price,
// within an experience band, by the shares held of them), never the house companies, and the
// caller's own place.
#include <string>
#include <vector>

#include "platform/runtime/UrlVariables.hpp"
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// Experience, price and holdings are written directly to the database, then the rankings are asked
// for over HTTP. Company names are "Co" and the id, as `foundedAccount` makes them, so "midco" is
// listed as "Comidco".
class Ranking : public ServerHarness {
protected:
    server::Database db() { return server::Database(folder.file("game.db").string()); }
    // A player whose company has `exp` and opens at `price`.
    Login player(const std::string& id, int64_t exp, int64_t price) {
        // The account has to exist first: the update finds it by its id and would change no row
        // otherwise.
        Login login = newAccount(id);
        db().prepare("UPDATE accounts SET exp = ?2, stock_price = ?3 WHERE gamer_id = ?1")
            .bind(1, id)
            .bind(2, exp)
            .bind(3, price)
            .run();
        return login;
    }
    // Gives `holder` shares in the company of `ofGamer`. The query looks up both accounts by id
    // and takes the company's public id from the second; if either is unknown it yields no row and
    // nothing is inserted.
    void hold(const Login& holder, int board, const std::string& ofGamer, int64_t amount) {
        db().prepare(
                "INSERT INTO share_holdings (account, board, public_id, bought_price, amount, "
                "bought_at) SELECT h.idx, ?2, c.public_id, 1000, ?4, ?5 FROM accounts h, "
                "accounts c WHERE h.gamer_id = ?1 AND c.gamer_id = ?3")
            .bind(1, holder.gamerId)
            .bind(2, board)
            .bind(3, ofGamer)
            .bind(4, amount)
            .bind(5, clock.epochSeconds())
            .run();
    }
};

TEST_F(Ranking, TopListsThePlayersCompaniesDearestFirstAndTheCallersPlace) {
    // Founded in an order that is neither rising nor falling in price, so a list in order of
    // founding would not pass.
    const Login low = player("lowco", 500, 2000);
    const Login high = player("highco", 3863000, 9000);
    const Login mid = player("midco", 12000, 5000);

    const Fields top = signedCall("load_top_ranking_company", low);
    ASSERT_EQ(top.at("success"), "1");
    // The three columns run in parallel: the same position in each belongs to the same company.
    EXPECT_EQ(listColumn(top, "nameList"),
              (std::vector<std::string>{"Cohighco", "Comidco", "Colowco"}))
        << "house companies are not ranked";
    EXPECT_EQ(listColumn(top, "levelList"), (std::vector<std::string>{"3863000", "12000", "500"}));
    EXPECT_EQ(listColumn(top, "priceList"), (std::vector<std::string>{"9000", "5000", "2000"}));

    // The lowest of the three prices, 2000, gives place 3.
    EXPECT_EQ(signedCall("load_my_ranking", low).at("myRank"), "3");
    EXPECT_EQ(signedCall("load_my_ranking", high).at("myRank"), "1");
    EXPECT_EQ(signedCall("load_my_ranking", mid).at("myRank"), "2");
}

// The bounds themselves are outside the band: 9999 to 47000 takes totals from 10000 to 46999.
// "bandlow" and "nextband" sit exactly on the two bounds and must be missing.
TEST_F(Ranking, ABandHoldsTheTotalsStrictlyInsideItsRangeAndTheTopBandHasNoEnd) {
    const Login a = player("bandlow", 9999, 100);
    player("bandfirst", 10000, 300);
    player("bandlast", 46999, 200);
    player("nextband", 47000, 400);
    player("topband", 2969500, 500);
    player("beyond", 25000000, 600);

    const Fields band1 =
        signedCall("load_level_rank", a, {{"min_exp", "9999"}, {"max_exp", "47000"}});
    ASSERT_EQ(band1.at("success"), "1");
    EXPECT_EQ(listColumn(band1, "nameList"),
              (std::vector<std::string>{"Cobandfirst", "Cobandlast"}));
    // 25000000 lies above the `max_exp` sent and is still listed. It comes first because its price
    // is 600 against 500, so a band is ordered by price and not by experience.
    const Fields top =
        signedCall("load_level_rank", a, {{"min_exp", "2969499"}, {"max_exp", "9999999"}});
    EXPECT_EQ(listColumn(top, "nameList"), (std::vector<std::string>{"Cobeyond", "Cotopband"}))
        << "experience past the table's ceiling stays in the top band";

    // A bound that is no number and a missing bound on either side are refused rather than read as
    // 0.
    for (const Fields& forged : {Fields{{"min_exp", "x"}, {"max_exp", "47000"}},
                                 Fields{{"max_exp", "47000"}}, Fields{{"min_exp", "0"}}})
        EXPECT_EQ(signedCall("load_level_rank", a, forged).at("success"), "0");
}

// "favourite" has 1200 + 800 = 2000 shares held by two players, and "holder1" has 30. Were board 1
// counted, its 99999 would put "holder1" first. "unheld" has the dearest share but no holder, so
// it is not listed.
TEST_F(Ranking, PopularCountsTheSharesHeldInNormalPlayOnly) {
    const Login one = player("holder1", 0, 1000);
    const Login two = player("holder2", 0, 1000);
    player("favourite", 0, 3000);
    player("unheld", 0, 9000);
    hold(one, 0, "favourite", 1200);
    hold(two, 0, "favourite", 800);
    hold(two, 0, "holder1", 30);
    hold(one, 1, "holder1", 99999);  // the trading event's board

    const Fields popular = signedCall("load_popular_rank", one);
    ASSERT_EQ(popular.at("success"), "1");
    EXPECT_EQ(listColumn(popular, "nameList"),
              (std::vector<std::string>{"Cofavourite", "Coholder1"}));
    EXPECT_EQ(listColumn(popular, "amountList"), (std::vector<std::string>{"2000", "30"}));
    EXPECT_EQ(listColumn(popular, "levelList"), (std::vector<std::string>{"0", "0"}));
}

TEST_F(Ranking, ASupersededSessionIsToldSoAndGetsNoList) {
    const Login old = player("twice", 0, 1000);
    // The new sign-in's answer is dropped on purpose: `old` keeps the key from the sign-up, which
    // is no longer the current one.
    signIn("twice", old.password);
    for (const char* op :
         {"load_top_ranking_company", "load_level_rank", "load_popular_rank", "load_my_ranking"}) {
        // The band's bounds go with every operation, so that `load_level_rank` cannot refuse for
        // want of them and hide the session's answer.
        const Fields answer = signedCall(op, old, {{"min_exp", "0"}, {"max_exp", "10000"}});
        EXPECT_EQ(answer.at("randomKey"), "4444") << op;
        EXPECT_EQ(answer.count("nameList"), 0u) << op;
    }
}

}  // namespace
}  // namespace server_test
