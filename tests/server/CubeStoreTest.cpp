// The cube stores: the server sells only the rows of its own price lists, at their price, and
// only for cubes the player has; chips and trade tickets only while the trading event is open,
// and the chip store stops at the limit of each event.
#include <atomic>
#include <thread>
#include <vector>

#include "game/app/tables/StoreOffers.hpp"
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using game::StoreOffer;
using game::StoreOffers;

// Checks the store calls by sending signed requests to a running server, while the fixture writes
// its starting state straight into the server's database file. A test signs up an account, sets
// its cubes, then buys with the helpers and compares the answer's success code and balances with a
// tally of its own or with what a fresh load reports. In these tests "1" is a sale, "0" a refused
// offer or no open event, "2" too few cubes and "3" a used-up chip limit.
class CubeStore : public ServerHarness {
protected:
    // Every test begins with an event open for an hour, so one that needs it closed or absent has
    // to change the row itself.
    CubeStore() { openEvent(3600); }
    // The edition's trading event, closing `closesIn` seconds from now; it replaces any other.
    void openEvent(int64_t closesIn) {
        server::Database db(folder.file("game.db").string());
        db.prepare("INSERT OR REPLACE INTO trading_events VALUES ('ko', '12/20 - 12/27', ?1)")
            .bind(1, clock.epochSeconds() + closesIn)
            .run();
    }
    // Sets the balance outright rather than adding to it. An id that matches no account updates no
    // row and raises no error here.
    void setCubes(const Login& login, int64_t cubes) {
        server::Database db(folder.file("game.db").string());
        db.prepare("UPDATE accounts SET cube = ?1 WHERE gamer_id = ?2")
            .bind(1, cubes)
            .bind(2, login.gamerId)
            .run();
    }
    // Reads through the server's own load call, so a test sees what a client would. A missing
    // field or text that is no number throws and fails the test.
    int64_t balance(const Login& login, const char* field) {
        return std::stoll(signedCall("load", login).at(field));
    }
    // Amount and price are strings so that a test can send empty, negative or non-numeric values
    // as they are.
    Fields buyMoney(const Login& login, const std::string& amount, const std::string& cubes) {
        return signedCall("buy_money_by_cube", login,
                          {{"money_amount", amount}, {"required_cube_num", cubes}});
    }
    // The offer need not be a row of the list: a test can pair any amount with any price.
    Fields buyChips(const Login& login, const StoreOffer& offer) {
        return signedCall("simulation_buy_chip_by_cube", login,
                          {{"chip_amount", std::to_string(offer.amount)},
                           {"required_cube_num", std::to_string(offer.cubes)}});
    }
    Fields buyTickets(const Login& login, const std::string& amount, const std::string& cubes) {
        return signedCall("simulation_buy_trade_ticket_by_cube", login,
                          {{"trade_ticket_amount", amount}, {"required_cube_num", cubes}});
    }
};

