/*
 * Holds the arithmetic of staff levels, hire prices and ranks; levelStart is the inverse of
 * levelOf for levels up to the top.
 */
#include "game/app/tables/StaffRules.hpp"

#include <algorithm>

namespace game {

int32_t StaffRules::levelOf(int64_t exp) {
    if (exp < 0) return 1;
    // The cap is applied in 64 bits, before the cast, so huge experience cannot wrap.
    return static_cast<int32_t>(std::min<int64_t>(1 + exp / EXP_PER_LEVEL, TOP_LEVEL));
}

int32_t StaffRules::levelStart(int32_t level) {
    // The level after the top starts at 9,999,999,999 as a 32-bit number: out of reach.
    constexpr int32_t kBeyondTop = static_cast<int32_t>(9999999999LL & 0xFFFFFFFF);
    if (level >= 1 && level <= TOP_LEVEL) return EXP_PER_LEVEL * (level - 1);
    // The masked constant comes to 1,410,065,407, which still fits a signed 32-bit number.
    if (level == TOP_LEVEL + 1) return kBeyondTop;
    return 0;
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
    // Grade 2 has its limit at 30: level 29 gives rank 2, level 30 gives 0.
    return level < 10 * (starGrade + 1) ? level / 10 : 0;
}

}  // namespace game
