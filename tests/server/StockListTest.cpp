// The share market's lists: other players' companies under their public ids beside the house
// companies, prices that step once a period of the server clock, and holdings and favourites
// that belong to one account and one board.
#include <iterator>
#include <string>
#include <vector>

#include "game/app/tables/SharePriceRules.hpp"
#include "platform/runtime/UrlVariables.hpp"
#include "server/Database.hpp"
#include "server/SharePriceWalk.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using game::SharePriceRules;

class StockList : public ServerHarness {
protected:
    // The row of the company named `name` in a list answer; -1 when it has none.
    static int rowOf(const Fields& answer, const std::string& name) {
        const auto names = listColumn(answer, "collectName");
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    }
    server::Database db() { return server::Database(folder.file("game.db").string()); }
    std::string publicId(const Login& login) {
        auto st = db().prepare("SELECT public_id FROM accounts WHERE gamer_id = ?1");
        st.bind(1, login.gamerId);
        return st.step() ? st.text(0) : "";
    }
    void hold(const Login& login, int board, const std::string& company, int64_t paid,
              int64_t amount) {
        db().prepare(
                "INSERT INTO share_holdings (account, board, public_id, bought_price, amount, "
                "bought_at) SELECT idx, ?2, ?3, ?4, ?5, ?6 FROM accounts WHERE gamer_id = ?1")
            .bind(1, login.gamerId)
            .bind(2, board)
            .bind(3, company)
            .bind(4, paid)
            .bind(5, amount)
            .bind(6, clock.epochSeconds())
            .run();
    }
    void favour(const Login& login, int board, const std::string& company) {
        db().prepare(
                "INSERT INTO share_favorites (account, board, public_id) SELECT idx, ?2, ?3 FROM "
                "accounts WHERE gamer_id = ?1")
            .bind(1, login.gamerId)
            .bind(2, board)
            .bind(3, company)
            .run();
    }
};

TEST_F(StockList, TheMarketListsOtherCompaniesByPublicIdAndKeepsOddNamesOnTheirOwnRow) {
    const Login me = newAccount("trader");
    const Login other = newAccount("rival");
    db().prepare("UPDATE accounts SET company_name = '별/빛&상=사,1' WHERE gamer_id = 'rival'")
        .run();

    const Fields list = signedCall("load_all_stock_list", me);
    ASSERT_EQ(list.at("success"), "1");
    EXPECT_EQ(list.at("serverTimestamp"), std::to_string(clock.epochSeconds()));
    const int row = rowOf(list, "별/빛&상=사,1");
    ASSERT_GE(row, 0);
    EXPECT_EQ(rowOf(list, "Cotrader"), -1) << "the player's own company is not offered";
    EXPECT_GE(rowOf(list, "구름다리랩"), 0) << "the house companies are listed";
    // Every column has one item per company, and the rival is named by its public id only.
    const size_t rows = listColumn(list, "collectUid").size();
    for (const char* field :
         {"collectSize", "collectName", "collectPrice", "collectChange", "collectSavedPrice",
          "registeredFavoriteId", "collectedLastLogin", "soldAmount", "collectExp"})
        EXPECT_EQ(listColumn(list, field).size(), rows) << field;
    EXPECT_EQ(listColumn(list, "collectUid")[row], publicId(other));
    EXPECT_NE(list.at("collectUid").find(publicId(other)), std::string::npos);
    EXPECT_EQ(list.at("collectUid").find("rival"), std::string::npos);
    EXPECT_EQ(listColumn(list, "collectPrice")[row], "1000");
    EXPECT_EQ(listColumn(list, "collectSavedPrice")[row], "1000");

    // The Japanese edition trades apart.
    const Login japanese = newAccount("torihiki", "ja");
    const Fields ja = signedCall("load_all_stock_list", japanese);
    EXPECT_EQ(rowOf(ja, "별/빛&상=사,1"), -1);
    EXPECT_GE(rowOf(ja, "雲橋ラボ"), 0);
}

