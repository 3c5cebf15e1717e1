#pragma once
// What a floor's project gauge shows: its reward button once a project's finish is reported,
// else the red bar and the time left while its projects run, else nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct ProjectClock {
    int32_t projectIndex;  // 0-based over the tower
    bool complete;         // its finish has been reported
    int64_t totalTime;
    int64_t remainingTime;  // may be negative once run out
};

struct ProjectGauge {
    static constexpr double FULL_WIDTH = 78;

    enum class Shows { Nothing, Countdown, RewardButton };
    Shows shows = Shows::Nothing;
    std::string remainingText;
    double barWidth = 0;
    // Projects whose time ran out and whose finish must be reported now.
    std::vector<int32_t> finishedNow;

    // From the floor's started projects.
    static ProjectGauge of(const std::vector<ProjectClock>& started);
};

}  // namespace game
