/*
 * Stores when each account's beginner's window started and derives its end by adding APPLY_TIME.
 * Project ratios are worked out from that end.
 */
#include "server/BeginnersWindow.hpp"

#include "game/app/tables/BeginnersWingsRules.hpp"

namespace server {

using game::BeginnersWingsRules;

int64_t BeginnersWindow::open(Database& db, int64_t account, int64_t now) {
    // An existing row is left untouched, so opening again cannot restart the window. The end is
    // then read back from the stored start, not from `now`.
    db.prepare("INSERT OR IGNORE INTO beginners_wings (account, start_time) VALUES (?1, ?2)")
        .bind(1, account)
        .bind(2, now)
        .run();
    return endOf(db, account).value_or(now + BeginnersWingsRules::APPLY_TIME);
}

std::optional<int64_t> BeginnersWindow::endOf(Database& db, int64_t account) {
    auto st = db.prepare("SELECT start_time FROM beginners_wings WHERE account = ?1");
    st.bind(1, account);
    if (!st.step()) return std::nullopt;
    return st.integer(0) + BeginnersWingsRules::APPLY_TIME;
}

// Asking for a ratio does not open the window; an account without one gets NO_BONUS.
int32_t BeginnersWindow::ratioFor(Database& db, int64_t account, int64_t project, int64_t now) {
    const auto end = endOf(db, account);
    if (!end) return BeginnersWingsRules::NO_BONUS;
    return BeginnersWingsRules::ratioAt(static_cast<int32_t>(project), *end, now);
}

}  // namespace server
