/*
 * Copies a row of the construction table into a CampusBuilding, which find() first looks up by
 * type. The texts land in the struct's own strings, so a building does not depend on the table
 * staying alive.
 */
#include "game/app/tables/CampusBuilding.hpp"

#include "game/app/tables/TableValue.hpp"

namespace game {

CampusBuilding CampusBuilding::fromRow(const TableRow& row) {
    CampusBuilding building;
    building.btype = row.int32Value("btype");
    building.name = row.value("name");
    building.abilityDesc = row.value("abilityDesc");
    building.requireLevel = row.int32Value("requireLevel");
    building.requireTime = row.int32Value("requireTime");
    building.price = row.value("price");
    building.reward = row.value("reward");
    const std::string_view term = row.value("rewardTerm");
    // The empty text is caught before conversion so that a missing term reads as -1, none.
    building.rewardTerm = term.empty() ? -1 : tableInt32(term);
    building.r_price = row.value("r_price");
    return building;
}

std::optional<CampusBuilding> CampusBuilding::find(const TableDocument& table, int32_t btype) {
    const TableRow row = table.findFirst("btype", btype);
    if (!row.exists()) return std::nullopt;
    return fromRow(row);
}

}  // namespace game
