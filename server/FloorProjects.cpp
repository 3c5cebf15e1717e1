/*
 * Looks for a started project among the numbers belonging to one floor; a start_time of -1 does
 * not count.
 */
#include "server/FloorProjects.hpp"

namespace server {

bool FloorProjects::isBusy(Database& db, int64_t account, int64_t floor) {
    auto st = db.prepare(
        "SELECT 1 FROM projects WHERE account = ?1 AND project >= ?2 AND project < ?3 "
        "AND start_time <> -1");
    // Floor 1 covers projects 0 to 2, floor 2 covers 3 to 5.
    st.bind(1, account).bind(2, (floor - 1) * SLOTS_PER_FLOOR).bind(3, floor * SLOTS_PER_FLOOR);
    return st.step();
}

}  // namespace server
