#pragma once
// The constants the office tower is built on. Only the floor count depends on the edition; it
// is set once at start-up, before the main game object exists.
#include <array>
#include <cstdint>
#include <span>

namespace game {

class GameSetting {
public:
    static constexpr int32_t TOWER_FLOORS_JA = 25;
    static constexpr int32_t TOWER_FLOORS_KO = 40;
    // Floors the tables are written for: the taller of the two towers.
    static constexpr int32_t TABLE_FLOORS = TOWER_FLOORS_KO;
    // Customers visit floors 1 to 20 only.
    static constexpr int32_t CUSTOMER_FLOORS = 20;

    static inline int32_t MAX_AVAIL_FLOOR = TOWER_FLOORS_KO;

    // By floor number (element 0 is the lobby and never read): the favoured personality,
    // 1 creative, 2 sensitive, 3 active, 4 sincere, 5 friendly.
    static constexpr std::array<int32_t, TABLE_FLOORS + 1> REQ_FLOOR_PERSONALITY{
        0, 1, 3, 5, 2, 4, 1, 3, 5, 2, 4, 1, 3, 5, 2, 4, 1, 3, 5, 2, 4,
        1, 3, 5, 2, 4, 1, 3, 5, 2, 4, 1, 3, 5, 2, 4, 1, 3, 5, 2, 4};

    // By [floor - 1][room - 1]: the job a desk asks for, 0 coding, 1 creative, 2 media,
    // 3 design.
    static constexpr std::array<std::array<int32_t, 4>, TABLE_FLOORS> floorConditionArray{{
        {0, 3, 1, 2}, {0, 0, 3, 3}, {1, 1, 2, 2}, {0, 3, 3, 1}, {2, 2, 1, 0}, {3, 1, 2, 0},
        {0, 3, 3, 0}, {1, 2, 2, 1}, {3, 3, 1, 0}, {2, 1, 0, 2}, {1, 2, 0, 3}, {3, 3, 0, 0},
        {2, 2, 1, 1}, {3, 1, 0, 3}, {1, 0, 2, 2}, {2, 0, 3, 1}, {3, 0, 0, 3}, {2, 1, 1, 2},
        {1, 0, 3, 3}, {0, 2, 2, 1}, {0, 3, 1, 2}, {0, 0, 3, 3}, {1, 1, 2, 2}, {0, 3, 3, 1},
        {2, 2, 1, 0}, {3, 1, 2, 0}, {0, 3, 3, 0}, {1, 2, 2, 1}, {3, 3, 1, 0}, {2, 1, 0, 2},
        {1, 2, 0, 3}, {3, 3, 0, 0}, {2, 2, 1, 1}, {3, 1, 0, 3}, {1, 0, 2, 2}, {2, 0, 3, 1},
        {3, 0, 0, 3}, {2, 1, 1, 2}, {1, 0, 3, 3}, {0, 2, 2, 1},
    }};

    // By [floor - 1][staff rank 0 to 5]: how many staff of that rank the customer's project
    // of the floor demands. A floor has four desks, so no floor demands more than four.
    static constexpr std::array<std::array<int32_t, 6>, CUSTOMER_FLOORS> eventProjectConditionArray{
        {
            {1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {0, 2, 0, 0, 0, 0},
            {1, 1, 1, 0, 0, 0}, {0, 2, 1, 0, 0, 0}, {0, 0, 2, 0, 0, 0}, {0, 0, 2, 1, 0, 0},
            {0, 1, 1, 1, 0, 0}, {0, 0, 2, 2, 0, 0}, {0, 0, 1, 2, 0, 0}, {0, 0, 1, 2, 1, 0},
            {0, 0, 0, 3, 1, 0}, {0, 0, 0, 2, 2, 0}, {0, 0, 1, 1, 2, 0}, {0, 0, 0, 1, 2, 1},
            {0, 0, 0, 0, 3, 1}, {0, 0, 0, 1, 1, 2}, {0, 0, 0, 0, 2, 2}, {0, 0, 0, 0, 1, 3},
        }};

    // Whether the staff ranks placed on a floor meet its customer's project: no demanded rank
    // may have fewer staff than it asks for. The CEO (rank 6) never counts; a floor without a
    // customer has no project to meet.
    static bool eventProjectConditionMet(int32_t floor, std::span<const int32_t> staffRanks);

    static void reset() { MAX_AVAIL_FLOOR = TOWER_FLOORS_KO; }
};

}  // namespace game
