/*
 * Stores confirmed video views and finds the one to pay. claimable() only looks; the view stays
 * claimable until markPaid() is called with its key.
 */
#include "server/VideoViews.hpp"

namespace server {

// A repeated confirmation changes neither the account, the time nor the paid mark, so it cannot
// reopen a paid view.
void VideoViews::confirm(Database& db, int64_t account, std::string_view viewKey, int64_t now) {
    db.prepare(
          "INSERT INTO video_views (view_key, account, confirmed_at) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (view_key) DO NOTHING")
        .bind(1, viewKey)
        .bind(2, account)
        .bind(3, now)
        .run();
}

std::optional<std::string> VideoViews::claimable(Database& db, int64_t account, int64_t now) {
    auto view = db.prepare(
        "SELECT view_key FROM video_views WHERE account = ?1 AND paid = 0 "
        "AND confirmed_at BETWEEN ?2 AND ?3 ORDER BY confirmed_at, view_key LIMIT 1");
    // Both ends count: at now = 1000, confirmations from 880 to 1000 qualify.
    view.bind(1, account).bind(2, now - CLAIM_SECONDS).bind(3, now);
    if (!view.step()) return std::nullopt;
    return view.text(0);
}

void VideoViews::markPaid(Database& db, std::string_view viewKey) {
    db.prepare("UPDATE video_views SET paid = 1 WHERE view_key = ?1").bind(1, viewKey).run();
}

}  // namespace server
