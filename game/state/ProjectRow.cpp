/*
 * Copies one row of the project table into a plain record, after turning floor and slot, both
 * counted from 1, into a row index counted from 0.
 */
#include "game/state/ProjectRow.hpp"

#include "game/app/tables/IXmlData.hpp"
#include "game/app/tables/TableRow.hpp"

namespace game {

namespace {

constexpr int32_t kSlots = 3;

}  // namespace

ProjectRow ProjectRow::of(const IXmlData* tables, int32_t floorNum, int32_t projectNum) {
    ProjectRow result;
    // Floor 2, project 3 gives 1 * 3 + 2 = row 5.
    const int32_t r = (floorNum - 1) * kSlots + (projectNum - 1);
    // Without the upper bound, project 4 of floor 1 would read row 3, which is floor 2's first
    // slot.
    if (!tables || floorNum < 1 || projectNum < 1 || projectNum > kSlots) return result;
    const TableRow row = tables->projectXML().row(r);
    if (!row.exists()) return result;
    result.title = std::string(row.value("title"));
    result.discription = std::string(row.value("discription"));
    result.requireMoney = row.int32Value("requireMoney");
    result.requireTime = row.int32Value("requireTime");
    result.rewardMoney = row.int32Value("rewardMoney");
    result.rewardFame = row.int32Value("rewardFame");
    result.rewardCube = row.int32Value("rewardCube");
    result.cubeRandom = row.int32Value("cubeRandom");
    result.userExp = row.int32Value("userExp");
    result.staffExp = row.int32Value("staffExp");
    result.staffStress = row.int32Value("staffStress");
    return result;
}

}  // namespace game
