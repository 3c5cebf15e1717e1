/*
 * Splits the answer's comma-separated texts into one list per grade.
 */
#include "game/state/StaffBook.hpp"

namespace game {

void StaffBook::take(const ServerAnswer& answer) {
    // Grades count from 1, lists from 0.
    for (int32_t stars = 1; stars <= STAR_GRADES; ++stars)
        lists[static_cast<size_t>(stars - 1)] =
            ServerAnswer::split(answer.text(ServerAnswer::numbered("collectBook", stars)), ',');
}

void StaffBook::clear() {
    for (auto& list : lists) list.clear();
}

}  // namespace game
