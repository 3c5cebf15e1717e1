/*
 * Folds a floor's project clocks into the state of its one gauge. A single complete project is
 * enough for the reward button; otherwise any started project gives the countdown, and an empty
 * list leaves Nothing.
 */
#include "game/view/tower/ProjectGauge.hpp"

#include <algorithm>

#include "game/utils/NumberFormat.hpp"

namespace game {

ProjectGauge ProjectGauge::of(const std::vector<ProjectClock>& started) {
    ProjectGauge gauge;
    bool finished = false;
    for (const ProjectClock& p : started) {
        if (p.complete) {
            gauge.remainingText = "0s";
            gauge.barWidth = 0;
            finished = true;
            continue;
        }
        const int64_t remaining = std::max<int64_t>(0, p.remainingTime);
        gauge.remainingText = NumberFormat::secondToHour(remaining);
        // With 30 of 120 left the bar is 30 / 120 * 78 = 19.5 wide. Each project overwrites the
        // one before, so the last in the list sets the text and the width.
        gauge.barWidth =
            p.totalTime > 0 ? static_cast<double>(remaining) / p.totalTime * FULL_WIDTH : 0;
        if (remaining < 1) gauge.finishedNow.push_back(p.projectIndex);
    }
    if (finished)
        gauge.shows = Shows::RewardButton;
    else if (!started.empty())
        gauge.shows = Shows::Countdown;
    return gauge;
}

}  // namespace game
