#include "game/app/tables/StaffRules.hpp"

#include <algorithm>

namespace game {

int32_t StaffRules::levelOf(int64_t exp) {
    if (exp < 0) return 1;
    return static_cast<int32_t>(std::min<int64_t>(1 + exp / EXP_PER_LEVEL, TOP_LEVEL));
}

int32_t StaffRules::hirePrice(int32_t starGrade) {
    switch (starGrade) {
        case 1:
            return 200;
        case 2:
            return 800;
        case 3:
            return 5000;
        case 4:
            return 100000;
        default:
            return 0;
    }
}

int32_t StaffRules::availableRank(int32_t starGrade, int32_t level) {
    if (starGrade < 1 || starGrade > 5) return 0;
    return level < 10 * (starGrade + 1) ? level / 10 : 0;
}

}  // namespace game
