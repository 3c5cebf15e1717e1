#include "game/state/ProjectTimes.hpp"

#include <cmath>

#include "game/app/tables/BeginnersWingsRules.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/utils/InRange.hpp"

namespace game {

ProjectTimes ProjectTimes::of(const Tower& tower, int64_t now, bool beginnersWingsOn,
                              int32_t projectRequireTime, int32_t countStaff, int32_t projectOrder,
                              int32_t tempSum) {
    const bool known =
        projectOrder >= 0 && static_cast<size_t>(projectOrder) < tower.projectStartTimeArray.size();
    const int64_t startTime = known ? tower.projectStartTimeArray[projectOrder] : -1;
    const auto remainOf = [&](double original) {
        return ProjectRules::storedInt32(original - static_cast<double>(now - startTime));
    };

    ProjectTimes times;
    // Without one to four staff the project has no times at all.
    if (countStaff >= 1 && countStaff <= ProjectRules::DESKS_PER_FLOOR) {
        int32_t sum = tempSum;
        if (sum <= 0)
            sum =
                projectOrder >= 0 && static_cast<size_t>(projectOrder) < tower.sumOfWorkArray.size()
                    ? tower.sumOfWorkArray[projectOrder]
                    : 0;
        times.projectOriginalTime = ProjectRules::duration(projectRequireTime, countStaff, sum);
        times.projectRemainTime = remainOf(times.projectOriginalTime);
    }
    // A running project keeps the ratio its start was given, whether the beginner's hour has
    // ended since or not; one not started is shown as the hour would start it now.
    int32_t ratio = BeginnersWingsRules::NO_BONUS;
    if (startTime != -1 && inRange(tower.projectTimeBonusRatioArray, projectOrder))
        ratio = tower.projectTimeBonusRatioArray[projectOrder];
    else if (beginnersWingsOn && BeginnersWingsRules::isFirstOfFloor(projectOrder))
        ratio = tower.projectTimeBonusRatio;
    if (ratio != BeginnersWingsRules::NO_BONUS && ratio > 0) {
        times.projectOriginalTime = ProjectRules::storedInt32(
            std::floor(static_cast<double>(times.projectOriginalTime) / ratio));
        times.projectRemainTime = remainOf(times.projectOriginalTime);
    }
    return times;
}

}  // namespace game
