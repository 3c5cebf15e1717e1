/*
 * Records which staff an account has collected and reports them as five lists of 0 and 1, one for
 * each grade. The thousands of a staff id choose the list and the rest, counted from 1, the place
 * in it.
 */
#include "server/StaffBook.hpp"

#include <array>
#include <vector>

#include "server/ListField.hpp"

namespace server {

void StaffBook::collect(Database& db, int64_t account, int64_t staffId) {
    db.prepare("INSERT OR IGNORE INTO staff_book (account, staff_id) VALUES (?1, ?2)")
        .bind(1, account)
        .bind(2, staffId)
        .run();
}

void StaffBook::addTo(Answer& answer, Database& db, int64_t account) {
    std::array<std::vector<int64_t>, 5> grades;
    for (auto& g : grades) g.assign(kWidth, 0);
    auto st = db.prepare("SELECT staff_id FROM staff_book WHERE account = ?1");
    st.bind(1, account);
    while (st.step()) {
        const auto id = st.integer(0);
        const auto grade = id / 1000;
        const auto item = id % 1000 - 1;
        // 3012 sets place 11 of grade 3; 3000 and 6001 are passed over.
        if (grade < 1 || grade > 5 || item < 0) continue;
        auto& list = grades[grade - 1];
        // kWidth is the least length, so a higher id lengthens its own list.
        if (item >= static_cast<int64_t>(list.size())) list.resize(item + 1, 0);
        list[item] = 1;
    }
    for (int g = 1; g <= 5; ++g) answer.set("collectBook", g, ListField::join(grades[g - 1], ','));
}

}  // namespace server
