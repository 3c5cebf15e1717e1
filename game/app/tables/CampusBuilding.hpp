#pragma once
// One building type of the construction table, as the campus reads it. The old houses carry
// only a type, a name and a price: their other columns read as none (level 0, built at once,
// no reward).
#include <cstdint>
#include <optional>
#include <string>

#include "game/app/tables/TableDocument.hpp"

namespace game {

struct CampusBuilding {
    int32_t btype = -1;
    std::string name;
    std::string abilityDesc;
    int32_t requireLevel = 0;
    // Seconds of construction; 0 built at once.
    int32_t requireTime = 0;
    // "money52000", "cube51" or "fame…".
    std::string price;
    // The reward of one period: "fame18", "exp20", "money600", three money values joined by
    // ",", or "0".
    std::string reward;
    // Seconds between two rewards; -1 none.
    int32_t rewardTerm = -1;
    // The money base of upgrades and demolition of a cube-priced building; empty otherwise.
    std::string r_price;

    static CampusBuilding fromRow(const TableRow& row);
    // The first row of that type; none when the table has no such row.
    static std::optional<CampusBuilding> find(const TableDocument& table, int32_t btype);
};

}  // namespace game
