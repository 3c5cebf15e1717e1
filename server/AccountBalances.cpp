/*
 * Reads and writes an account's five balances as one record. The column order of the SELECT must
 * match the field order of Balances, since the values are filled in by position.
 */
#include "server/AccountBalances.hpp"

namespace server {

Balances AccountBalances::of(Database& db, int64_t account) {
    auto st = db.prepare("SELECT money, cube, fame, exp, ticket FROM accounts WHERE idx = ?1");
    st.bind(1, account);
    if (!st.step()) return {};
    return Balances{st.integer(0), st.integer(1), st.integer(2), st.integer(3), st.integer(4)};
}

void AccountBalances::store(Database& db, int64_t account, const Balances& b) {
    db.prepare(
          "UPDATE accounts SET money = ?1, cube = ?2, fame = ?3, exp = ?4, ticket = ?5 "
          "WHERE idx = ?6")
        .bind(1, b.money)
        .bind(2, b.cube)
        .bind(3, b.fame)
        .bind(4, b.exp)
        .bind(5, b.ticket)
        .bind(6, account)
        .run();
}

// Reads the record, changes the one field the member pointer picks, and writes all five back, so a
// balance changed in between would be overwritten.
void AccountBalances::set(Database& db, int64_t account, int64_t Balances::*goods, int64_t value) {
    Balances balances = of(db, account);
    balances.*goods = value;
    store(db, account, balances);
}

}  // namespace server
