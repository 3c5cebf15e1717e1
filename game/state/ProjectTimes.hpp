#pragma once
// How long a floor's project runs and how much of it is left, by the tower's records, the
// server's clock and the beginner's hour.
#include <cstdint>

#include "game/state/Tower.hpp"

namespace game {

// The two timed values of a project, in seconds.
struct ProjectTimes {
    int32_t projectOriginalTime = 0;
    // Negative once overdue; meaningless for an idle slot.
    int32_t projectRemainTime = 0;

    // Project `projectOrder` of the table time `projectRequireTime` with `countStaff` staff on
    // its floor at server second `now`; `tempSum` above 0 stands for the work sum of a project
    // not started yet.
    static ProjectTimes of(const Tower& tower, int64_t now, bool beginnersWingsOn,
                           int32_t projectRequireTime, int32_t countStaff, int32_t projectOrder,
                           int32_t tempSum = -1);
};

}  // namespace game
