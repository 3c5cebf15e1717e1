// Trading on the share market against the server's own state: a purchase costs the server's
// price within the day's issue, a sale sells only the caller's holding and only once, the
// favourites answer by their codes, and a look at an owner's attendance costs fame once a day.
#include <atomic>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/ShareTradeRules.hpp"
#include "game/app/tables/StockCommission.hpp"
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using game::ShareTradeRules;

// A house company of the Korean market, first priced 4,200.
constexpr const char* kHouse = "a83e1b7d09c24f56b1e0d9a27c4f6e38";
// Used to work out the day's issue of kHouse through its level. It has to agree with the
// experience the server gives that company, or the counts of shares left come out wrong.
constexpr int64_t kHouseExp = 310000;

class ShareTrade : public ServerHarness {
protected:
    // Opens the file that the running server uses, so a test can set up states no request would
    // produce and can check what was stored rather than what was answered.
    server::Database db() { return server::Database(folder.file("game.db").string()); }
    // Gives the first column of the first row, or -1 when the query finds no row.
    int64_t value(const std::string& sql) {
        auto st = db().prepare(sql);
        return st.step() ? st.integer(0) : -1;
    }
    // The commission on a trade of `amount` now.
    int64_t fee(int64_t amount) { return game::StockCommission::of(amount, clock.epochSeconds()); }
    void setMoney(const Login& login, int64_t money) {
        db().prepare("UPDATE accounts SET money = ?1 WHERE gamer_id = ?2")
            .bind(1, money)
            .bind(2, login.gamerId)
            .run();
    }
    int64_t money(const Login& login) {
        return value("SELECT money FROM accounts WHERE gamer_id = '" + login.gamerId + "'");
    }
    // Ids and prices come as two lists in the same order, each entry closed by a slash. The first
    // loop finds the company's row, the second skips that many prices. With ids "a/b/c/" and
    // prices "10/20/30/", "b" is row 1 and gives "20". An id that is not listed gives an empty
    // string, on which std::stoll throws.
    std::string price(const Login& login, const std::string& company) {
        const Fields list = signedCall("load_all_stock_list", login);
        const std::string ids = list.at("collectUid"), prices = list.at("collectPrice");
        size_t row = 0, from = 0;
        for (size_t at = 0; (at = ids.find('/', from)) != std::string::npos; from = at + 1, ++row)
            if (ids.substr(from, at - from) == company) break;
        size_t p = 0;
        for (size_t i = 0; i < row; ++i) p = prices.find('/', p) + 1;
        return prices.substr(p, prices.find('/', p) - p);
    }
    // The amount is text so that tests can also send what is no valid number, such as an empty
    // string. No price is sent: the server sets it.
    Fields buy(const Login& login, const std::string& company, const std::string& amount) {
        return signedCall("buy_stock_limit", login,
                          {{"buy_stock_id", company}, {"buy_amount", amount}});
    }
    // Type "each" sells the one holding with this index, "all" sells every holding the caller has
    // in the company. For "all" the tests pass either 0 or a real index.
    Fields sell(const Login& login, const std::string& type, const std::string& company,
                int64_t tradeIdx) {
        return signedCall("sell_stock", login,
                          {{"sell_type", type},
                           {"sell_stock_id", company},
                           {"trade_idx", std::to_string(tradeIdx)}});
    }
    // The highest index over all accounts, so it is the caller's own only when read right after
    // their purchase, before anybody else buys.
    int64_t lastTrade() { return value("SELECT MAX(trade_idx) FROM share_holdings"); }
    // Sets the closing time to `closesIn` seconds after the test clock's present time. That second
    // itself still belongs to the event.
    void openEvent(int64_t closesIn) {
        db().prepare("INSERT OR REPLACE INTO trading_events VALUES ('ko', '12/20 - 12/27', ?1)")
            .bind(1, clock.epochSeconds() + closesIn)
            .run();
    }
    // The SELECT turns the gamer id into the account number that the wallet is stored under. An id
    // without an account inserts nothing.
    void setEventWallet(const Login& login, int64_t chips, int64_t tickets) {
        db().prepare(
                "INSERT OR REPLACE INTO event_wallets (account, chips, trade_tickets) SELECT idx, "
                "?1, ?2 FROM accounts WHERE gamer_id = ?3")
            .bind(1, chips)
            .bind(2, tickets)
            .bind(3, login.gamerId)
            .run();
    }
};

