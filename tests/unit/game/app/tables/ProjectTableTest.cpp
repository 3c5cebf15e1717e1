/*
 * Checks the project table of both editions: three slots for each of 40 floors, with their texts,
 * costs, work and rewards. projectAt turns a row into a Project, and the tests then work on those
 * values, first with general rules, then with floor bands, and last with exact rows. Both editions
 * are held to the same figures, although the Japanese tower has 25 floors and the Korean one 40.
 * Where a rule has exceptions, the floors are named in the test itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game::testing_tables {
namespace {

// One table row with its place in the tower. Floors and slots count from 1, and time is the row's
// requireTime.
struct Project {
    int floor, slot;
    std::string title, description;
    int cost, time, reward, fame, cube, chance, userExp, staffExp, stress;
};

Project projectAt(const TableDocument& table, int floor, int slot) {
    // Rows are grouped by floor, three to a floor: floor 2, slot 1 is row 3, and floor 40, slot 3
    // is the last, row 119.
    TableRow r = table.row((floor - 1) * 3 + slot - 1);
    // The values fill the struct by position. Most are plain ints, so two swapped lines would
    // compile and quietly mix up columns; keep this order and the field order the same.
    return {floor,
            slot,
            std::string(r.value("title")),
            std::string(r.value("discription")),
            r.int32Value("requireMoney"),
            r.int32Value("requireTime"),
            r.int32Value("rewardMoney"),
            r.int32Value("rewardFame"),
            r.int32Value("rewardCube"),
            r.int32Value("cubeRandom"),
            r.int32Value("userExp"),
            r.int32Value("staffExp"),
            r.int32Value("staffStress")};
}

// Slot 3 is used only up to floor 20, however tall the tower is; the other slots go up to its top
// floor.
bool reachable(const Project& p, int towerFloors) {
    return p.slot == 3 ? p.floor <= 20 : p.floor <= towerFloors;
}

// The parameter is the language code, so each test runs once for each edition and picks its table
// and tower height from it.
class ProjectTable : public ::testing::TestWithParam<const char*> {
protected:
    const TableDocument& table() const { return edition(GetParam()).projectXML(); }
    int towerFloors() const { return std::string(GetParam()) == "ja" ? 25 : 40; }
    // Goes through all 40 floors in both editions, so it includes rows that the edition's tower
    // never reaches. Tests that care must filter with reachable or stop at towerFloors().
    std::vector<Project> all() const {
        std::vector<Project> projects;
        for (int floor = 1; floor <= 40; ++floor)
            for (int slot = 1; slot <= 3; ++slot)
                projects.push_back(projectAt(table(), floor, slot));
        return projects;
    }
};

TEST_P(ProjectTable, ThreeProjectsForEachOfFortyFloorsWithTheirOwnTexts) {
    ASSERT_EQ(table().rowCount(), 120);
    std::set<std::string> titles;
    for (int position = 0; position < 120; ++position)
        EXPECT_EQ(table().row(position).int32Value("id"), position + 1);
    for (const Project& p : all()) {
        SCOPED_TRACE(p.title);
        // insert reports false in second when the title is already in the set.
        EXPECT_TRUE(titles.insert(p.title).second) << "title used twice";
        EXPECT_GE(characters(p.title), 5u);
        EXPECT_LE(characters(p.title), 18u);
        EXPECT_GE(characters(p.description), 12u);
        EXPECT_LE(characters(p.description), 38u);
        EXPECT_TRUE(oneLine(p.title) && oneLine(p.description));
        // Japanese text can be pure kanji, so kana in either the title or the description is
        // enough. Korean needs Hangul in both.
        if (std::string(GetParam()) == "ja")
            EXPECT_TRUE(hasKana(p.title + p.description));
        else
            EXPECT_TRUE(hasHangul(p.title) && hasHangul(p.description));
    }
}

TEST_P(ProjectTable, EachSlotPaysInItsOwnWay) {
    for (const Project& p : all()) {
        SCOPED_TRACE(testing::Message() << "floor " << p.floor << " slot " << p.slot);
        EXPECT_GT(p.time, 0);
        EXPECT_GT(p.reward, 0);
        EXPECT_GT(p.userExp, 0);
        EXPECT_GT(p.staffExp, 0);
        EXPECT_GT(p.stress, 0);
        // Slot 1 is free and gives neither fame nor cubes, slot 2 is long work that brings fame,
        // and slot 3 offers one cube by chance.
        switch (p.slot) {
            case 1:
                EXPECT_EQ(p.cost, 0);
                EXPECT_EQ(p.fame, 0);
                EXPECT_EQ(p.cube, 0);
                EXPECT_EQ(p.chance, 0);
                break;
            case 2:
                EXPECT_EQ(p.cube, 0);
                EXPECT_EQ(p.chance, 0);
                EXPECT_GE(p.fame, 3);
                EXPECT_GE(p.time, 80000);
                break;
            case 3:
                EXPECT_EQ(p.fame, 0);
                EXPECT_EQ(p.cube, 1);
                EXPECT_GE(p.chance, 25);
                // This limit spans all 40 floors; the rows in use are held to 60 in
                // ReachableRowsStayWithinTheirBounds.
                EXPECT_LE(p.chance, 68);
                break;
        }
    }
}

TEST_P(ProjectTable, ExperienceAndStressFollowTheWorkAlone) {
    std::map<int, Project> byTime;
    for (const Project& p : all()) {
        // emplace keeps the first project with a given time, and later ones with the same time are
        // compared with it. Experience and stress may thus depend on time alone, not on floor or
        // slot.
        auto [it, fresh] = byTime.emplace(p.time, p);
        if (!fresh) {
            EXPECT_EQ(it->second.userExp, p.userExp) << p.time;
            EXPECT_EQ(it->second.staffExp, p.staffExp) << p.time;
            EXPECT_EQ(it->second.stress, p.stress) << p.time;
        }
        // The player's experience grows roughly with the square root of the time: for 12000 the
        // root is about 109.5, which allows 7.6 to 10.2, and the table has 8.
        double root = std::sqrt(double(p.time));
        EXPECT_GE(p.userExp, 0.069 * root) << p.time;
        EXPECT_LE(p.userExp, 0.093 * root) << p.time;
    }
    // The two tuned-down jobs are the only falls of the player's experience.
    const std::set<std::pair<int, int>> falls{{324000, 325000}, {420000, 421000}};
    std::set<std::pair<int, int>> fallsSeen;
    // The map is sorted by time, so each entry is compared with the next shorter job. Staff
    // experience and stress may stay level but not fall, while falls of the player's experience
    // are collected.
    for (auto it = std::next(byTime.begin()); it != byTime.end(); ++it) {
        const Project& low = std::prev(it)->second;
        const Project& high = it->second;
        EXPECT_GE(high.staffExp, low.staffExp) << high.time;
        EXPECT_GE(high.stress, low.stress) << high.time;
        if (high.userExp < low.userExp) fallsSeen.insert({low.time, high.time});
    }
    // The sets must be equal, so an unexpected fall fails the test, and so does a listed one that
    // has gone.
    EXPECT_EQ(fallsSeen, falls);
    EXPECT_EQ(byTime.at(324000).userExp, 41);
    EXPECT_EQ(byTime.at(325000).userExp, 40);
    EXPECT_EQ(byTime.at(420000).userExp, 48);
    EXPECT_EQ(byTime.at(421000).userExp, 45);
    for (auto [time, userExp, staffExp, stress] :
         std::vector<std::array<int, 4>>{{12000, 8, 52, 15},
                                         {24000, 14, 75, 18},
                                         {48000, 20, 92, 21},
                                         {80000, 22, 95, 24},
                                         {120000, 26, 107, 30},
                                         {200000, 31, 123, 35},
                                         {480000, 49, 167, 57},
                                         {525000, 52, 172, 57},
                                         {950000, 80, 195, 63}}) {
        if (!byTime.contains(time)) continue;  // a point of the curve that no project uses
        const Project& p = byTime.at(time);
        EXPECT_EQ(p.userExp, userExp) << time;
        EXPECT_EQ(p.staffExp, staffExp) << time;
        EXPECT_EQ(p.stress, stress) << time;
    }
}

TEST_P(ProjectTable, CostsFollowTheRewardExceptOnTheNamedFloors) {
    const std::set<int> paidExceptions{6, 7, 8, 11, 13, 15, 18, 20};
    const std::map<int, std::pair<int, int>> orderExceptions{
        {1, {112, 320}}, {2, {144, 390}}, {12, {1800, 4300}}, {20, {1960, 4800}}};
    const std::set<int> timeExceptions{6, 13, 16, 19, 20};
    // Stops at the edition's own top floor, so Japanese rows above 25 are not held to these cost
    // rules.
    for (int floor = 1; floor <= towerFloors(); ++floor) {
        SCOPED_TRACE(floor);
        Project free = projectAt(table(), floor, 1);
        Project paid = projectAt(table(), floor, 2);
        double ratio = double(paid.cost) / paid.reward;
        // On these floors the cost is a tuned number, so only its share of the reward is bounded.
        // Floor 6 asks 600 for 900, about 0.67.
        if (floor <= 20 && paidExceptions.contains(floor)) {
            EXPECT_GE(ratio, 0.52);
            EXPECT_LE(ratio, 0.70);
        } else {
            // The product comes first and the division then drops the fraction, so multiplying by
            // 0.6 instead could differ by one.
            EXPECT_EQ(paid.cost, paid.reward * 6 / 10);
        }
        // The rules for slot 3 end with floor 20.
        if (floor > 20) continue;
        Project order = projectAt(table(), floor, 3);
        if (orderExceptions.contains(floor)) {
            EXPECT_EQ(order.cost, orderExceptions.at(floor).first);
            EXPECT_EQ(order.reward, orderExceptions.at(floor).second);
        } else {
            // The fraction is dropped here as well: on floor 5 a reward of 484 gives 193.6, and
            // the cost is 193.
            EXPECT_EQ(order.cost, order.reward * 4 / 10);
        }
        // Elsewhere an order takes exactly twice the work of the floor's free project, as 24000
        // against 12000 on floor 1. Floor 20 has 520000 against 326500, about 1.59.
        if (timeExceptions.contains(floor)) {
            double timeRatio = double(order.time) / free.time;
            EXPECT_GE(timeRatio, 1.59);
            EXPECT_LE(timeRatio, 1.96);
        } else {
            EXPECT_EQ(order.time, 2 * free.time);
        }
    }
}

// Ranges of a floor band: work, and work per unit of money.
struct Band {
    int firstFloor, lastFloor, slot;
    int timeLow, timeHigh;
    // Time divided by reward, so a higher number means worse pay for the same work.
    double perMoneyLow, perMoneyHigh;
    int rewardLow, rewardHigh;
};

TEST_P(ProjectTable, EachFloorBandKeepsItsRanges) {
    const std::vector<Band> bands{
        {1, 5, 1, 12000, 24000, 148, 152, 80, 160},
        {1, 5, 2, 80000, 130000, 200, 200, 400, 650},
        {1, 5, 3, 24000, 48000, 75, 83, 320, 600},
        {6, 10, 1, 96000, 162000, 200, 200, 480, 810},
        {6, 10, 2, 190000, 350000, 212, 223, 860, 1650},
        {6, 10, 3, 156000, 324000, 100, 111, 1560, 3040},
        {11, 20, 1, 201500, 326500, 213, 222, 910, 1530},
        {11, 20, 2, 265000, 465000, 212, 223, 1230, 2120},
        {11, 20, 3, 403000, 525000, 108, 111, 3620, 4840},
        {21, 25, 1, 305000, 480000, 213, 231, 1320, 2200},
        {21, 25, 2, 620000, 950000, 220, 238, 2610, 4100},
    };
    for (const Band& band : bands) {
        for (int floor = band.firstFloor; floor <= band.lastFloor; ++floor) {
            Project p = projectAt(table(), floor, band.slot);
            SCOPED_TRACE(testing::Message() << "floor " << floor << " slot " << band.slot);
            EXPECT_GE(p.time, band.timeLow);
            EXPECT_LE(p.time, band.timeHigh);
            EXPECT_GE(p.reward, band.rewardLow);
            EXPECT_LE(p.reward, band.rewardHigh);
            double perMoney = double(p.time) / p.reward;
            // The band limits are whole numbers, and half a unit of slack covers their rounding.
            // Floor 25, slot 1 has 305000 / 1320 = 231.06, just above its limit of 231.
            EXPECT_GE(perMoney, band.perMoneyLow - 0.5);
            EXPECT_LE(perMoney, band.perMoneyHigh + 0.5);
        }
    }
    // First floor, last floor, lowest and highest fame. Only slot 2 is looked up, as the other
    // slots give none.
    const std::vector<std::array<int, 4>> fame{
        {1, 5, 3, 5}, {6, 10, 7, 13}, {11, 20, 10, 15}, {21, 25, 16, 19}};
    for (auto [first, last, low, high] : fame)
        for (int floor = first; floor <= last; ++floor) {
            EXPECT_GE(projectAt(table(), floor, 2).fame, low) << floor;
            EXPECT_LE(projectAt(table(), floor, 2).fame, high) << floor;
        }
    for (int floor = 1; floor <= 20; ++floor) {
        int chance = floor <= 2 ? 25 : floor <= 5 ? 35 : floor <= 10 ? 45 : 50;
        // These three floors replace the 50 that the steps would give them.
        if (floor == 13 || floor == 16 || floor == 20) chance = 60;
        EXPECT_EQ(projectAt(table(), floor, 3).chance, chance) << floor;
    }
    // Short jobs below 80,000 units run on the lower floors only.
    for (const Project& p : all()) {
        bool shortJob = p.floor <= 5 && p.slot != 2;
        // The comparison works both ways: slots 1 and 3 on floors 1 to 5 must be below 80000, and
        // the rest, slot 2 included, must not be.
        EXPECT_EQ(p.time < 80000, shortJob) << p.floor << "/" << p.slot;
    }
}

TEST_P(ProjectTable, ReachableRowsStayWithinTheirBounds) {
    for (const Project& p : all()) {
        // With the Korean floors above 25 left out, both editions check the same 70 rows: two
        // slots on 25 floors and slot 3 on 20.
        if (std::string(GetParam()) == "ko" && p.floor > 25) continue;  // the tall tower climbs on
        if (!reachable(p, towerFloors())) continue;
        SCOPED_TRACE(testing::Message() << "floor " << p.floor << " slot " << p.slot);
        if (p.slot == 2) {
            EXPECT_GE(p.cost, 240);
            EXPECT_LE(p.cost, 2460);
        }
        if (p.slot == 3) {
            EXPECT_GE(p.cost, 112);
            EXPECT_LE(p.cost, 1960);
        }
        EXPECT_GE(p.time, 12000);
        EXPECT_LE(p.time, 950000);
        EXPECT_GE(p.reward, 80);
        EXPECT_LE(p.reward, 4840);
        EXPECT_LE(p.fame, 19);
        // 0 stands for slots that offer no cube; any other chance must lie between 25 and 60.
        EXPECT_TRUE(p.chance == 0 || (p.chance >= 25 && p.chance <= 60));
        EXPECT_GE(p.userExp, 8);
        EXPECT_LE(p.userExp, 80);
        EXPECT_GE(p.staffExp, 52);
        EXPECT_LE(p.staffExp, 195);
        EXPECT_GE(p.stress, 15);
        EXPECT_LE(p.stress, 63);
    }
}

// Compares complete rows with exact numbers, which catches changes that the wider ranges let
// through. Floor 20, slot 3 shows a named exception: it costs 1960 for a reward of 4800, where the
// usual four tenths would be 1920.
TEST_P(ProjectTable, TellingRows) {
    // floor, slot: cost, time, reward, fame, cube, chance, userExp, staffExp, stress
    const std::vector<std::array<int, 11>> telling{
        {1, 1, 0, 12000, 80, 0, 0, 0, 8, 52, 15},
        {1, 2, 330, 110000, 550, 4, 0, 0, 25, 105, 30},
        {1, 3, 112, 24000, 320, 0, 1, 25, 14, 75, 18},
        {5, 1, 0, 20000, 132, 0, 0, 0, 11, 64, 18},
        {5, 2, 375, 125000, 625, 5, 0, 0, 26, 108, 30},
        {5, 3, 193, 40000, 484, 0, 1, 35, 18, 85, 21},
        {6, 1, 0, 96000, 480, 0, 0, 0, 23, 101, 27},
        {6, 2, 600, 200000, 900, 7, 0, 0, 31, 123, 35},
        {6, 3, 624, 156000, 1560, 0, 1, 45, 28, 118, 32},
        {11, 1, 0, 205000, 925, 0, 0, 0, 32, 127, 35},
        {11, 2, 740, 290000, 1350, 10, 0, 0, 38, 140, 42},
        {11, 3, 1480, 410000, 3700, 0, 1, 50, 47, 160, 50},
        {20, 1, 0, 326500, 1530, 0, 0, 0, 41, 145, 43},
        {20, 2, 1270, 465000, 2120, 15, 0, 0, 49, 165, 55},
        {20, 3, 1960, 520000, 4800, 0, 1, 60, 52, 171, 57},
        {25, 1, 0, 305000, 1320, 0, 0, 0, 39, 142, 42},
        {25, 2, 1920, 720000, 3200, 17, 0, 0, 66, 183, 61},
    };
    for (const auto& t : telling) {
        Project p = projectAt(table(), t[0], t[1]);
        SCOPED_TRACE(testing::Message() << "floor " << t[0] << " slot " << t[1]);
        // The order here must match the column list above the rows, since the arrays are compared
        // by position. Floor and slot, t[0] and t[1], only choose the row.
        std::array<int, 9> got{p.cost,   p.time,    p.reward,   p.fame,  p.cube,
                               p.chance, p.userExp, p.staffExp, p.stress};
        EXPECT_EQ(got, (std::array<int, 9>{t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10]}));
    }
}

// Korean runs against the same expected values, so a change to a project's numbers has to be made
// in both editions' tables.
INSTANTIATE_TEST_SUITE_P(BothEditions, ProjectTable, ::testing::Values("ja", "ko"));

}  // namespace
}  // namespace game::testing_tables
