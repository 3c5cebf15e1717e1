#pragma once
// The staff's salaries, billed by the server's clock: once for every whole day since the last
// payday (the company's founding before the first), whatever the game asks, each day once.
// The bill is the server's own staff records' salaries per day, taken from the money (never
// below 0) and told in one notice from the secretary. Callers hold the server's database lock.
#include <cstdint>

#include "server/Database.hpp"
#include "server/Edition.hpp"

namespace server {

class SalaryBill {
public:
    static constexpr int64_t DAY = 86400;

    // Bills the days that have passed by `now`; the money billed, 0 when no day had passed.
    static int64_t settle(Database& db, const Edition& edition, int64_t account, int64_t now);
};

}  // namespace server
