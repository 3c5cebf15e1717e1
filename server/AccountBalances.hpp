#pragma once
// What an account holds, read and written as one record by every operation that moves it.
// Callers hold the server's database lock.
#include <cstdint>

#include "server/Database.hpp"

namespace server {

struct Balances {
    int64_t money = 0, cube = 0, fame = 0, exp = 0, ticket = 0;
};

class AccountBalances {
public:
    // All 0 for an account that is not there.
    static Balances of(Database& db, int64_t account);
    static void store(Database& db, int64_t account, const Balances& balances);
    // One balance set to `value`, the others left as they are.
    static void set(Database& db, int64_t account, int64_t Balances::*goods, int64_t value);
};

}  // namespace server
