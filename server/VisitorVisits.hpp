#pragma once
// The spy's and the reporter's visits as the server sees them: each account has a seed from
// which the game and the server roll the same visits, and each visit pays at most its ten
// taps while it stays. Callers hold the server's database lock.
#include <cstdint>
#include <optional>

#include "game/app/tables/VisitorRules.hpp"
#include "server/Database.hpp"

namespace server {

class VisitorVisits {
public:
    // The account's visitor seed, made at the first ask and the same ever after.
    static int64_t seedOf(Database& db, int64_t account);
    // Counts one paid tap on the visit of `visitor` that showed up at `appearedAt`, when the
    // seed brought it then into a tower of `topFloor` floors, it is still in its stay at `now`
    // and it has taps left: the tap's number on that visit, from 0. None changes nothing.
    static std::optional<int32_t> takeTap(Database& db, int64_t account,
                                          game::VisitorRules::Visitor visitor, int64_t appearedAt,
                                          int32_t topFloor, int64_t now);
};

}  // namespace server