TEST_F(StockList, APriceHoldsForItsPeriodAndStepsOnTheServerClock) {
    const Login me = newAccount("watcher");
    const Login other = newAccount("mover");
    const std::string id = publicId(other);
    // The harness's clock starts on the first second of period 10,000,000.
    ASSERT_EQ(SharePriceRules::periodOf(clock.epochSeconds()), 10'000'000);
    clock.advance(5);
    auto priceOf = [&](const Fields& list) {
        return listColumn(list, "collectPrice")[rowOf(list, "Comover")];
    };
    const Fields first = signedCall("load_all_stock_list", me);
    clock.advance(170);
    EXPECT_EQ(priceOf(signedCall("load_all_stock_list", me)), priceOf(first));

    // Twelve periods on: the walk is the server's own, the latest ten prices ride along, and the
    // top bar of the company's owner reads the same price.
    clock.advance(180 * 12);
    const Fields later = signedCall("load_all_stock_list", me);
    server::Database database = db();
    const server::SharePriceWalk rules(database);
    std::vector<int64_t> walk{1000};
    for (int64_t p = 10'000'001; p <= 10'000'012; ++p)
        walk.push_back(rules.nextPrice(walk.back(), id, p));
    const int row = rowOf(later, "Comover");
    EXPECT_EQ(listColumn(later, "collectPrice")[row], std::to_string(walk[12]));
    EXPECT_EQ(listColumn(later, "collectChange")[row], std::to_string(walk[12] - walk[11]));
    std::string recent;
    for (int k = 12; k > 2; --k) recent += (recent.empty() ? "" : ",") + std::to_string(walk[k]);
    EXPECT_EQ(listColumn(later, "collectSavedPrice")[row], recent);
    EXPECT_EQ(signedCall("load_gamer_stock_price", other).at("gamerStockPrice"),
              std::to_string(walk[12]));
}

TEST_F(StockList, PricesWalkBySecretsNoTwoServersShare) {
    // One house company on two servers over a day of periods: a walk that the public id and
    // the period alone fixed would be the same on both, and the game, which ships the rules,
    // could foresee every step.
    const std::string house = "5f0c2a9e41d87b3c6e19a0f4d2b8c713";
    TempFolder otherFolder;
    server::Database here = db();
    server::Database there(otherFolder.file("other.db").string());
    signedCall("load_all_stock_list", newAccount("first"));
    const server::SharePriceWalk mine(here), again(here), theirs(there);
    int same = 0, steps = 0;
    for (int64_t p = 10'000'001; p <= 10'000'480; ++p, ++steps) {
        const int64_t next = mine.nextPrice(1850, house, p);
        EXPECT_EQ(next, again.nextPrice(1850, house, p)) << "one server walks one way";
        EXPECT_LE(std::abs(next - 1850), 1850 * 6 / 100) << p;
        same += next == theirs.nextPrice(1850, house, p);
    }
    // One step in 121 is alike by chance.
    EXPECT_LT(same, steps / 10);
}

TEST_F(StockList, TheMarketListShowsItsHundredDearestCompaniesHoweverManyThereAre) {
    const Login me = newAccount("browser");
    // 300 more companies, priced 100 to 3,090 when last walked.
    db().prepare(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
            "INSERT INTO accounts (edition, gamer_id, password_hash, session_key, public_id, "
            "company_name, ceo_name, app_type, created_at, exp, money, cube, fame, ticket, "
            "stock_price) SELECT 'ko', 'p' || i, 'x', 1, 'id' || i, 'Co' || i, 'Ceo', 0, ?1, 0, "
            "0, 0, 0, 0, 90 + 10 * i FROM n")
        .bind(1, clock.epochSeconds())
        .run();
    const Fields list = signedCall("load_all_stock_list", me);
    const auto prices = listColumn(list, "collectPrice");
    ASSERT_EQ(prices.size(), 100u);
    for (size_t i = 1; i < prices.size(); ++i)
        EXPECT_GE(std::stoll(prices[i - 1]), std::stoll(prices[i])) << i;
    // Two house companies above every player, then the dearest players down to 2,130 with the
    // house company of 2,600 among them.
    EXPECT_EQ(listColumn(list, "collectUid")[0], "c7b15e3a9f0d42e68a1c7b3e5d9f0a24");
    EXPECT_EQ(rowOf(list, "Co300"), 2);
    EXPECT_EQ(rowOf(list, "Co204"), 99);
    EXPECT_EQ(rowOf(list, "Co203"), -1);
    EXPECT_EQ(rowOf(list, "Cobrowser"), -1) << "never one's own";
    // The rankings still count every company.
    EXPECT_EQ(signedCall("load_my_ranking", me).count("success"), 1u);
}

