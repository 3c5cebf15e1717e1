#pragma once
// The beginner's hour, as the game and its server both apply it: for one hour from its start
// the first project of every floor runs a fifth of its time. The ratio a project is started
// with stays with it until its reward is collected, so the hour's end neither stretches a
// project started inside it nor shortens one started after it.
#include <cstdint>

namespace game {

class BeginnersWingsRules {
public:
    // The length of the hour, in seconds.
    static constexpr int32_t APPLY_TIME = 3600;
    // What the hour divides a floor's first project by; 1 outside it.
    static constexpr int32_t BONUS_RATIO = 5;
    static constexpr int32_t NO_BONUS = 1;

    // The first project of its floor (project index (floor - 1) * 3 + slot - 1).
    static bool isFirstOfFloor(int32_t projectOrder) {
        return projectOrder >= 0 && projectOrder % 3 == 0;
    }
    // The ratio a project started at `now` gets from an hour that ends at `endTime` (server
    // seconds; 0 or less for no hour).
    static int32_t ratioAt(int32_t projectOrder, int64_t endTime, int64_t now) {
        const bool inside = endTime > 0 && now >= endTime - APPLY_TIME && now < endTime;
        return inside && isFirstOfFloor(projectOrder) ? BONUS_RATIO : NO_BONUS;
    }
    // A ratio as an answer states it: anything but the hour's own reads as none.
    static int32_t knownRatio(int64_t ratio) {
        return ratio == BONUS_RATIO ? BONUS_RATIO : NO_BONUS;
    }
    // A full duration under `ratio`, rounded down; a ratio below 1 leaves it whole.
    static int32_t shortened(int32_t duration, int32_t ratio) {
        return ratio > 1 ? duration / ratio : duration;
    }
};

}  // namespace game
