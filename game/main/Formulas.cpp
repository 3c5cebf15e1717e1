// The small rules many windows share: levels, the staff table, cube prices.
#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/app/tables/TableValue.hpp"
#include "game/utils/Distinct.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/PersonalityIndex.hpp"

namespace game {

int32_t Main::getPersonalityIdx(const ServerText& str) const {
    return personalityIndex(str);
}

int32_t Main::getPosYtoCenter(int32_t targetWidth) const {
    return topbarHeight + ((innerHeight - targetWidth) >> 1);
}

int32_t Main::getPosYtoCenterBelowTopBar(int32_t panelHeight) const {
    // Half the close button that stands on the panel's corner, and a gap.
    constexpr int32_t kCloseRoom = 36;
    return std::max(getPosYtoCenter(panelHeight), topbarHeight + kCloseRoom);
}

int32_t Main::sumStaffSalary() const {
    return roster.salaries();
}

int32_t Main::currentNumOfStaff() const {
    return roster.filledCount();
}

std::vector<std::string> Main::duplicateCheck(const std::vector<std::string>& input_array) const {
    return distinct(input_array);
}

}  // namespace game
