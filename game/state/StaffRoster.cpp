/*
 * Counts and pays the staff within the slot limit, and grows, empties and fills slots. The "new"
 * marks run parallel to the slots, so they are resized or reset along with them.
 */
#include "game/state/StaffRoster.hpp"

#include <algorithm>

#include "game/app/tables/StaffRules.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/InRange.hpp"

namespace game {

size_t StaffRoster::countedSlots() const {
    // A negative limit is raised to 0 first; converted to size_t it would become huge and count
    // every record.
    return std::min<size_t>(std::max(slotLimit, 0), slots.size());
}

int32_t StaffRoster::filledCount() const {
    const auto end = slots.begin() + static_cast<std::ptrdiff_t>(countedSlots());
    return static_cast<int32_t>(
        std::count_if(slots.begin(), end, [](const StaffData& s) { return s.isFilled(); }));
}

int32_t StaffRoster::salaries() const {
    int32_t sum = 0;
    for (size_t i = 0; i < countedSlots(); ++i) {
        const StaffData& staff = slots[i];
        // Only a present id that reads as 0 is skipped; an absent one goes on to be paid by its
        // experience.
        if (staff.staffId && equalsZero(staff.staffId)) continue;
        sum += StaffRules::SALARY_PER_LEVEL * StaffRules::levelOf(textToInt(staff.staffExp));
    }
    return sum;
}

void StaffRoster::appendEmptySlots(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        StaffData empty;
        // With a limit of 8 and a count of 4 the orders are 8 to 11; they match the positions only
        // if the list held exactly 8 records before.
        empty.order = slotLimit + i;
        empty.staffId = "";
        for (ServerText* field :
             {&empty.staffExp, &empty.staffFloor, &empty.staffRoom, &empty.staffRank,
              &empty.staffClass, &empty.staffStress, &empty.staffPersonal})
            *field = "0";
        slots.push_back(empty);
    }
    // Raised only after the loop, which numbers the new slots from the old limit.
    slotLimit += count;
    newMarks.resize(static_cast<size_t>(std::max(slotLimit, 0)), 0);
}

void StaffRoster::clearSlot(size_t at) {
    if (at >= slots.size()) return;
    StaffData& record = slots[at];
    for (ServerText* field :
         {&record.staffId, &record.staffExp, &record.staffFloor, &record.staffRoom,
          &record.staffRank, &record.staffClass, &record.staffStress})
        *field = "";
    if (at < newMarks.size()) newMarks[at] = 0;
}

void StaffRoster::takeHiredStaff(int32_t slot, const std::string& staffId) {
    if (!inRange(slots, slot)) return;
    const auto at = static_cast<size_t>(slot);
    const StaffTableRow row = StaffTableRow::of(staffId);
    StaffData& record = slots[at];
    record.staffId = staffId;
    record.staffClass = row.job;
    record.staffPersonal = row.personality;
    // Experience, floor, desk, rank and stress are not set here.
    if (at < newMarks.size()) newMarks[at] = 5;
}

}  // namespace game
