#pragma once
// One tile of the garage: a vehicle of the vehicle table as the player holds it now.
#include <cstdint>
#include <string>

namespace game {

struct VehicleItem {
    int32_t id = 0;
    std::string name;
    // "vehicle" and the id; the locked tile shows the same name followed by "s".
    std::string textureName;
    std::string ability;
    int32_t price = 0;
    int32_t cube = 0;
    bool purchased = false;
    // The vehicle in use.
    bool arranged = false;
};

}  // namespace game
