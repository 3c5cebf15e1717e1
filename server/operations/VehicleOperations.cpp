// The vehicle in use, as the garage reports it when the player leaves it.
#include "server/GameServer.hpp"

namespace server {

// Only an owned vehicle can be the one in use; the old choice goes back to merely owned.
Answer GameServer::rideVehicle(const Session& session) {
    const auto vehicle = session.form.integer("vehicle_idx");
    if (!vehicle) return Answer().set("success", 0);
    auto owned = db_.prepare("SELECT state FROM vehicles WHERE account = ?1 AND vehicle = ?2");
    owned.bind(1, session.account).bind(2, *vehicle);
    if (!owned.step() || owned.integer(0) < 1) return Answer().set("success", 0);
    db_.prepare("UPDATE vehicles SET state = 1 WHERE account = ?1 AND state = 2")
        .bind(1, session.account)
        .run();
    db_.prepare("UPDATE vehicles SET state = 2 WHERE account = ?1 AND vehicle = ?2")
        .bind(1, session.account)
        .bind(2, *vehicle)
        .run();
    return Answer().set("success", 1);
}

}  // namespace server
