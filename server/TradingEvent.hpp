#pragma once
// The trading event of an edition, as the server keeps it: its period text and its closing
// time. The event's market trades up to its closing second; the trade shop hires for a day
// longer. Callers hold the server's database lock.
#include <cstdint>
#include <optional>
#include <string>

#include "server/Database.hpp"
#include "server/Edition.hpp"

namespace server {

struct TradingEvent {
    std::string period;
    int64_t closingTime = 0;

    // None while the edition runs no event.
    static std::optional<TradingEvent> of(Database& db, const Edition& edition);

    // The event market's purchases and sales go through up to the closing second, as the game
    // offers them.
    bool takesTrades(int64_t now) const { return now <= closingTime; }
};

}  // namespace server
