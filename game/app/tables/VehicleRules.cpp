/*
 * Reads a vehicle's price and bonuses from table texts, where a missing value counts as 0.
 */
#include "game/app/tables/VehicleRules.hpp"

#include "game/app/tables/TableValue.hpp"

namespace game {

VehicleRules::Price VehicleRules::priceOf(const TableRow& vehicle) {
    const int32_t money = vehicle.int32Value("price");
    // A row without a money price falls through to cubes.
    if (money > 0) return {false, money};
    return {true, vehicle.int32Value("cube")};
}

VehicleRules::Bonus VehicleRules::bonusOf(std::string_view ability) {
    // Items 1 and 3 (from 0) of the four separated by ",".
    int32_t items[4] = {0, 0, 0, 0};
    // "coding,5,business,3" fills the items with 0, 5, 0, 3, as words read as 0; a short text
    // leaves the rest at 0.
    for (int at = 0; at < 4 && !ability.empty(); ++at) {
        const size_t comma = ability.find(',');
        items[at] = tableInt32(ability.substr(0, comma));
        ability = comma == std::string_view::npos ? std::string_view() : ability.substr(comma + 1);
    }
    return {items[1], items[3]};
}

}  // namespace game
