// The three projects of every floor: a free one, a paid one that also brings fame, and the
// customer's order that may bring a recruiting ticket.
#include <array>
#include <cmath>
#include <string>

#include "tools/tablegen/Editions.hpp"
#include "tools/tablegen/ProjectThemes.hpp"
#include "tools/tablegen/TableWriter.hpp"

namespace tablegen {
namespace {

constexpr int floors = 40;

// One floor's three projects, with times in seconds. `orderChance` goes out as the cubeRandom
// column. Either cost may be -1, which writeProjectTable replaces with a share of the reward.
struct Floor {
    int freeTime, freeReward;
    int paidTime, paidReward, paidFame, paidCost;
    int orderTime, orderReward, orderCost, orderChance;
};

// Floors 1 to 25 as the tower's economy is tuned; a cost of -1 takes the usual share.
constexpr std::array<Floor, 25> tunedFloors{{
    {12000, 80, 110000, 550, 4, 330, 24000, 320, 112, 25},
    {15000, 100, 80000, 400, 3, 240, 30000, 390, 144, 25},
    {18000, 120, 100000, 500, 4, -1, 36000, 450, -1, 35},
    {24000, 160, 130000, 650, 5, -1, 48000, 600, -1, 35},
    {20000, 132, 125000, 625, 5, -1, 40000, 484, -1, 35},
    {96000, 480, 200000, 900, 7, 600, 156000, 1560, -1, 45},
    {120000, 600, 250000, 1150, 9, 640, 240000, 2300, -1, 45},
    {140000, 700, 300000, 1380, 11, 900, 280000, 2600, -1, 45},
    {162000, 810, 350000, 1620, 13, -1, 324000, 3040, -1, 45},
    {150000, 750, 320000, 1470, 12, -1, 300000, 2800, -1, 45},
    {205000, 925, 290000, 1350, 10, 740, 410000, 3700, -1, 50},
    {235000, 1078, 325000, 1500, 11, -1, 470000, 4300, 1800, 50},
    {240000, 1100, 340000, 1560, 12, 860, 440000, 4000, -1, 60},
    {201500, 910, 265000, 1230, 10, -1, 403000, 3640, -1, 50},
    {225000, 1030, 360000, 1650, 12, 1090, 450000, 4120, -1, 50},
    {300000, 1380, 420000, 1920, 14, -1, 500000, 4600, -1, 60},
    {250000, 1140, 380000, 1730, 13, -1, 500000, 4560, -1, 50},
    {262500, 1200, 421000, 1910, 14, 1300, 525000, 4840, -1, 50},
    {310000, 1420, 440000, 2000, 15, -1, 510000, 4700, -1, 50},
    {326500, 1530, 465000, 2120, 15, 1270, 520000, 4800, 1960, 60},
    {350000, 1580, 620000, 2610, 16, -1, 700000, 6360, -1, 60},
    {400000, 1800, 800000, 3500, 18, -1, 800000, 7270, -1, 60},
    {480000, 2200, 950000, 4100, 19, -1, 960000, 8720, -1, 60},
    {420000, 1900, 850000, 3700, 18, -1, 840000, 7630, -1, 60},
    {305000, 1320, 720000, 3200, 17, -1, 610000, 5540, -1, 60},
}};

// Floors above 25 keep climbing: only the tall tower reaches them.
Floor upperFloor(int floor) {
    // Floor 26 is step 0, so this must not be called for lower floors. Rewards are derived from
    // the times and rounded down: floor 26 gets 500000 / 225 = 2222 for the free project and
    // 1000000 / 110 = 9090 for the order.
    int step = floor - 26;
    Floor f{};
    f.freeTime = 500000 + step * 45000;
    f.freeReward = f.freeTime / 225;
    f.paidTime = 1000000 + step * 100000;
    f.paidReward = f.paidTime / 235;
    f.paidFame = 20 + step / 2;
    f.paidCost = -1;
    f.orderTime = 2 * f.freeTime;
    f.orderReward = f.orderTime / 110;
    f.orderCost = -1;
    f.orderChance = 60;
    return f;
}

struct Growth {
    int time, userExp, staffExp, staffStress;
};

// Experience and stress follow the work alone, climbing through these points.
constexpr std::array<Growth, 26> growthCurve{{
    {12000, 8, 52, 15},    {20000, 11, 64, 18},     {24000, 14, 75, 18},   {40000, 18, 85, 21},
    {48000, 20, 92, 21},   {80000, 22, 95, 24},     {96000, 23, 101, 27},  {110000, 25, 105, 30},
    {120000, 26, 107, 30}, {125000, 26, 108, 30},   {156000, 28, 118, 32}, {200000, 31, 123, 35},
    {205000, 32, 127, 35}, {290000, 38, 140, 42},   {305000, 39, 142, 42}, {324000, 41, 144, 43},
    {326500, 41, 145, 43}, {410000, 47, 160, 50},   {420000, 48, 162, 51}, {465000, 49, 165, 55},
    {480000, 49, 167, 57}, {520000, 52, 171, 57},   {525000, 52, 172, 57}, {720000, 66, 183, 61},
    {950000, 80, 195, 63}, {2400000, 130, 240, 75},
}};

// Reads one column of the curve at `time`, with straight lines between points and the end values
// outside them. At 15,000 s the share is 3,000 / 8,000 = 0.375, so userExp is 8 + 0.375 * 3 =
// 9.125, rounded to 9. The points must rise strictly in time, or the search picks a wrong pair or
// divides by zero.
int along(int time, int Growth::*column) {
    if (time <= growthCurve.front().time) return growthCurve.front().*column;
    for (size_t i = 1; i < growthCurve.size(); ++i) {
        const Growth& a = growthCurve[i - 1];
        const Growth& b = growthCurve[i];
        if (time <= b.time) {
            double share = double(time - a.time) / double(b.time - a.time);
            return static_cast<int>(std::lround(a.*column + share * (b.*column - a.*column)));
        }
    }
    // Reached only by times past the last point. Floor 40's paid project takes 1,000,000 + 14 *
    // 100,000 = 2,400,000 s, exactly that point, so taller towers would need the curve extended to
    // keep growing.
    return growthCurve.back().*column;
}

Growth growthFor(int time) {
    Growth g{time, along(time, &Growth::userExp), along(time, &Growth::staffExp),
             along(time, &Growth::staffStress)};
    // Two long jobs were tuned down after players farmed them.
    if (time == 325000) g.userExp = 40;
    // Matches the exact paid time of floor 18, as the line above does for floor 12, and replaces a
    // curve value of 48. If those times are changed in tunedFloors, these cases no longer apply.
    if (time == 421000) g.userExp = 45;
    return g;
}

// Experience and stress come from `time` alone, so two projects of equal length give the same,
// whatever they cost or pay.
Columns projectRow(int id, const std::string& title, const std::string& description, int cost,
                   int time, int reward, int fame, int cube, int chance) {
    Growth g = growthFor(time);
    return {{"id", std::to_string(id)},
            {"title", title},
            {"discription", description},
            {"requireMoney", std::to_string(cost)},
            {"requireTime", std::to_string(time)},
            {"rewardMoney", std::to_string(reward)},
            {"rewardFame", std::to_string(fame)},
            {"rewardCube", std::to_string(cube)},
            {"cubeRandom", std::to_string(chance)},
            {"userExp", std::to_string(g.userExp)},
            {"staffExp", std::to_string(g.staffExp)},
            {"staffStress", std::to_string(g.staffStress)}};
}

}  // namespace

void writeProjectTable(const std::filesystem::path& dataDir, Edition edition) {
    TableWriter table(dataDir, folderOf(edition), "projectXML");
    for (int floor = 1; floor <= floors; ++floor) {
        Floor f = floor <= 25 ? tunedFloors[floor - 1] : upperFloor(floor);
        ProjectTexts texts = projectTexts(floor, edition);
        // A cost of 0 or more is taken as it stands; -1 means 60 % of the reward here and 40 % for
        // the order, rounded down. Floor 5 asks 625 * 6 / 10 = 375 and 484 * 4 / 10 = 193.
        int paidCost = f.paidCost >= 0 ? f.paidCost : f.paidReward * 6 / 10;
        int orderCost = f.orderCost >= 0 ? f.orderCost : f.orderReward * 4 / 10;
        // Three consecutive ids a floor: 1 to 3 for floor 1 and 118 to 120 for floor 40. A fourth
        // project would need a new formula, and the existing ids would move.
        int id = (floor - 1) * 3 + 1;
        table.row("project", projectRow(id, texts.freeTitle, texts.freeDescription, 0, f.freeTime,
                                        f.freeReward, 0, 0, 0));
        table.row("project", projectRow(id + 1, texts.paidTitle, texts.paidDescription, paidCost,
                                        f.paidTime, f.paidReward, f.paidFame, 0, 0));
        // Only the order passes a cube and a chance; the free and paid rows give 0 for both.
        table.row("project", projectRow(id + 2, texts.orderTitle, texts.orderDescription, orderCost,
                                        f.orderTime, f.orderReward, 0, 1, f.orderChance));
    }
}

}  // namespace tablegen
