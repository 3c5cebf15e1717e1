// The tower's floors: what opening each of the 40 floors asks for, and the two upgrades of the
// lobby and of every floor, priced from the next floor's opening.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/tablegen/Editions.hpp"
#include "tools/tablegen/TableWriter.hpp"

namespace tablegen {
namespace {

constexpr int floors = 40;

// Floor n is at index n - 1, and floor 1 is free. The last two entries also set the step from
// which openingPrice goes on past the top.
constexpr std::array<int64_t, floors> openingPrices{
    0,       500,     1200,    2400,    4100,    6300,     9000,     12200,    15900,    20600,
    30600,   58600,   88000,   118000,  148000,  183000,   218000,   258000,   298000,   338000,
    388000,  468000,  568000,  768000,  968000,  1268000,  1528000,  1782000,  2288000,  2662000,
    3408000, 3982000, 5128000, 5952000, 7598000, 10968000, 15238000, 20408000, 26478000, 33448000,
};

// Money to open a floor; floor 41 prices the last floor's upgrades.
int64_t openingPrice(int floor) {
    if (floor <= floors) return openingPrices[floor - 1];
    // Past the top each step grows by 900,000.
    int64_t price = openingPrices[floors - 1];
    // The last known step is 33,448,000 - 26,478,000 = 6,970,000. Floor 41 adds 900,000 to it and
    // costs 33,448,000 + 7,870,000 = 41,318,000.
    int64_t step = price - openingPrices[floors - 2];
    for (int f = floors; f < floor; ++f) {
        step += 900000;
        price += step;
    }
    return price;
}

// Floor 2 takes 3,600 s and floor 20 takes 36,000 s, the value the later bands start from. Floor
// 26 then takes 36,000 + 5 * 2,400 + 3,000 = 51,000 s.
int openingTime(int floor) {
    if (floor == 1) return 0;
    if (floor <= 20) return 3600 + 1800 * (floor - 2);
    // From floor 21 each band of five floors adds a longer wait per floor.
    int time = 36000;
    for (int f = 21; f <= floor; ++f) {
        const int band = (f - 21) / 5;
        time += band == 0 ? 2400 : band == 1 ? 3000 : band == 2 ? 3600 : 4200;
    }
    return time;
}

// Returns the seconds for the first and second upgrade. Past the end of its list each goes on in
// even steps: floor 12 takes 18,000 + 3,600 = 21,600 s for the first. `floor` must be at least 1,
// as the lists are read at floor - 1.
std::pair<int, int> upgradeTimes(int floor) {
    constexpr std::array<int, 11> first{300,  900,  1800,  2700,  3600, 5400,
                                        7200, 9600, 12000, 15000, 18000};
    constexpr std::array<int, 10> second{600,   1800,  3600,  5400,  7200,
                                         10800, 14400, 18000, 21600, 27000};
    const int n1 = static_cast<int>(first.size());
    const int n2 = static_cast<int>(second.size());
    const int up0 = floor <= n1 ? first[floor - 1] : first[n1 - 1] + 3600 * (floor - n1);
    const int up1 = floor <= n2 ? second[floor - 1] : second[n2 - 1] + 5400 * (floor - n2);
    return {up0, up1};
}

}  // namespace

void writeFloorTables(const std::filesystem::path& dataDir, Edition edition) {
    {
        TableWriter table(dataDir, folderOf(edition), "openOfficeXML");
        // The cube price is one less than the floor number and stops at 34 from floor 35 on.
        for (int floor = 1; floor <= floors; ++floor)
            table.row("office", {{"floor", std::to_string(floor)},
                                 {"requireMoney", std::to_string(openingPrice(floor))},
                                 {"requireTime", std::to_string(openingTime(floor))},
                                 {"requireCube", std::to_string(std::min(floor - 1, 34))}});
    }
    TableWriter table(dataDir, folderOf(edition), "upgradeOfficeXML");
    // Floor 0 is the lobby.
    for (int floor = 0; floor <= floors; ++floor) {
        std::vector<std::pair<int64_t, int>> upgrades;
        if (floor == 0) {
            // The lobby has fixed prices and times, because upgradeTimes cannot take floor 0.
            upgrades = {{5000, 3000}, {15000, 9600}};
        } else {
            // Floor 1 is priced from floor 2's 500, giving 350 and 650. Multiplying before
            // dividing keeps the shares from becoming 0 and 1 in whole numbers.
            const int64_t next = openingPrice(floor + 1);
            const auto [up0, up1] = upgradeTimes(floor);
            upgrades = {{next * 7 / 10, up0}, {next * 13 / 10, up1}};
        }
        std::vector<Columns> rows;
        for (const auto& [money, time] : upgrades)
            rows.push_back({{"floor", std::to_string(floor)},
                            {"requireMoney", std::to_string(money)},
                            {"requireTime", std::to_string(time)}});
        table.group("office", "upgrade", rows);
    }
}

}  // namespace tablegen
