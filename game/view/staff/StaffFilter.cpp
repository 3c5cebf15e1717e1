/*
 * Picks the staff slots to show. shownSlots walks the leading records and keeps the filled ones
 * that pass matches, which turns a member down at the first set filter he fails; filters at 0 are
 * skipped.
 */
#include "game/view/staff/StaffFilter.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {

constexpr std::array<std::string_view, 4> kJobs = {"design", "coding", "creative", "media"};

// A missing floor and floor zero both count as not seated.
bool isSeated(const ServerText& floor) {
    return floor && !equalsZero(floor);
}

}  // namespace

bool StaffFilter::matches(const StaffData& staff, int32_t personalityIndex) const {
    if (floor == 1 && isSeated(staff.staffFloor)) return false;
    // Filter value 3 keeps the members on floor 2.
    if (floor >= 2 && textToInt(staff.staffFloor) != floor - 1) return false;
    if (personality != 0 && personalityIndex + 1 != personality) return false;
    if (job != 0) {
        // Checked before the table is indexed; a job number outside 1 to 4 matches nobody.
        if (job < 1 || job > static_cast<int32_t>(kJobs.size())) return false;
        if (staff.staffClass.value_or("") != kJobs[static_cast<size_t>(job - 1)]) return false;
    }
    if (rank != 0 && textToInt(staff.staffRank) != rank - 1) return false;
    return true;
}

std::vector<int32_t> StaffFilter::shownSlots(
    const std::vector<StaffData>& records, int32_t slots, const StaffFilter& filter,
    const std::function<int32_t(const StaffData&)>& personalityIndexOf) {
    std::vector<int32_t> shown;
    // A negative slot count becomes 0 first, as it would turn into a huge size_t otherwise.
    const size_t count = std::min<size_t>(std::max(slots, 0), records.size());
    for (size_t slot = 0; slot < count; ++slot) {
        const StaffData& staff = records[slot];
        // Empty slots are ruled out first, so the personality lookup runs for filled records only.
        if (staff.isFilled() && filter.matches(staff, personalityIndexOf(staff)))
            shown.push_back(static_cast<int32_t>(slot));
    }
    return shown;
}

}  // namespace game
