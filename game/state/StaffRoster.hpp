#pragma once
// The player's staff slots, one record each, slot 0 the CEO. The load sizes them, a staff box
// adds four, and a dismissal empties one; no slot is ever taken away.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/state/StaffData.hpp"

namespace game {

class StaffRoster {
public:
    // Record i has order i.
    std::vector<StaffData> slots;
    // Slots the edition and the bought boxes give; records past it are not counted.
    int32_t slotLimit = 0;
    // Staff boxes bought, as the server counts them.
    int32_t addStaffBox = 0;
    // Staff the desks of the open floors, the bonus and the boxes make room for.
    int32_t maxStaffNum = 0;
    // Per slot: presses of the staff button that still show the "new" mark.
    std::vector<int32_t> newMarks;

    // The records within the limit.
    size_t countedSlots() const;
    // Someone holds the slot, among the counted ones.
    int32_t filledCount() const;
    // Salaries of everyone counted; an absent id is neither empty nor 0, so it is paid for.
    int32_t salaries() const;
    // Empty slots after the limit, which grows by as many; their values read "0" but the id.
    void appendEmptySlots(int32_t count);
    // The member left: every value of the slot is emptied and its "new" mark goes.
    void clearSlot(size_t at);
    // A hire's new member into slot k, with his job and personality from the staff table and
    // the "new" mark; a slot outside the list takes nothing.
    void takeHiredStaff(int32_t slot, const std::string& staffId);
};

}  // namespace game
