#pragma once
// A floor's slot in the project table: what starting it costs, the time it asks for and what
// collecting it pays.
#include <cstdint>
#include <string>

namespace game {

class IXmlData;

// A floor's slot in the project table; past the table two empty texts and zeros.
struct ProjectRow {
    std::string title, discription;
    int32_t requireMoney = 0, requireTime = 0, rewardMoney = 0, rewardFame = 0, rewardCube = 0,
            cubeRandom = 0, userExp = 0, staffExp = 0, staffStress = 0;

    // Slot 1 to 3 of floor 1 up; the empty row without tables.
    static ProjectRow of(const IXmlData* tables, int32_t floorNum, int32_t projectNum);
};

}  // namespace game
