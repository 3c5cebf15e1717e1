#pragma once
// The four filters of the staff grid, as the filter bar numbers its entries (0 is "all"), and
// the slots the grid shows under them, in slot order.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/state/StaffData.hpp"

namespace game {

struct StaffFilter {
    // 1 not seated, n >= 2 seated on floor n - 1.
    int32_t floor = 0;
    // k = personality index + 1: 1 sincere, 2 friendly, 3 active, 4 sensitive, 5 creative.
    int32_t personality = 0;
    // 1 design, 2 coding, 3 creative, 4 media.
    int32_t job = 0;
    // k = rank + 1 for the ranks 0 to 5; the CEO's rank has no entry.
    int32_t rank = 0;

    bool isSet() const { return floor != 0 || personality != 0 || job != 0 || rank != 0; }
    bool matches(const StaffData& staff, int32_t personalityIndex) const;

    // The filled slots among the first `slots` records that pass, in order.
    static std::vector<int32_t> shownSlots(
        const std::vector<StaffData>& records, int32_t slots, const StaffFilter& filter,
        const std::function<int32_t(const StaffData&)>& personalityIndexOf);
};

}  // namespace game
