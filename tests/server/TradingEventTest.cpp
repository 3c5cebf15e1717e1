// The trading event on the server's clock: its period, the entry that starts the ticket clock,
// and tickets that only elapsed time gives, whatever the client claims, and only while the
// event is open.
#include <string>

#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// Tests plant an event in the database, enter it by a signed call, move the harness clock and then
// claim tickets. An entry must come before a claim, because it sets the moment from which time is
// counted. The expected totals follow one rule: a ticket falls due every 180 seconds, counted one
// second early, and a claim takes no more than is due. Time past the event's closing counts for
// nothing, and a new event needs a new entry.
class TradingEvent : public ServerHarness {
protected:
    server::Database db() { return server::Database(folder.file("game.db").string()); }
    void openEvent(int64_t closesIn) {
        db().prepare("INSERT OR REPLACE INTO trading_events VALUES ('ko', '12/20 - 12/27', ?1)")
            .bind(1, clock.epochSeconds() + closesIn)
            .run();
    }
    // Gives the ticket total after the claim, not the number gained, or "refused" with the success
    // code, so one comparison covers both outcomes.
    std::string charge(const Login& login, const std::string& claim) {
        const Fields answer =
            signedCall("simulation_add_ticket_by_time", login, {{"charged_num", claim}});
        return answer.at("success") == "1" ? answer.at("tradeTicketNum")
                                           : "refused " + answer.at("success");
    }
};

TEST_F(TradingEvent, NoEventMeansNoPeriodNoEntryAndNoClosingTime) {
    const Login me = newAccount("trader");
    EXPECT_EQ(signedCall("simulation_event_info", me).at("success"), "0");
    EXPECT_EQ(signedCall("simulation_event_participation", me).at("success"), "0");
    EXPECT_EQ(charge(me, "1"), "refused 0");
    // The load itself still works without an event and reports 0 as the closing time.
    EXPECT_EQ(signedCall("load", me).at("simulation_event_closing_time3"), "0");
}

TEST_F(TradingEvent, TheEntryStartsTheTicketClockOnceAndTheLoadNamesTheClosingTime) {
    openEvent(86400);
    const Login me = newAccount("trader");
    EXPECT_EQ(signedCall("simulation_event_info", me).at("eventPeriod"), "12/20 - 12/27");
    EXPECT_EQ(signedCall("load", me).at("simulation_event_closing_time3"),
              std::to_string(clock.epochSeconds() + 86400));

    const Fields entry = signedCall("simulation_event_participation", me);
    ASSERT_EQ(entry.at("success"), "1");
    EXPECT_EQ(entry.at("chargedTime"), std::to_string(clock.epochSeconds()));
    EXPECT_EQ(entry.at("tradeTicket"), "0");
    EXPECT_EQ(entry.at("chipNum"), "0");
    EXPECT_EQ(entry.at("chipBuyCount"), "0");
    // More than two ticket periods, so a restarted clock would show up as a later chargedTime.
    clock.advance(400);
    EXPECT_EQ(signedCall("simulation_event_participation", me).at("chargedTime"),
              entry.at("chargedTime"))
        << "entering again does not restart the clock";
}

TEST_F(TradingEvent, OnlyElapsedTimeGivesTicketsWhateverTheClaim) {
    openEvent(86400);
    const Login me = newAccount("trader");
    ASSERT_EQ(signedCall("simulation_event_participation", me).at("success"), "1");

    // One second before the first ticket falls due. A claim made too early is accepted but adds
    // nothing.
    clock.advance(178);
    EXPECT_EQ(charge(me, "0"), "0");
    EXPECT_EQ(charge(me, "5"), "0") << "no period has passed yet";
    clock.advance(1);  // 179 s: the period's last second, when the tick asks
    EXPECT_EQ(charge(me, "1"), "1");
    // At 400 seconds two periods have passed, the first already claimed, so even a huge claim adds
    // one.
    clock.advance(221);  // 400 s
    EXPECT_EQ(charge(me, "999999999"), "2") << "a huge claim gets what the clock gave";
    EXPECT_EQ(charge(me, "2"), "2") << "a replay gets nothing more";
    // Counted one second early, the third ticket is due at 3 * 180 - 1 = 539 seconds, so 538 still
    // gives two.
    clock.advance(138);  // 538 s
    EXPECT_EQ(charge(me, "1"), "2");
    clock.advance(1);  // 539 s
    EXPECT_EQ(charge(me, "1"), "3");
    // A negative, non-numeric or empty claim is refused outright, and the total of 4 below shows
    // that none of them took a ticket away.
    for (const char* forged : {"-4", "x", ""}) EXPECT_EQ(charge(me, forged), "refused 0");
    // Now 1,079 seconds, where the sixth ticket falls due. A claim of 1 takes one and leaves the
    // rest to be claimed later, until the fourth such claim finds nothing.
    clock.advance(540);  // three periods more, claimed one at a time
    EXPECT_EQ(charge(me, "1"), "4");
    EXPECT_EQ(charge(me, "1"), "5");
    EXPECT_EQ(charge(me, "1"), "6");
    EXPECT_EQ(charge(me, "1"), "6");
}

TEST_F(TradingEvent, TheClockStopsAtTheClosingTime) {
    openEvent(500);
    const Login me = newAccount("trader");
    ASSERT_EQ(signedCall("simulation_event_participation", me).at("success"), "1");
    // Ten times the event's length. The 500 seconds that count hold two full periods, and they can
    // still be claimed after closing.
    clock.advance(5000);
    EXPECT_EQ(charge(me, "100"), "2") << "500 s of the event give two tickets";
    EXPECT_EQ(signedCall("simulation_event_participation", newAccount("late")).at("success"), "0")
        << "a closed event takes no new entries";
}

TEST_F(TradingEvent, TheNextEventStartsItsOwnTicketClock) {
    openEvent(500);
    const Login me = newAccount("trader");
    ASSERT_EQ(signedCall("simulation_event_participation", me).at("success"), "1");
    clock.advance(5000);
    ASSERT_EQ(charge(me, "100"), "2");
    // The new event opens long after the first closed, while the account still holds its two
    // tickets.
    openEvent(86400);
    EXPECT_EQ(charge(me, "100"), "refused 0") << "not entered in this event yet";
    const Fields entry = signedCall("simulation_event_participation", me);
    EXPECT_EQ(entry.at("chargedTime"), std::to_string(clock.epochSeconds()));
    // Tickets carry over from the first event. Had the old clock run on, the 5,000 seconds would
    // have brought 27.
    EXPECT_EQ(charge(me, "100"), "2") << "the time between the events gives nothing";
    // The first period of the new event is measured from the new entry, so 179 seconds bring the
    // next ticket.
    clock.advance(179);
    EXPECT_EQ(charge(me, "100"), "3");
}

}  // namespace
}  // namespace server_test