TEST_F(ShareTrade, APurchaseCostsTheServersPriceAndAForgedOrRefusedOneChangesNothing) {
    const Login me = newAccount("buyer");
    newAccount("rival");
    setMoney(me, 1'000'000);
    // Price and commission hold for one moment, so the clock is not advanced between this reading
    // and the checks on the purchase.
    const int64_t at = std::stoll(price(me, kHouse));

    const Fields bought = buy(me, kHouse, "10");
    ASSERT_EQ(bought.at("success"), "1");
    EXPECT_EQ(bought.at("realStockPrice"), std::to_string(at));
    EXPECT_EQ(bought.at("commission"), std::to_string(fee(10 * at)));
    EXPECT_EQ(bought.at("gamerMoney"), std::to_string(1'000'000 - 10 * at - fee(10 * at)));
    EXPECT_EQ(money(me), 1'000'000 - 10 * at - fee(10 * at));
    // The holding stores the whole outlay, commission included, and not the bare price of the
    // shares.
    EXPECT_EQ(value("SELECT bought_price FROM share_holdings"), 10 * at + fee(10 * at));

    struct Refusal {
        std::string company, amount, code;
    };
    // The public id is read from the database because purchases name a company by it and not by
    // the gamer id.
    const std::string rivalId = [&] {
        auto st = db().prepare("SELECT public_id FROM accounts WHERE gamer_id = 'rival'");
        return st.step() ? st.text(0) : "";
    }();
    const std::string ownId = [&] {
        auto st = db().prepare("SELECT public_id FROM accounts WHERE gamer_id = 'buyer'");
        return st.step() ? st.text(0) : "";
    }();
    // Code 4 stands for an amount that cannot be bought, 0 for a company the caller cannot buy, be
    // it unknown or their own, and 2 for too little money.
    for (const Refusal& r : {Refusal{kHouse, "7", "4"}, Refusal{kHouse, "-10", "4"},
                             Refusal{kHouse, "999999999999", "4"}, Refusal{kHouse, "", "4"},
                             Refusal{"no-such-company", "1", "0"}, Refusal{ownId, "1", "0"},
                             Refusal{rivalId, "50", "2"}}) {
        // The rival is last in the list: the earlier refusals happen with plenty of money, so lack
        // of it cannot be their cause. The balance of 10 set here is also what the check after the
        // loop expects.
        if (r.company == rivalId) setMoney(me, 10);
        EXPECT_EQ(buy(me, r.company, r.amount).at("success"), r.code) << r.amount;
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM share_holdings"), 1) << "nothing more bought";
    EXPECT_EQ(money(me), 10);

    db().prepare("UPDATE house_companies SET trade_stop = 1 WHERE public_id = ?1")
        .bind(1, kHouse)
        .run();
    // The money is put back first, so that code 3 comes from the suspension and not from an empty
    // purse.
    setMoney(me, 1'000'000);
    EXPECT_EQ(buy(me, kHouse, "1").at("success"), "3") << "suspended";
    EXPECT_EQ(money(me), 1'000'000);
}

TEST_F(ShareTrade, TheDayIssueIsTheServersOwnCountAcrossBuyersAndStartsAfreshTheNextDay) {
    const Login me = newAccount("buyer");
    const Login other = newAccount("other");
    // Far more than these purchases cost, so that only the day's issue can refuse one.
    setMoney(me, 4'000'000'000);
    setMoney(other, 4'000'000'000);
    const int64_t daily = ShareTradeRules::dailyShares(game::PlayerLevels::levelOf(kHouseExp));
    // Writes another player's holding straight into the table, on board 0, normal play. All but 40
    // of the day's shares are then gone without going through the purchase limits.
    db().prepare(
            "INSERT INTO share_holdings (account, board, public_id, bought_price, amount, "
            "bought_at) SELECT idx, 0, ?1, 0, ?2, ?3 FROM accounts WHERE gamer_id = 'other'")
        .bind(1, kHouse)
        .bind(2, daily - 40)
        .bind(3, clock.epochSeconds())
        .run();
    EXPECT_EQ(buy(me, kHouse, "50").at("success"), "4") << "40 are left";
    // The refused 50 took none of the 40 that were left, since 10 can still be bought. The total
    // sold is then daily - 40 + 10, the daily - 30 looked for in the list below.
    EXPECT_EQ(buy(me, kHouse, "10").at("success"), "1");
    const Fields list = signedCall("load_all_stock_list", me);
    EXPECT_NE(list.at("soldAmount").find(std::to_string(daily - 30)), std::string::npos);
    clock.advance(ShareTradeRules::DAY);
    EXPECT_EQ(buy(me, kHouse, "50").at("success"), "1") << "a new day, a new issue";
}

TEST_F(ShareTrade, EveryTradeIsChargedTheCommissionTheMarketShowsAtItsMoment) {
    const Login me = newAccount("payer");
    setMoney(me, 1'000'000'000);
    // The harness's clock starts on a Friday, 08:00 in the zone the server reads it in.
    std::tm local{};
    const std::time_t start = clock.epochSeconds();
    ASSERT_TRUE(localtime_r(&start, &local));
    // Taking the local time of day off the present time gives the last midnight. At 08:00 that is
    // 28,800 seconds back.
    const int64_t midnight =
        clock.epochSeconds() - local.tm_hour * 3600 - local.tm_min * 60 - local.tm_sec;
    struct Moment {
        const char* when;
        int64_t fromMidnight;
        int64_t percent;
    };
    // Friday 17:59 and 18:00, Saturday 09:00, Monday 09:00; each moment later than the last.
    int64_t paidIn = 0, paidOut = 0;
    // Offsets count from Friday's midnight and must rise, because the clock is only moved forward
    // by the difference. The first step goes from 08:00 to 17:59, which is 35,940 seconds.
    for (const Moment m :
         {Moment{"a weekday's working hours", 17 * 3600 + 59 * 60, 3},
          Moment{"a weekday's evening", 18 * 3600, 1}, Moment{"the weekend", 86400 + 9 * 3600, 1},
          Moment{"the next weekday", 3 * 86400 + 9 * 3600, 3}}) {
        clock.advance(static_cast<double>(midnight + m.fromMidnight - clock.epochSeconds()));
        // Checks the shared rule against the percentage written in the row, so that a change to
        // the rule's hours shows up here and not as a wrong sum further down.
        ASSERT_EQ(game::StockCommission::rate(clock.epochSeconds()), m.percent) << m.when;
        // Read anew each time, as the price may have changed with the clock.
        const int64_t at = std::stoll(price(me, kHouse));
        const int64_t before = money(me);
        const Fields bought = buy(me, kHouse, "50");
        ASSERT_EQ(bought.at("success"), "1") << m.when;
        // Works out the percentage without StockCommission::of, rounded down, from the full
        // hundreds and the remainder. At a price of 4,321 and 3 percent, 50 shares cost 216,050:
        // 2,160 * 3 = 6,480, and 50 * 3 / 100 = 1, together 6,481.
        const int64_t buyFee = 50 * at / 100 * m.percent + 50 * at % 100 * m.percent / 100;
        EXPECT_EQ(bought.at("commission"), std::to_string(buyFee)) << m.when;
        EXPECT_EQ(money(me), before - 50 * at - buyFee) << m.when;
        // Sells the 50 shares again at the same moment. The price cancels out, the player is down
        // by exactly two commissions, and no holding is carried into the next round.
        const Fields sold = sell(me, "all", kHouse, 0);
        ASSERT_EQ(sold.at("success"), "1") << m.when;
        EXPECT_EQ(sold.at("commission"), std::to_string(buyFee)) << m.when;
        EXPECT_EQ(money(me), before - 2 * buyFee) << m.when;
        paidIn += buyFee;
        paidOut += buyFee;
    }
    EXPECT_EQ(money(me), 1'000'000'000 - paidIn - paidOut);
}

// The seller has two holdings of one company, so that selling one by its index can be seen to
// leave the other alone.
TEST_F(ShareTrade, ASaleSellsOnlyTheCallersHoldingOnceAtTheServersPrice) {
    const Login me = newAccount("seller");
    const Login thief = newAccount("thief");
    setMoney(me, 1'000'000);
    ASSERT_EQ(buy(me, kHouse, "10").at("success"), "1");
    const int64_t first = lastTrade();
    ASSERT_EQ(buy(me, kHouse, "1").at("success"), "1");
    const int64_t second = lastTrade();
    const int64_t at = std::stoll(price(me, kHouse));
    const int64_t before = money(me);

    // Another player's index, a wrong company, an unknown type: refused, nothing moves.
    EXPECT_EQ(sell(thief, "each", kHouse, first).at("success"), "0");
    EXPECT_EQ(sell(thief, "all", kHouse, 0).at("success"), "0");
    // The index is the seller's own but the company is not the one it was bought in; both must
    // match.
    EXPECT_EQ(sell(me, "each", "c7b15e3a9f0d42e68a1c7b3e5d9f0a24", first).at("success"), "0");
    EXPECT_EQ(sell(me, "half", kHouse, first).at("success"), "0");
    EXPECT_EQ(money(me), before);
    // The tutorial's practice holding, which lives on the device only, sells for nothing.
    const Fields practice = sell(me, "each", "tutorialCompanyId1", -1);
    EXPECT_EQ(practice.at("success"), "1");
    EXPECT_EQ(practice.at("sellPrice"), "0");
    EXPECT_EQ(money(me), before);

    const Fields sold = sell(me, "each", kHouse, first);
    ASSERT_EQ(sold.at("success"), "1");
    // sellPrice is what the player receives, with the commission already taken off. The commission
    // is reported beside it and must not be subtracted again.
    EXPECT_EQ(sold.at("sellPrice"), std::to_string(10 * at - fee(10 * at)));
    EXPECT_EQ(sold.at("commission"), std::to_string(fee(10 * at)));
    EXPECT_EQ(sold.at("gamerMoney"), std::to_string(before + 10 * at - fee(10 * at)));
    EXPECT_EQ(sell(me, "each", kHouse, first).at("success"), "0") << "a replay sells nothing";
    EXPECT_EQ(money(me), before + 10 * at - fee(10 * at));
    EXPECT_EQ(
        value("SELECT COUNT(*) FROM share_holdings WHERE trade_idx = " + std::to_string(second)),
        1);

    // A suspended company's shares go for nothing, and all of them at once.
    ASSERT_EQ(buy(me, kHouse, "1").at("success"), "1");
    db().prepare("UPDATE house_companies SET trash = 1 WHERE public_id = ?1").bind(1, kHouse).run();
    const int64_t beforeAll = money(me);
    // Two holdings are left here, the second one from above and the one just bought. Although one
    // index is sent, "all" sells both. The unchanged balance shows that no commission is taken on
    // a sale for nothing.
    const Fields all = sell(me, "all", kHouse, lastTrade());
    ASSERT_EQ(all.at("success"), "1");
    EXPECT_EQ(all.at("sellPrice"), "0");
    EXPECT_EQ(money(me), beforeAll);
    EXPECT_EQ(value("SELECT COUNT(*) FROM share_holdings"), 0);
}

TEST_F(ShareTrade, APurchaseAskedForAgainByItsRequestIdIsAnsweredAgainAndBoughtOnce) {
    const Login me = newAccount("resender");
    setMoney(me, 1'000'000);
    // The same request_id in both calls marks the second as a resend. It gets the first answer's
    // balance, and neither a second holding nor a second payment follows.
    const Fields ask{{"buy_stock_id", kHouse}, {"buy_amount", "10"}, {"request_id", "buy-1"}};
    const Fields first = signedCall("buy_stock_limit", me, ask);
    ASSERT_EQ(first.at("success"), "1");
    EXPECT_EQ(signedCall("buy_stock_limit", me, ask).at("gamerMoney"), first.at("gamerMoney"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM share_holdings"), 1);
    EXPECT_EQ(std::to_string(money(me)), first.at("gamerMoney"));
}

TEST_F(ShareTrade, FiftyParallelSalesOfOneHoldingSellItOnce) {
    const Login me = newAccount("racer");
    setMoney(me, 1'000'000);
    ASSERT_EQ(buy(me, kHouse, "50").at("success"), "1");
    const int64_t trade = lastTrade();
    const int64_t before = money(me);
    const int64_t at = std::stoll(price(me, kHouse));

    constexpr int kSales = 50;
    std::atomic<int> ready = 0, sold = 0;
    std::vector<std::thread> sales;
    for (int i = 0; i < kSales; ++i)
        sales.emplace_back([&] {
            // Each thread reports in and then spins until all 50 have, so that the sales start
            // together. Started one by one, the first could be finished before the last begins,
            // and nothing would be raced.
            ++ready;
            while (ready < kSales) std::this_thread::yield();
            const Fields a = sell(me, "each", kHouse, trade);
            // Losing the race is an ordinary refusal and is not counted. The field is looked for
            // first, because an exception leaving a thread would end the process.
            if (a.count("success") && a.at("success") == "1") ++sold;
        });
    for (auto& s : sales) s.join();
    EXPECT_EQ(sold, 1);
    // The balance is checked as well as the count of successes: a sale that paid twice but
    // answered once would show only here.
    EXPECT_EQ(money(me), before + 50 * at - fee(50 * at));
}

TEST_F(ShareTrade, TheEventTradesForChipsAndATicketAPurchaseAndNeverTouchesTheMoney) {
    openEvent(86400);
    const Login me = newAccount("player");
    setMoney(me, 1'000'000);
    // Replaces the player's wallet before each attempt, so that one thing at a time is missing.
    auto wallet = [&](int64_t chips, int64_t tickets) {
        db().prepare(
                "INSERT OR REPLACE INTO event_wallets (account, chips, trade_tickets) SELECT idx, "
                "?1, ?2 FROM accounts WHERE gamer_id = 'player'")
            .bind(1, chips)
            .bind(2, tickets)
            .run();
    };
    auto buyInEvent = [&](const char* amount) {
        return signedCall("simulation_buy_stock_limit", me,
                          {{"buy_stock_id", kHouse}, {"buy_amount", amount}});
    };
    const int64_t at = std::stoll(price(me, kHouse));
    // Chips have to cover the commission too, so one chip less than this sum is refused with code
    // 2 even though tickets are there.
    const int64_t cost = 10 * at + fee(10 * at);
    wallet(cost - 1, 3);
    EXPECT_EQ(buyInEvent("10").at("success"), "2") << "one chip short";
    // Now the chips suffice exactly, so code 5 can only mean the missing ticket.
    wallet(cost, 0);
    EXPECT_EQ(buyInEvent("10").at("success"), "5") << "no ticket";
    // Seven chips over and two tickets leave 7 and 1 after the purchase: one ticket pays for the
    // whole purchase, not for each share.
    wallet(cost + 7, 2);
    const Fields bought = buyInEvent("10");
    ASSERT_EQ(bought.at("success"), "1");
    EXPECT_EQ(bought.at("gamerChip"), "7");
    EXPECT_EQ(bought.at("tradeTicket"), "1");
    EXPECT_EQ(money(me), 1'000'000);
    // Board 1 is the event's, board 0 normal play. The holding is kept apart, which is why the
    // ordinary sale below finds nothing to sell.
    EXPECT_EQ(value("SELECT board FROM share_holdings"), 1);

    // Sold on the event's board only, for chips.
    EXPECT_EQ(sell(me, "all", kHouse, 0).at("success"), "0") << "nothing held in normal play";
    const Fields sold =
        signedCall("simulation_sell_stock", me,
                   {{"sell_type", "all"}, {"sell_stock_id", kHouse}, {"trade_idx", "0"}});
    ASSERT_EQ(sold.at("success"), "1");
    // The proceeds less commission, plus the 7 chips left over from the purchase. The money stays
    // as it was.
    EXPECT_EQ(sold.at("gamerChip"), std::to_string(10 * at - fee(10 * at) + 7));
    EXPECT_EQ(money(me), 1'000'000);
}

TEST_F(ShareTrade, TheEventMarketTradesUpToItsClosingSecondByTheServersClock) {
    const Login me = newAccount("player");
    setMoney(me, 1'000'000);
    // Enough for about a thousand shares, so that neither chips nor the ten tickets run out and
    // only the event's hours can refuse a trade.
    const int64_t chips = 1000 * std::stoll(price(me, kHouse));
    setEventWallet(me, chips, 10);
    int64_t paid = 0;
    // Adds up what the answers say was paid, on success only. The price may differ after the clock
    // has moved, so the total cannot be worked out beforehand from one price.
    auto buyInEvent = [&] {
        const Fields a = signedCall("simulation_buy_stock_limit", me,
                                    {{"buy_stock_id", kHouse}, {"buy_amount", "1"}});
        if (a.at("success") == "1")
            paid += std::stoll(a.at("realStockPrice")) + std::stoll(a.at("commission"));
        return a.at("success");
    };
    auto sellInEvent = [&] {
        return signedCall("simulation_sell_stock", me,
                          {{"sell_type", "all"}, {"sell_stock_id", kHouse}, {"trade_idx", "0"}})
            .at("success");
    };
    EXPECT_EQ(buyInEvent(), "0") << "no event runs";

    openEvent(600);
    ASSERT_EQ(buyInEvent(), "1");
    ASSERT_EQ(buyInEvent(), "1");
    // The clock now stands exactly on the closing time, which still counts as open. One second
    // more and both buying and selling are refused.
    clock.advance(600);
    EXPECT_EQ(buyInEvent(), "1") << "the closing second still trades";
    clock.advance(1);
    EXPECT_EQ(buyInEvent(), "0") << "a purchase after the closing time";
    EXPECT_EQ(sellInEvent(), "0") << "a sale after the closing time";
    // Three purchases went through, two at the opening and one in the closing second. The refused
    // sale left them in place.
    EXPECT_EQ(value("SELECT COUNT(*) FROM share_holdings WHERE board = 1"), 3);
    EXPECT_EQ(value("SELECT chips FROM event_wallets"), chips - paid);
    // Ten tickets less three. The purchases refused before the opening and after the closing used
    // up none.
    EXPECT_EQ(value("SELECT trade_tickets FROM event_wallets"), 7);
    EXPECT_EQ(buy(me, kHouse, "1").at("success"), "1") << "normal play trades on";
}

TEST_F(ShareTrade, FavouritesAnswerByTheirCodesOnEachBoardApart) {
    const Login me = newAccount("fan");
    struct Step {
        const char* operation;
        const char* company;
        const char* code;
    };
    // The steps build on each other, so their order matters. Code 1 means done, 2 means already
    // registered or already gone, and 0 an unknown company. The event's list takes kHouse although
    // the normal one has it, and still holds it after the normal one lets it go.
    for (const Step& s :
         {Step{"favorite_stock_register", kHouse, "1"},
          Step{"favorite_stock_register", kHouse, "2"},
          Step{"favorite_stock_register", "no-such-company", "0"},
          Step{"simulation_favorite_stock_register", kHouse, "1"},
          Step{"favorite_stock_remove", kHouse, "1"}, Step{"favorite_stock_remove", kHouse, "2"},
          Step{"simulation_favorite_stock_remove", kHouse, "1"}})
        EXPECT_EQ(signedCall(s.operation, me, {{"favorite_stock_id", s.company}}).at("success"),
                  s.code)
            << s.operation;
}

TEST_F(ShareTrade, AnOwnersAttendanceIsTheirLastSignInAndALookCostsFameOnceADay) {
    const Login me = newAccount("watcher");
    newAccount("owner");
    // Moves well past the sign-up, so that the time found in the list can only come from the
    // owner's sign-in that follows.
    clock.advance(3 * ShareTradeRules::DAY);
    const int64_t signedInAt = clock.epochSeconds();
    ASSERT_EQ(signIn("owner", "pw-owner").at("success"), "1");
    const Fields list = signedCall("load_all_stock_list", me);
    EXPECT_NE(list.at("collectedLastLogin").find(std::to_string(signedInAt)), std::string::npos);

    // Set directly, and enough for two fees but not for three: 25, then 15 after the first look
    // and 5 after the one on the next day.
    db().prepare("UPDATE accounts SET fame = 25 WHERE gamer_id = 'watcher'").run();
    const Fields first = signedCall("consume_fame_for_lastlogin", me);
    ASSERT_EQ(first.at("success"), "1");
    EXPECT_EQ(first.at("gamerFame"), std::to_string(25 - ShareTradeRules::ATTENDANCE_FAME));
    // Again the same day: no fee.
    EXPECT_EQ(signedCall("consume_fame_for_lastlogin", me).at("gamerFame"),
              std::to_string(25 - ShareTradeRules::ATTENDANCE_FAME));
    clock.advance(ShareTradeRules::DAY);
    EXPECT_EQ(signedCall("consume_fame_for_lastlogin", me).at("gamerFame"), "5");
    clock.advance(ShareTradeRules::DAY);
    // On the third day the 5 that are left do not cover the fee, so the look is refused with code
    // 2 and the fame stays at 5 instead of going below zero.
    EXPECT_EQ(signedCall("consume_fame_for_lastlogin", me).at("success"), "2");
    EXPECT_EQ(value("SELECT fame FROM accounts WHERE gamer_id = 'watcher'"), 5);
}

}  // namespace
}  // namespace server_test
