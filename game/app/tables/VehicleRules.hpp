#pragma once
// What a vehicle costs and what it gives, read from its row of the vehicle table. The game shows
// and asks for the price these rules give, and the local server takes no other.
#include <cstdint>
#include <string_view>

#include "game/app/tables/TableRow.hpp"

namespace game {

class VehicleRules {
public:
    // Rows of the vehicle table; a vehicle's id is its row.
    static constexpr int32_t VEHICLES = 20;

    // A vehicle with a money price above 0 is sold for money, any other for its cubes.
    struct Price {
        bool byCube = false;
        int32_t amount = 0;
    };
    static Price priceOf(const TableRow& vehicle);

    // The two standing bonuses of the vehicle in use: coding points for the CEO, and a better
    // chance of a visiting customer.
    struct Bonus {
        int32_t coding = 0;
        int32_t business = 0;
    };
    // From an ability text "coding,N,business,M"; a missing item gives 0.
    static Bonus bonusOf(std::string_view ability);
    static Bonus bonusOf(const TableRow& vehicle) { return bonusOf(vehicle.value("ability")); }

    static bool isVehicle(int64_t id) { return id >= 0 && id < VEHICLES; }
};

}  // namespace game