TEST_F(CubeStore, EachMoneyRowSellsItsAmountForItsPrice) {
    const Login login = newAccount("buyer");
    setCubes(login, 10'000);
    int64_t money = balance(login, "money");
    int64_t cubes = 10'000;
    for (const StoreOffer& offer : StoreOffers::money()) {
        const Fields bought =
            buyMoney(login, std::to_string(offer.amount), std::to_string(offer.cubes));
        // Stops at the first refusal, since the running tallies below hold only if every earlier
        // row was sold.
        ASSERT_EQ(bought.at("success"), "1") << offer.amount;
        money += offer.amount;
        cubes -= offer.cubes;
        EXPECT_EQ(std::stoll(bought.at("gamerMoney")), money) << offer.amount;
        EXPECT_EQ(std::stoll(bought.at("gamerCube")), cubes) << offer.amount;
    }
    // The answers could be right without the sale being stored, so the totals are read once more
    // by a load.
    EXPECT_EQ(balance(login, "money"), money);
    EXPECT_EQ(balance(login, "cube"), cubes);
}

TEST_F(CubeStore, AnOfferNotOnTheListOrBeyondTheCubesBuysNothing) {
    const Login login = newAccount("forger");
    setCubes(login, 20);
    const int64_t money = balance(login, "money");
    struct Claim {
        const char* amount;
        const char* cubes;
        const char* success;
    };
    // With 20 cubes the account can pay the price named in every claim but the last, so those
    // refusals come from the offer and not from the balance.
    for (const Claim c : {Claim{"5000", "4", "0"},       // under the row's price
                          Claim{"5001", "5", "0"},       // more than the row sells
                          Claim{"250000000", "1", "0"},  // the best row at the cheapest price
                          Claim{"-5000", "-5", "0"}, Claim{"9223372036854775807", "5", "0"},
                          Claim{"", "", "0"}, Claim{"lots", "5", "0"},
                          Claim{"100000", "50", "2"}}) {  // a row, but 20 cubes do not pay it
        EXPECT_EQ(buyMoney(login, c.amount, c.cubes).at("success"), c.success) << c.amount;
    }
    // Tickets and chips price their own rows: 3,500 chips cost 30 cubes, not 20.
    EXPECT_EQ(buyTickets(login, "50", "5").at("success"), "0");
    EXPECT_EQ(buyChips(login, {3500, 20}).at("success"), "0");
    EXPECT_EQ(balance(login, "money"), money);
    EXPECT_EQ(balance(login, "cube"), 20);
}

TEST_F(CubeStore, TheChipStoreStopsAtFiveBuysAnEvent) {
    const Login login = newAccount("chipper");
    setCubes(login, 1000);
    int64_t chips = 0;
    for (int buy = 1; buy <= StoreOffers::CHIP_BUYS_PER_EVENT; ++buy) {
        // Buys 1 to 5 take rows 1, 2, 0, 1, 2, which shows that the limit counts buys across rows
        // and not per row.
        const StoreOffer& offer = StoreOffers::chips()[static_cast<size_t>(buy % 3)];
        const Fields bought = buyChips(login, offer);
        ASSERT_EQ(bought.at("success"), "1") << buy;
        chips += offer.amount;
        EXPECT_EQ(std::stoll(bought.at("gamerChip")), chips);
        EXPECT_EQ(bought.at("chipBuyCount"), std::to_string(buy));
    }
    // Taken after the last allowed buy, so that the refused sixth can be shown to cost nothing.
    const int64_t cubes = balance(login, "cube");
    const Fields sixth = buyChips(login, StoreOffers::chips()[0]);
    EXPECT_EQ(sixth.at("success"), "3");
    EXPECT_EQ(sixth.at("chipBuyCount"), "5");
    EXPECT_EQ(balance(login, "cube"), cubes);
    // The count is the server's: a restart does not reset it.
    restart();
    EXPECT_EQ(buyChips(login, StoreOffers::chips()[0]).at("success"), "3");
}

TEST_F(CubeStore, ChipsAndTicketsSellOnlyWhileTheEventIsOpen) {
    const Login login = newAccount("latecomer");
    setCubes(login, 1000);
    const StoreOffer chips = StoreOffers::chips()[0];
    struct Case {
        const char* when;
        int64_t closesIn;  // seconds from now; none: no event at all
        bool hasEvent;
        const char* success;
    };
    // The closing second still sells: closesIn 0 stores a closing time equal to now, while -1 puts
    // it one second in the past.
    for (const Case c : {Case{"no event", 0, false, "0"}, Case{"closed", -1, true, "0"},
                         Case{"the closing second", 0, true, "1"}, Case{"open", 60, true, "1"}}) {
        {
            server::Database db(folder.file("game.db").string());
            // Removes the event left by the constructor or the previous case; without this, "no
            // event" would find one open.
            db.execute("DELETE FROM trading_events");
        }
        if (c.hasEvent) openEvent(c.closesIn);
        const int64_t cubes = balance(login, "cube");
        EXPECT_EQ(buyChips(login, chips).at("success"), c.success) << c.when;
        EXPECT_EQ(buyTickets(login, "5", "5").at("success"), c.success) << c.when;
        // Only a refusal must leave the cubes alone; the open cases have just spent some.
        if (std::string(c.success) != "1") {
            EXPECT_EQ(balance(login, "cube"), cubes) << c.when;
        }
    }
}

TEST_F(CubeStore, TheChipLimitCountsTheBuysOfEachEvent) {
    const Login login = newAccount("regular");
    setCubes(login, 1000);
    const StoreOffer offer = StoreOffers::chips()[0];
    for (int buy = 1; buy <= StoreOffers::CHIP_BUYS_PER_EVENT; ++buy)
        ASSERT_EQ(buyChips(login, offer).at("success"), "1") << buy;
    ASSERT_EQ(buyChips(login, offer).at("success"), "3");
    // The next event sells five again; the chips already held stay.
    clock.advance(4000);
    // The first event closed 400 seconds ago. The new row has the same edition and date text and
    // differs only in its closing time, yet the count must start again.
    openEvent(3600);
    // Asked before any new buy, so the count must already read 0 and not just restart with the
    // next sale.
    EXPECT_EQ(signedCall("simulation_event_participation", login, {}).at("chipBuyCount"), "0");
    const Fields first = buyChips(login, offer);
    ASSERT_EQ(first.at("success"), "1");
    EXPECT_EQ(first.at("chipBuyCount"), "1");
    // Five buys from the old event and one from the new: six times the row's amount.
    EXPECT_EQ(std::stoll(first.at("gamerChip")),
              offer.amount * (StoreOffers::CHIP_BUYS_PER_EVENT + 1));
}

TEST_F(CubeStore, TradeTicketsAddUpWithoutALimit) {
    const Login login = newAccount("ticketer");
    setCubes(login, 100);
    EXPECT_EQ(buyTickets(login, "50", "30").at("tradeTicket"), "50");
    // The answer gives the total held, 50 + 12 = 62, and 100 - 30 - 10 leaves 60 cubes.
    const Fields second = buyTickets(login, "12", "10");
    EXPECT_EQ(second.at("tradeTicket"), "62");
    EXPECT_EQ(second.at("gamerCube"), "60");
}

TEST_F(CubeStore, RacingBuysSpendTheLastCubesOnce) {
    const Login login = newAccount("racer");
    // Exactly the price of one row, so a second sale could only come from spending the same cubes
    // twice.
    setCubes(login, 5);
    const int64_t money = balance(login, "money");
    std::atomic<int> bought{0};
    std::vector<std::thread> taps;
    for (int i = 0; i < 8; ++i)
        taps.emplace_back([&] {
            if (buyMoney(login, "5000", "5").at("success") == "1") ++bought;
        });
    // The threads use locals of this test by reference, so all must end before the count is read
    // or the test returns.
    for (auto& tap : taps) tap.join();
    EXPECT_EQ(bought.load(), 1);
    EXPECT_EQ(balance(login, "cube"), 0);
    EXPECT_EQ(balance(login, "money"), money + 5000);
}

}  // namespace
}  // namespace server_test
