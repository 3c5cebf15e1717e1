#pragma once
// What hiring, paying, resting and promoting staff cost and allow. The game and the local server
// both read it: the client sends the price it asks for, and the server takes only the price these
// rules fix.
#include <cstdint>

namespace game {

class StaffRules {
public:
    static constexpr int32_t TOP_LEVEL = 50;
    static constexpr int32_t EXP_PER_LEVEL = 600;
    // Every step up costs the same, whichever rank it reaches.
    static constexpr int32_t PROMOTION_PRICE = 100;
    // The rank of the CEO, who is never promoted nor fired.
    static constexpr int32_t CEO_RANK = 6;
    // A member earns this much per level; an all-staff vacation costs the salaries twice over.
    static constexpr int32_t SALARY_PER_LEVEL = 5;
    static constexpr int32_t ALL_VACATION_SALARY_FACTOR = 2;
    // Extra staff slots come four at a time, for four cubes.
    static constexpr int32_t STAFF_BOX_SLOTS = 4;
    static constexpr int32_t STAFF_BOX_CUBES = 4;

    // 1 to 50 by the experience; 1 for any negative value.
    static int32_t levelOf(int64_t exp);
    // Experience at which a level starts; past the top a sum no one reaches.
    static int32_t levelStart(int32_t level);
    // The money a hire from the lobby costs by the applicant's star grade 1 to 4; 0 for any
    // other grade, which the lobby never holds.
    static int32_t hirePrice(int32_t starGrade);
    // The highest rank a staff member of that star grade may hold at that level: one rank per
    // ten levels up to his grade, none once he is past it; 0 for a grade outside 1 to 5.
    static int32_t availableRank(int32_t starGrade, int32_t level);
};

}  // namespace game
