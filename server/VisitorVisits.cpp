#include "server/VisitorVisits.hpp"

#include <sodium.h>

namespace server {

namespace {

using game::VisitorRules;

// The game's clock runs from the server's answers and its tap reaches the server a moment
// later.
constexpr int64_t kClockSlack = 5;

const char* nameOf(VisitorRules::Visitor visitor) {
    return visitor == VisitorRules::Visitor::SPY ? "spy" : "reporter";
}

}  // namespace

int64_t VisitorVisits::seedOf(Database& db, int64_t account) {
    uint64_t bits = 0;
    randombytes_buf(&bits, sizeof bits);
    // Whole in a double too, so no reader of the answer can round it.
    db.prepare("INSERT OR IGNORE INTO visitor_seeds (account, seed) VALUES (?1, ?2)")
        .bind(1, account)
        .bind(2, static_cast<int64_t>(bits >> 11))
        .run();
    auto seed = db.prepare("SELECT seed FROM visitor_seeds WHERE account = ?1");
    seed.bind(1, account);
    return seed.step() ? seed.integer(0) : 0;
}

std::optional<int32_t> VisitorVisits::takeTap(Database& db, int64_t account,
                                              VisitorRules::Visitor visitor, int64_t appearedAt,
                                              int32_t topFloor, int64_t now) {
    // Compared one way only, so that no claimed second can overflow the difference.
    if (appearedAt > now + kClockSlack || appearedAt < now - VisitorRules::STAY - kClockSlack)
        return std::nullopt;
    if (!VisitorRules::appears(seedOf(db, account), visitor, appearedAt, topFloor))
        return std::nullopt;

    // Each visit is its own row: a visit the game lost track of (a restart in its stay) does
    // not stand in the way of the next one.
    db.prepare(
          "INSERT INTO visitor_visits (account, visitor, appeared_at, taps) VALUES (?1, ?2, ?3, 0) "
          "ON CONFLICT (account, visitor, appeared_at) DO NOTHING")
        .bind(1, account)
        .bind(2, nameOf(visitor))
        .bind(3, appearedAt)
        .run();
    auto taps = db.prepare(
        "SELECT taps FROM visitor_visits WHERE account = ?1 AND visitor = ?2 AND appeared_at = ?3");
    taps.bind(1, account).bind(2, nameOf(visitor)).bind(3, appearedAt);
    if (!taps.step() || taps.integer(0) >= VisitorRules::PAID_TAPS) return std::nullopt;
    const auto tap = static_cast<int32_t>(taps.integer(0));
    db.prepare(
          "UPDATE visitor_visits SET taps = taps + 1 WHERE account = ?1 AND visitor = ?2 "
          "AND appeared_at = ?3")
        .bind(1, account)
        .bind(2, nameOf(visitor))
        .bind(3, appearedAt)
        .run();
    return tap;
}

}  // namespace server
