// The player's vehicles: bought for the price the vehicle table fixes, and the vehicle in use
// as the garage reports it when the player leaves it.
#include "game/app/tables/VehicleRules.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/EditionTables.hpp"
#include "server/GameServer.hpp"

namespace server {

namespace {

using namespace vehicle_codes;

using game::VehicleRules;

}  // namespace

// Only an owned vehicle can be the one in use; the old choice goes back to merely owned.
Answer GameServer::rideVehicle(const Session& session) {
    const auto vehicle = session.form.integer("vehicle_idx");
    if (!vehicle) return Answer().set("success", kRefused);
    auto owned = db_.prepare("SELECT state FROM vehicles WHERE account = ?1 AND vehicle = ?2");
    owned.bind(1, session.account).bind(2, *vehicle);
    if (!owned.step() || owned.integer(0) < 1) return Answer().set("success", kRefused);
    db_.prepare("UPDATE vehicles SET state = 1 WHERE account = ?1 AND state = 2")
        .bind(1, session.account)
        .run();
    db_.prepare("UPDATE vehicles SET state = 2 WHERE account = ?1 AND vehicle = ?2")
        .bind(1, session.account)
        .bind(2, *vehicle)
        .run();
    return Answer().set("success", kDone);
}

Answer GameServer::buyVehicleByMoney(const Session& session) {
    return buyVehicle(session, "require_money", false);
}

Answer GameServer::buyVehicleByCube(const Session& session) {
    return buyVehicle(session, "require_cube", true);
}

// The vehicle's price comes from the table: a claim of another price, or of the other kind of
// payment, buys nothing. A vehicle is bought once, owned but not yet in use.
Answer GameServer::buyVehicle(const Session& session, const char* claimField, bool byCube) {
    const auto vehicle = session.form.integer("vehicle_idx");
    const auto claimed = session.form.integer(claimField);
    if (!vehicle || !claimed || !VehicleRules::isVehicle(*vehicle))
        return Answer().set("success", kRefused);
    const auto row =
        EditionTables::of(session.edition).vehicleXML().row(static_cast<int>(*vehicle));
    const VehicleRules::Price price = VehicleRules::priceOf(row);
    if (!row.exists() || price.byCube != byCube || price.amount <= 0 || *claimed != price.amount)
        return Answer().set("success", kRefused);

    auto owned = db_.prepare("SELECT 1 FROM vehicles WHERE account = ?1 AND vehicle = ?2");
    owned.bind(1, session.account).bind(2, *vehicle);
    if (owned.step()) return Answer().set("success", kAlreadyOwned);

    Balances balances = AccountBalances::of(db_, session.account);
    int64_t& paidFrom = byCube ? balances.cube : balances.money;
    if (paidFrom < price.amount) return Answer().set("success", kShort);
    paidFrom -= price.amount;
    AccountBalances::store(db_, session.account, balances);
    const int64_t money = balances.money;
    const int64_t cube = balances.cube;
    db_.prepare("INSERT INTO vehicles (account, vehicle, state) VALUES (?1, ?2, 1)")
        .bind(1, session.account)
        .bind(2, *vehicle)
        .run();
    return Answer().set("success", kDone).set("gamerMoney", money).set("gamerCube", cube);
}

}  // namespace server
