#pragma once
// The customer's offers as the server sees them: the account's visitor seed brings a customer
// at a second of server time for one floor's slot 3, the roll the game makes too, and his offer
// starts that floor's event project once while he waits. Callers hold the server's database lock.
#include <cstdint>

#include "game/app/tables/IXmlData.hpp"
#include "server/Database.hpp"

namespace server {

class CustomerOffers {
public:
    // Takes up the offer of the customer who arrived at `arrivedAt` for `floor`: true when the
    // seed brought him then, under the business bonus of no vehicle or of one the account owns,
    // he still waits at `now` and his offer was not taken before. False changes nothing.
    static bool take(Database& db, const game::IXmlData& tables, int64_t account, int64_t arrivedAt,
                     int64_t floor, int64_t now);
};

}  // namespace server
