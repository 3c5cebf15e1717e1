// The small rules many windows share: levels, the staff table, cube prices, project times.
#include <algorithm>
#include <cmath>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/BeginnersWingsRules.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/app/tables/TableValue.hpp"
#include "game/utils/Distinct.hpp"
#include "game/utils/InRange.hpp"

namespace game {

namespace {

// What a real becomes as a stored 32-bit whole number: cut toward zero and wrapped, with the
// infinities and not-a-number giving 0 (a work sum of 0 makes a project due at once).
int32_t storedInt32(double value) {
    if (!std::isfinite(value)) return 0;
    const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    return static_cast<int32_t>(static_cast<uint32_t>(
        static_cast<int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped)));
}

}  // namespace

Main::ProjectTimes Main::getProjectTimes(int32_t projectRequireTime, int32_t countStaff,
                                         int32_t projectOrder, int32_t tempSum) const {
    const bool known =
        projectOrder >= 0 && static_cast<size_t>(projectOrder) < tower.projectStartTimeArray.size();
    const int64_t startTime = known ? tower.projectStartTimeArray[projectOrder] : -1;
    const auto remainOf = [&](double original) {
        return storedInt32(original -
                           static_cast<double>(Session::timeStampFromServer - startTime));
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
    else if (isBeginnersWingsEnabled() && BeginnersWingsRules::isFirstOfFloor(projectOrder))
        ratio = tower.projectTimeBonusRatio;
    if (ratio != BeginnersWingsRules::NO_BONUS && ratio > 0) {
        times.projectOriginalTime =
            storedInt32(std::floor(static_cast<double>(times.projectOriginalTime) / ratio));
        times.projectRemainTime = remainOf(times.projectOriginalTime);
    }
    return times;
}

int32_t Main::getPosYtoCenter(int32_t targetWidth) const {
    return topbarHeight + ((innerHeight - targetWidth) >> 1);
}

int32_t Main::getPosYtoCenterBelowTopBar(int32_t panelHeight) const {
    // Half the close button that stands on the panel's corner, and a gap.
    constexpr int32_t kCloseRoom = 36;
    return std::max(getPosYtoCenter(panelHeight), topbarHeight + kCloseRoom);
}

std::vector<std::string> Main::duplicateCheck(const std::vector<std::string>& input_array) const {
    return distinct(input_array);
}

}  // namespace game
