#pragma once
// The trading event as the session knows it: when it closes, whether the market now runs the
// event's mode, its period as the server words it, the second of the last trade-ticket charge,
// whether its information has shown by itself once on this device, and the chip-store buys the
// server counted.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct TradingEventState {
    // 0 no event.
    int64_t simulationEventClosingTime3 = 0;
    bool isUserInSimulation = false;
    std::optional<std::string> simulationEventPeriod;
    int64_t simulationTradeTicketChargedTime = 0;
    bool isSimulationInfoOpen2 = false;
    // Chip-store buys in the current trading event, as the server last counted them.
    int32_t chipBuyCount = 0;
};

}  // namespace game
