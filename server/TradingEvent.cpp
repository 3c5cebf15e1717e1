/*
 * Looks up the edition's trading event by its code; an edition without a row yields none, not an
 * empty event.
 */
#include "server/TradingEvent.hpp"

namespace server {

std::optional<TradingEvent> TradingEvent::of(Database& db, const Edition& edition) {
    auto st = db.prepare("SELECT period, closing_time FROM trading_events WHERE edition = ?1");
    st.bind(1, edition.code());
    if (!st.step()) return std::nullopt;
    return TradingEvent{st.text(0), st.integer(1)};
}

}  // namespace server
