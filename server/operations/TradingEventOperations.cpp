// The trading event: its period, the entry that starts an account's ticket clock, and the
// trade tickets that clock gives. The server counts the tickets from its own clock alone: a
// client's claim never adds more than the whole periods since the entry, and the clock stops
// at the event's closing time.
#include <algorithm>
#include <optional>

#include "game/app/tables/TradeTicketRules.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/TradingEvent.hpp"

namespace server {

Answer GameServer::simulationEventInfo(const Session& s) {
    const auto event = TradingEvent::of(db_, s.edition);
    if (!event) return Answer().set("success", kRefused);
    return Answer().set("success", kDone).set("eventPeriod", event->period);
}

Answer GameServer::simulationEventParticipation(const Session& s) {
    const auto event = TradingEvent::of(db_, s.edition);
    if (!event || event->closingTime <= s.now) return Answer().set("success", kRefused);
    // The first entry of an event starts its ticket clock; later ones find it running.
    db_.prepare(
           "INSERT INTO event_entries (account, charged_time, event_closing_time) "
           "VALUES (?1, ?2, ?3) ON CONFLICT (account) DO UPDATE SET charged_time = ?2, "
           "tickets_by_time = 0, event_closing_time = ?3 WHERE event_closing_time != ?3")
        .bind(1, s.account)
        .bind(2, s.now)
        .bind(3, event->closingTime)
        .run();
    db_.prepare("INSERT OR IGNORE INTO event_wallets (account) VALUES (?1)")
        .bind(1, s.account)
        .run();
    auto st = db_.prepare(
        "SELECT e.charged_time, w.chips, w.trade_tickets, "
        "CASE WHEN w.chip_buys_event = ?2 THEN w.chip_buys ELSE 0 END FROM event_entries e "
        "JOIN event_wallets w ON w.account = e.account WHERE e.account = ?1");
    st.bind(1, s.account);
    // Chip buys of an earlier event no longer count against this one's limit.
    st.bind(2, event->closingTime);
    st.step();
    return Answer()
        .set("success", kDone)
        .set("chargedTime", st.integer(0))
        .set("chipNum", st.integer(1))
        .set("tradeTicket", st.integer(2))
        .set("chipBuyCount", st.integer(3));
}

Answer GameServer::simulationAddTicketByTime(const Session& s) {
    const auto event = TradingEvent::of(db_, s.edition);
    const auto claimed = s.form.integer("charged_num");
    if (!event || !claimed || *claimed < 0) return Answer().set("success", kRefused);
    auto st = db_.prepare(
        "SELECT e.charged_time, w.trade_tickets, e.tickets_by_time FROM event_entries e JOIN "
        "event_wallets w ON w.account = e.account WHERE e.account = ?1 "
        "AND e.event_closing_time = ?2");
    st.bind(1, s.account);
    st.bind(2, event->closingTime);
    if (!st.step()) return Answer().set("success", kRefused);
    const int64_t chargedTime = st.integer(0), tickets = st.integer(1), given = st.integer(2);
    // Tickets come only while the event is open.
    const int64_t earned = game::TradeTicketRules::ticketsEarned(
        std::min(s.now, event->closingTime - 1) - chargedTime);
    const int64_t added = std::clamp<int64_t>(earned - given, 0, *claimed);
    db_.prepare(
           "UPDATE event_entries SET tickets_by_time = tickets_by_time + ?2 WHERE account = ?1")
        .bind(1, s.account)
        .bind(2, added)
        .run();
    db_.prepare("UPDATE event_wallets SET trade_tickets = trade_tickets + ?2 WHERE account = ?1")
        .bind(1, s.account)
        .bind(2, added)
        .run();
    return Answer().set("success", kDone).set("tradeTicketNum", tickets + added);
}

}  // namespace server
