/*
 * Maps accounts to their analytics ids and back through one table. An id is created when first
 * asked for, whereas the reverse lookup never creates one.
 */
#include "server/AnalyticsIds.hpp"

#include "server/RandomTokens.hpp"

namespace server {

std::string AnalyticsIds::of(Database& db, int64_t account) {
    auto known = db.prepare("SELECT analytics_id FROM analytics_ids WHERE account = ?1");
    known.bind(1, account);
    if (known.step()) return known.text(0);
    // Reached only when no row exists; the id is stored before it is returned, so later calls find
    // the same one.
    const std::string id = RandomTokens::analyticsId();
    db.prepare("INSERT INTO analytics_ids (account, analytics_id) VALUES (?1, ?2)")
        .bind(1, account)
        .bind(2, id)
        .run();
    return id;
}

std::optional<int64_t> AnalyticsIds::accountOf(Database& db, std::string_view analyticsId) {
    auto st = db.prepare("SELECT account FROM analytics_ids WHERE analytics_id = ?1");
    st.bind(1, analyticsId);
    if (!st.step()) return std::nullopt;
    return st.integer(0);
}

}  // namespace server
