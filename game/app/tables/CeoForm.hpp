#pragma once
// The CEO's five forms, one per star grade, each a staff-table row of its own: "1001" to
// "5001". The form follows the CEO's level in bands of ten levels.
#include <cstdint>
#include <string>

namespace game {

class CeoForm {
public:
    static constexpr int32_t TOP_GRADE = 5;
    static constexpr int32_t LEVELS_PER_GRADE = 10;

    // 1 below level 10, 2 from 10 to 19, ..., 5 from 40 on.
    static int32_t gradeOfLevel(int32_t level);
    // "2001" for grade 2; grades count from 1.
    static std::string idOfGrade(int32_t grade);
};

}  // namespace game
