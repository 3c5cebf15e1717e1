// The trade shop against the server's own records: the exchange hires the table's staff member
// for the table's chips and pays his money once, a forged row, code or price changes nothing, a
// player's limit and the edition's stock hold however the requests come, and the shop closes a
// day after the event's market.
#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/app/tables/TradeShopOffers.hpp"
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using game::TradeShopOffers;

// Tests send signed requests for the shop's listing and its exchange, then compare the answers
// with rows read straight from the server's database file. The fixture plants the event and the
// chip balances in that same file, so a test opens the event, gives an account chips and only then
// exchanges. Closing times are counted from the harness clock, which a test moves by hand.
// Refusals are told apart by their success code, and balances are read back to show what was or
// was not taken.
class TradeShop : public ServerHarness {
protected:
    server::Database db() { return server::Database(folder.file("game.db").string()); }
    int64_t value(const std::string& sql) {
        auto st = db().prepare(sql);
        return st.step() ? st.integer(0) : -1;
    }
    // Kept from the last openEvent, so that a test can plant hires under the very closing time the
    // open event has.
    int64_t closingTime = 0;
    // Replaces the edition's event with one closing this many seconds from now. Opening it again
    // with another closing time makes a new event.
    void openEvent(int64_t closesIn) {
        closingTime = clock.epochSeconds() + closesIn;
        db().prepare("INSERT OR REPLACE INTO trading_events VALUES ('ko', '12/20 - 12/27', ?1)")
            .bind(1, closingTime)
            .run();
    }
    // Sets the balance outright rather than adding to it. The account must exist already, since
    // the SELECT finds no row for an unknown gamer id and then nothing is written.
    void setChips(const Login& login, int64_t chips) {
        db().prepare(
                "INSERT OR REPLACE INTO event_wallets (account, chips) SELECT idx, ?1 FROM "
                "accounts WHERE gamer_id = ?2")
            .bind(1, chips)
            .bind(2, login.gamerId)
            .run();
    }
    // Appends the account lookup to the query, so the text passed in must end in an open
    // comparison such as "account =". Gives -1 when no row matches, which keeps a missing wallet
    // apart from one holding 0 chips.
    int64_t of(const Login& login, const std::string& sql) {
        auto st = db().prepare(sql + " (SELECT idx FROM accounts WHERE gamer_id = ?1)");
        st.bind(1, login.gamerId);
        return st.step() ? st.integer(0) : -1;
    }
    int64_t chips(const Login& l) {
        return of(l, "SELECT chips FROM event_wallets WHERE account =");
    }
    int64_t money(const Login& l) { return of(l, "SELECT money FROM accounts WHERE idx ="); }
    int64_t staffCount(const Login& l) {
        return of(l, "SELECT COUNT(*) FROM staff WHERE account =");
    }
    // The exchange of a row as the shop sends it, or with some fields forged.
    Fields exchange(const Login& login, int64_t row, Fields overrides = {}) {
        // The row indexes the table before the overrides apply, so it must be a real one. A forged
        // row number goes in through recruit_order in the overrides.
        const auto& offer = TradeShopOffers::rows()[static_cast<size_t>(row)];
        Fields form{{"applicantId", std::to_string(offer.hireCode)},
                    {"cost_chip", std::to_string(offer.chipCost)},
                    {"recruit_order", std::to_string(row)}};
        // An override replaces a field of the same name or adds a new one, such as request_id.
        for (const auto& [k, v] : overrides) form[k] = v;
        return signedCall("simulation_event_recruit", login, form);
    }
};

