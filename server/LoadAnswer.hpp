#pragma once
// The whole game state of one account in the form of the `load` answer. Rows the database
// does not hold read as their defaults: a closed floor, an idle project, an empty staff slot.
#include <cstdint>
#include <string>

#include "server/Answer.hpp"
#include "server/Database.hpp"
#include "server/Edition.hpp"

namespace server {

class LoadAnswer {
public:
    // The newest app version; the client stops with an update message below it.
    static constexpr const char* kLatestVersion = "1.5.02";
    // Rows of the vehicle table.
    static constexpr int kVehicles = 20;
    // Share prices move on this beat.
    static constexpr int64_t kStockPeriod = 180;

    static Answer build(Database& db, int64_t account, const Edition& edition, int64_t now);
};

}  // namespace server
