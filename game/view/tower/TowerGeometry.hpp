#pragma once
// Where things stand on the home tower. Floors are 216 units apart; with N open floors the
// top of floor n's picture (0 the lobby) lies at 216 x (N + 1 - n) + 40, the next floor to
// build at 40 above them all. Under the lobby lies the parking floor, or the ground as high
// below ten floors: room for the row of home buttons, so that the lobby can stand above it.
// The tower, and its scroll, end at that floor's foot.
#include <algorithm>
#include <cstdint>

namespace game {

struct TowerGeometry {
    static constexpr double FLOOR_HEIGHT = 216;
    static constexpr double NEXT_FLOOR_TOP = 40;
    // Floors from this many open on have the parking floor under the lobby.
    static constexpr int32_t PARKING_FROM_FLOORS = 10;

    static double floorTop(int32_t floor, int32_t openFloors) {
        return FLOOR_HEIGHT * (openFloors + 1 - floor) + NEXT_FLOOR_TOP;
    }
    static double lobbyTop(int32_t openFloors) { return floorTop(0, openFloors); }
    static bool hasParking(int32_t openFloors) { return openFloors >= PARKING_FROM_FLOORS; }
    // The parking floor's top, or the ground's.
    static double parkingTop(int32_t openFloors) { return lobbyTop(openFloors) + FLOOR_HEIGHT; }
    static double foot(int32_t openFloors) { return parkingTop(openFloors) + FLOOR_HEIGHT; }
    // A returning player's view: its lower edge 212 units below the lobby's lower edge, so the
    // lobby stands above the row of home buttons; a view too short for that shows floor 1
    // whole at its top and the lobby under it.
    static double returningScroll(int32_t openFloors, double viewHeight) {
        return std::min(FLOOR_HEIGHT * (openFloors + 3) - (viewHeight - 36),
                        floorTop(1, openFloors));
    }
};

}  // namespace game
