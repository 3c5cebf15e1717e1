#pragma once
// The staff book of an account: every staff id the company has ever held. Callers hold the
// server's database lock.
#include <cstdint>

#include "server/Answer.hpp"
#include "server/Database.hpp"

namespace server {

class StaffBook {
public:
    // Items per star grade: staff ids G001 to G100.
    static constexpr int kWidth = 100;

    // Marks an id as collected; an id collected before stays as it was.
    static void collect(Database& db, int64_t account, int64_t staffId);
    // The fields collectBook1 to collectBook5: per star grade one flag per item, by ",".
    static void addTo(Answer& answer, Database& db, int64_t account);
};

}  // namespace server