TEST_F(TradeShop, TheShopListsTheStockLeftItsTotalAndTheCallersTakes) {
    const Login me = newAccount("trader");
    EXPECT_EQ(signedCall("simulation_trade_shop_info", me).at("success"), "0") << "no event";
    openEvent(86400);
    const Login other = newAccount("other");
    setChips(me, 100'000'000);
    setChips(other, 100'000'000);
    // Three takes of row 3, two by the caller and one by the other player, and one of row 0 by the
    // other player: enough to tell the shared count from the caller's own.
    ASSERT_EQ(exchange(me, 3).at("success"), "1");
    ASSERT_EQ(exchange(me, 3).at("success"), "1");
    ASSERT_EQ(exchange(other, 3).at("success"), "1");
    ASSERT_EQ(exchange(other, 0).at("success"), "1");

    const Fields shop = signedCall("simulation_trade_shop_info", me);
    ASSERT_EQ(shop.at("success"), "1");
    for (int32_t row = 0; row < TradeShopOffers::ROWS; ++row) {
        const auto& offer = TradeShopOffers::rows()[static_cast<size_t>(row)];
        // Row 3 has lost three and row 0 one, so their remaining stock is the total less 3 and
        // less 1. The caller's own count is 2 for row 3 and 0 for row 0.
        const int64_t everyone = row == 3 ? 3 : row == 0 ? 1 : 0;
        const int64_t mine = row == 3 ? 2 : 0;
        // The answer numbers its fields from 1 while the table counts from 0, so row 3 is read
        // from remainEventReward4.
        const std::string n = std::to_string(row + 1);
        EXPECT_EQ(shop.at("maxEventReward" + n), std::to_string(offer.stock)) << row;
        EXPECT_EQ(shop.at("remainEventReward" + n), std::to_string(offer.stock - everyone)) << row;
        EXPECT_EQ(shop.at("gamerGetReward" + n), std::to_string(mine)) << row;
    }
}

TEST_F(TradeShop, AnExchangeHiresTheRowsStaffForItsChipsAndPaysItsMoney) {
    openEvent(86400);
    const Login me = newAccount("trader");
    // An uneven balance shows that the price is subtracted: 12,345,678 less 10,000,000 leaves
    // 2,345,678, both in the answer and in the wallet.
    setChips(me, 12'345'678);
    const int64_t moneyBefore = money(me);
    const Fields hired = exchange(me, 0);
    ASSERT_EQ(hired.at("success"), "1");
    EXPECT_EQ(hired.at("hireStaffId"), "5098") << "the code 5099 hires the staff member 5098";
    EXPECT_EQ(hired.at("gamerChip"), "2345678");
    EXPECT_EQ(chips(me), 2'345'678);
    EXPECT_EQ(hired.at("gamerMoney"), std::to_string(moneyBefore + 10'000'000));
    EXPECT_EQ(money(me), moneyBefore + 10'000'000);
    const std::string slot = hired.at("hireApplicantOrder");
    // The slot named in the answer must be where the new member is stored.
    EXPECT_EQ(of(me, "SELECT staff_id FROM staff WHERE slot = " + slot + " AND account ="), 5098);
    std::vector<std::string> book;
    // The book comes as one string of flags parted by commas. An account that has hired just this
    // member has a single flag set, at index 97 for staff member 5098.
    std::stringstream flags(hired.at("collectBook5"));
    for (std::string flag; std::getline(flags, flag, ',');) book.push_back(flag);
    ASSERT_EQ(book.size(), 100u);
    for (size_t i = 0; i < book.size(); ++i)
        EXPECT_EQ(book[i], i == 97 ? "1" : "0") << "the book holds the member hired, at " << i;
}

TEST_F(TradeShop, AForgedRowCodeOrPriceIsRefusedAndChangesNothing) {
    openEvent(86400);
    const Login me = newAccount("trader");
    // Far more than row 0 costs, so a lack of chips cannot be what refuses these requests.
    setChips(me, 100'000'000);
    const int64_t moneyBefore = money(me), staffBefore = staffCount(me);
    // Each entry spoils one field of an otherwise valid exchange of row 0. The negative price
    // would add chips if it were subtracted, the long one does not fit in 64 bits, and 5098 is the
    // id of the staff member hired, not the code 5099 that hires him.
    const Fields forgeries[] = {
        {{"cost_chip", "1"}},
        {{"cost_chip", "-10000000"}},
        {{"cost_chip", "99999999999999999999"}},
        {{"applicantId", "5098"}},
        {{"applicantId", "4096"}},
        {{"recruit_order", "4"}},
        {{"recruit_order", "-1"}},
        {{"recruit_order", "x"}},
        {{"recruit_order", ""}},
    };
    for (const Fields& forged : forgeries) {
        const Fields answer = exchange(me, 0, forged);
        EXPECT_EQ(answer.at("success"), "6")
            << forged.begin()->first << "=" << forged.begin()->second;
    }
    EXPECT_EQ(chips(me), 100'000'000);
    EXPECT_EQ(money(me), moneyBefore);
    EXPECT_EQ(staffCount(me), staffBefore);
}

