/*
 * Loads, saves and reports an account's video cycle. read() creates the row that write() updates,
 * so it has to come first for a new account.
 */
#include "server/VideoCycles.hpp"

#include <sodium.h>

namespace server {

namespace {

constexpr int64_t kNoRest = -1;

// Dropping 11 of 64 bits leaves 53, so the seed lies between 0 and 2^53 - 1.
int64_t freshSeed() {
    uint64_t bits = 0;
    randombytes_buf(&bits, sizeof bits);
    // Whole in a double too, so no reader of the answer can round it.
    return static_cast<int64_t>(bits >> 11);
}

}  // namespace

VideoCycle VideoCycle::read(Database& db, int64_t account) {
    // An existing row wins over the insert, so the seed drawn on a later call is discarded and the
    // first one stays.
    db.prepare("INSERT OR IGNORE INTO video_cycles (account, gift_seed) VALUES (?1, ?2)")
        .bind(1, account)
        .bind(2, freshSeed())
        .run();
    auto row = db.prepare(
        "SELECT shop_count, rest_start, gift_seed, gift_paid_for FROM video_cycles "
        "WHERE account = ?1");
    row.bind(1, account);
    VideoCycle cycle;
    if (!row.step()) return cycle;
    cycle.shopCount = row.integer(0);
    if (row.integer(1) != kNoRest) cycle.restStart = row.integer(1);
    cycle.giftSeed = row.integer(2);
    cycle.giftPaidFor = row.integer(3);
    return cycle;
}

// The seed is left out of the update on purpose: a changed giftSeed in the struct is not saved.
void VideoCycle::write(Database& db, int64_t account) const {
    db.prepare(
          "UPDATE video_cycles SET shop_count = ?1, rest_start = ?2, gift_paid_for = ?3 "
          "WHERE account = ?4")
        .bind(1, shopCount)
        .bind(2, restStart.value_or(kNoRest))
        .bind(3, giftPaidFor)
        .bind(4, account)
        .run();
}

void VideoCycle::addTo(Answer& answer) const {
    answer.set("freeAdCount", shopCount)
        .set("freeAdStartTime", restStart.value_or(kNoRest))
        .set("giftBoxSeed", giftSeed);
}

}  // namespace server
