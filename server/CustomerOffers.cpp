#include "server/CustomerOffers.hpp"

#include "game/app/tables/CustomerRules.hpp"
#include "game/app/tables/VehicleRules.hpp"
#include "server/VisitorVisits.hpp"

namespace server {

namespace {

using game::CustomerRules;

// The game's clock runs from the server's answers and its start reaches the server a moment
// later.
constexpr int64_t kClockSlack = 5;

// Whether one of the business bonuses the account could have had then brings that customer:
// the game rolls under the vehicle in use at the second it rolls, which may have been changed
// since.
bool seedBrings(Database& db, const game::IXmlData& tables, int64_t account, int64_t second,
                int64_t floor) {
    const int64_t seed = VisitorVisits::seedOf(db, account);
    if (CustomerRules::floorArriving(seed, second, 0) == floor) return true;
    auto owned = db.prepare("SELECT vehicle FROM vehicles WHERE account = ?1");
    owned.bind(1, account);
    while (owned.step()) {
        const int32_t bonus =
            game::VehicleRules::bonusOf(tables.vehicleXML().row(static_cast<int>(owned.integer(0))))
                .business;
        if (CustomerRules::floorArriving(seed, second, bonus) == floor) return true;
    }
    return false;
}

}  // namespace

bool CustomerOffers::take(Database& db, const game::IXmlData& tables, int64_t account,
                          int64_t arrivedAt, int64_t floor, int64_t now) {
    // Compared one way only, so that no claimed second can overflow the difference.
    if (arrivedAt > now + kClockSlack || arrivedAt < now - CustomerRules::STAY - kClockSlack)
        return false;
    if (!seedBrings(db, tables, account, arrivedAt, floor)) return false;
    auto taken = db.prepare("SELECT 1 FROM customer_offers WHERE account = ?1 AND arrived_at = ?2");
    taken.bind(1, account).bind(2, arrivedAt);
    if (taken.step()) return false;
    db.prepare("INSERT INTO customer_offers (account, arrived_at) VALUES (?1, ?2)")
        .bind(1, account)
        .bind(2, arrivedAt)
        .run();
    return true;
}

}  // namespace server
