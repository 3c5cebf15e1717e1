#pragma once
// Each account's beginner's hour on the server's clock. It opens once, when the company is
// founded; an account that came before the hour was kept counts as having had it long ago.
// Only inside it does a floor's first project start shortened. Callers hold the server's
// database lock.
#include <cstdint>
#include <optional>

#include "server/Database.hpp"

namespace server {

class BeginnersWindow {
public:
    // The end of an hour had long ago.
    static constexpr int64_t kLongOver = 0;

    // The end of the account's hour (server seconds), opening it at `now` if it never was.
    static int64_t open(Database& db, int64_t account, int64_t now);
    // The end of the account's hour; none while it was never opened.
    static std::optional<int64_t> endOf(Database& db, int64_t account);
    // The ratio project `project` started at `now` is given, 1 or 5.
    static int32_t ratioFor(Database& db, int64_t account, int64_t project, int64_t now);
};

}  // namespace server
