/*
 * Dividing by ten and adding one gives the grade; the clamp catches levels from 50 up.
 */
#include "game/app/tables/CeoForm.hpp"

#include <algorithm>

namespace game {

int32_t CeoForm::gradeOfLevel(int32_t level) {
    return std::clamp(level / LEVELS_PER_GRADE + 1, 1, TOP_GRADE);
}

std::string CeoForm::idOfGrade(int32_t grade) {
    return std::to_string(grade * 1000 + 1);
}

}  // namespace game