TEST_F(TradeShop, EachPlayersLimitHoldsAndAReplayHiresOnce) {
    openEvent(86400);
    const Login me = newAccount("trader");
    setChips(me, 100'000'000);
    // The same exchange sent again under its request id is answered again, not carried out.
    const Fields first = exchange(me, 0, {{"request_id", "shop-1"}});
    ASSERT_EQ(first.at("success"), "1");
    // The whole answer must match the first, not just its success code, and the balance below
    // shows a single charge of 10,000,000.
    EXPECT_EQ(exchange(me, 0, {{"request_id", "shop-1"}}), first);
    EXPECT_EQ(chips(me), 90'000'000);
    // Without the shop-1 id this counts as a new exchange, so the player's limit refuses it.
    EXPECT_EQ(exchange(me, 0).at("success"), "4") << "row 0 is one per player";

    // Row 1 allows two per player. The two cost 10,000,000 together, which brings the balance from
    // 90,000,000 to 80,000,000, and the refused third costs nothing.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(exchange(me, 1).at("success"), "1");
    EXPECT_EQ(exchange(me, 1).at("success"), "4");
    EXPECT_EQ(chips(me), 80'000'000);

    // The limit holds for this event; a new event counts afresh.
    openEvent(2 * 86400);
    EXPECT_EQ(exchange(me, 0).at("success"), "1");
}

TEST_F(TradeShop, ManyExchangesAtOnceTakeTheLimitOnce) {
    openEvent(86400);
    const Login me = newAccount("trader");
    // Enough for all twelve exchanges at 50,000 each, so chips cannot be what stops the later
    // ones.
    setChips(me, 100'000'000);
    constexpr int kRequests = 12;
    std::atomic<int> ready = 0, hired = 0;
    std::vector<std::thread> racers;
    for (int i = 0; i < kRequests; ++i)
        racers.emplace_back([&] {
            // Each thread reports in and then spins until the last one has started, so that the
            // requests overlap instead of running one after another.
            ++ready;
            while (ready < kRequests) std::this_thread::yield();
            if (exchange(me, 3).at("success") == "1") ++hired;
        });
    for (auto& r : racers) r.join();
    // Row 3 allows three per player. A server that counted earlier hires and stored the new one in
    // separate steps could let more through here.
    EXPECT_EQ(hired, 3);
    EXPECT_EQ(chips(me), 100'000'000 - 3 * 50'000);
}

TEST_F(TradeShop, AnExchangeIsRefusedByItsCodeWhenItCannotBeMade) {
    openEvent(86400);
    const Login me = newAccount("trader");
    const Login rivals = newAccount("rivals");

    // Row 3 costs 50,000.
    setChips(me, 49'999);
    EXPECT_EQ(exchange(me, 3).at("success"), "2") << "one chip short";

    // Another player has taken the whole stock of row 0.
    for (int i = 0; i < TradeShopOffers::rows()[0].stock; ++i)
        db().prepare(
                "INSERT INTO trade_shop_hires (account, edition, event_closing_time, "
                "offer_row, hired_at) SELECT idx, 'ko', ?1, 0, 0 FROM accounts WHERE gamer_id = "
                "'rivals'")
            .bind(1, closingTime)
            .run();
    // With chips to spare and no hire of row 0 by this player, only the stock can refuse him. The
    // planted rows belong to another account but count against the same event.
    setChips(me, 100'000'000);
    EXPECT_EQ(exchange(me, 0).at("success"), "3") << "none left";

    // Every usable slot filled.
    db().prepare(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
            "INSERT OR IGNORE INTO staff SELECT a.idx, n.i, 1002, 0, 0, 0, 0, 0 FROM accounts a, "
            "n WHERE a.gamer_id = 'trader'")
        .run();
    // The fill covers slots 0 to 199 and leaves any that were already taken as they are.
    EXPECT_EQ(exchange(me, 3).at("success"), "0") << "the staff list is full";
    EXPECT_EQ(chips(me), 100'000'000);
}

TEST_F(TradeShop, TheShopHiresUntilADayAfterTheEventsClosingTime) {
    openEvent(100);
    const Login me = newAccount("trader");
    setChips(me, 100'000'000);
    // One second short of a full day after the closing time.
    clock.advance(100 + 86399);
    EXPECT_EQ(exchange(me, 3).at("success"), "1") << "the market has closed, the shop has not";
    // Exactly 86,400 seconds after closing, and already too late: the end of that day is not part
    // of it. One earlier hire is below row 3's limit of three, so the time is the cause.
    clock.advance(1);
    EXPECT_EQ(exchange(me, 3).at("success"), "5");
    EXPECT_EQ(chips(me), 100'000'000 - 50'000);
}

}  // namespace
}  // namespace server_test
