// The small rules many windows share: levels, the staff table, cube prices.
#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/app/tables/TableValue.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/PersonalityIndex.hpp"

namespace game {

int32_t Main::getPersonalityIdx(const ServerText& str) const {
    return personalityIndex(str);
}

int32_t Main::sumStaffSalary() const {
    return roster.salaries();
}

int32_t Main::currentNumOfStaff() const {
    return roster.filledCount();
}

}  // namespace game
