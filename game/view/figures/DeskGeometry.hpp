#pragma once
// Where the figures and the markers of a desk stand on a floor of the home tower, by room 1 to
// 4 from left to right. Heights are measured from the top of the floor's picture.
#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

struct DeskGeometry {
    struct Room {
        // The walking figure's first x, where it appears when it has no kept place.
        double walkX;
        double sitX;
        bool sitFacesRight;
        // The x that a running figure aims for before it sits down.
        double runTarget;
        double stressFaceX;
    };
    struct Markers {
        double smokeX, bubbleX, tapX, repairX, coffeeX;
        // The bonus text is centred on this x.
        double bonusTextX;
    };

    static constexpr double WALK_Y = 92;
    static constexpr double SIT_Y = 62;
    static constexpr double STRESS_FACE_Y = 12;
    static constexpr double SMOKE_Y = 11;
    static constexpr double BUBBLE_Y = 37;
    static constexpr double TAP_Y = 61;
    static constexpr double ANIMATION_Y = 91;
    static constexpr double TAP_WIDTH = 110;
    static constexpr double TAP_HEIGHT = 136;

    static constexpr std::array<Room, 4> ROOMS = {{
        {42, 140, false, 78, 6},
        {202, 180, true, 223, 36},
        {362, 459, false, 398, 66},
        {522, 500, true, 517, 96},
    }};
    static constexpr std::array<Markers, 4> MARKERS = {{
        {16, 62, 16, 22, 28, 62},
        {250, 204, 190, 214, 202, 232},
        {334, 380, 334, 340, 346, 388},
        {570, 524, 510, 534, 522, 554},
    }};

    static bool isRoom(int32_t room) { return room >= 1 && room <= 4; }
    // Rooms 1 to 4; callers check isRoom first.
    static const Room& room(int32_t room) { return ROOMS[static_cast<size_t>(room - 1)]; }
    static const Markers& markers(int32_t room) { return MARKERS[static_cast<size_t>(room - 1)]; }
    // Desks count from 0: four to a floor, floors from 1.
    static int32_t deskIndex(int32_t floor, int32_t room) { return (floor - 1) * 4 + (room - 1); }
    static int32_t floorOfDesk(int32_t desk) { return desk / 4 + 1; }
    static int32_t roomOfDesk(int32_t desk) { return desk % 4 + 1; }
};

}  // namespace game