TEST_F(StockList, EachListIsReadWhileAWriteHoldsTheDatabase) {
    const Login me = newAccount("reader");
    const Login other = newAccount("writer");
    hold(me, 0, publicId(other), 1000, 1);
    favour(me, 0, publicId(other));
    constexpr const char* kLists[] = {"load_all_stock_list", "load_favorite_stock_list",
                                      "load_own_stock_list"};
    // The first lists of the period walk the prices they show.
    std::vector<Fields> walked;
    for (const char* list : kLists) walked.push_back(signedCall(list, me));

    server::Database elsewhere = db();
    elsewhere.execute("BEGIN IMMEDIATE");
    elsewhere.prepare("UPDATE accounts SET money = money + 1 WHERE gamer_id = 'writer'").run();
    for (size_t i = 0; i < std::size(kLists); ++i) {
        const Fields list = signedCall(kLists[i], me);
        ASSERT_EQ(list.count("success"), 1u) << kLists[i];
        EXPECT_EQ(list.at("success"), "1") << kLists[i];
        EXPECT_GE(rowOf(list, "Cowriter"), 0) << kLists[i];
        EXPECT_EQ(listColumn(list, "collectPrice"), listColumn(walked[i], "collectPrice"))
            << kLists[i];
    }
    elsewhere.execute("ROLLBACK");
}

TEST_F(StockList, HoldingsAndFavouritesBelongToOneAccountAndOneBoard) {
    const Login me = newAccount("holder");
    const Login other = newAccount("issuer");
    const Login stranger = newAccount("nosy");
    const std::string id = publicId(other);
    hold(me, 0, id, 3'000'000'000, 30);
    hold(me, 0, id, 2000, 2);
    hold(me, 1, id, 500, 5);
    favour(me, 0, id);

    const Fields own = signedCall("load_own_stock_list", me);
    EXPECT_EQ(listColumn(own, "boughtPrice"), (std::vector<std::string>{"3000000000", "2000"}));
    EXPECT_EQ(listColumn(own, "boughtAmount"), (std::vector<std::string>{"30", "2"}));
    const auto trades = listColumn(own, "tradeIndex");
    ASSERT_EQ(trades.size(), 2u);
    EXPECT_NE(trades[0], trades[1]);
    EXPECT_EQ(listColumn(own, "registeredFavoriteId"), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(listColumn(own, "collectTradeStop"), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(listColumn(own, "collectTrash"), (std::vector<std::string>{"0", "0"}));
    const Fields all = signedCall("load_all_stock_list", stranger);
    EXPECT_EQ(listColumn(all, "soldAmount")[rowOf(all, "Coissuer")], "32")
        << "today's normal-board purchases";

    const Fields event = signedCall("simulation_load_own_stock_list", me);
    EXPECT_EQ(listColumn(event, "boughtAmount"), std::vector<std::string>{"5"});
    const Fields favourites = signedCall("load_favorite_stock_list", me);
    EXPECT_EQ(listColumn(favourites, "collectUid"), std::vector<std::string>{id});
    EXPECT_EQ(favourites.count("registeredFavoriteId"), 0u);
    EXPECT_TRUE(signedCall("simulation_load_favorite_stock_list", me).at("collectUid").empty());

    // Another account sees none of it, whatever it claims.
    for (const char* op :
         {"load_own_stock_list", "simulation_load_own_stock_list", "load_favorite_stock_list"})
        EXPECT_TRUE(signedCall(op, stranger, {{"account", "1"}}).at("collectUid").empty()) << op;
    Login forged = stranger;
    forged.gamerIdx = me.gamerIdx;
    EXPECT_EQ(signedCall("load_own_stock_list", forged).at("randomKey"), "4444");
    forged = me;
    forged.randomKey = "12345";
    EXPECT_EQ(signedCall("load_all_stock_list", forged).at("randomKey"), "4444");
}

}  // namespace
}  // namespace server_test
