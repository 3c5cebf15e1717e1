/*
 * Works out how many staff slots an account may fill, finds free ones, and reads and changes the
 * members in them. Each call goes straight to the database for the account given at construction,
 * so nothing is cached between calls. Hiring runs firstFree() first and then hire() with the slot
 * it returned, since hire() does not compare the slot with the usable count.
 */
#include "server/StaffSlots.hpp"

#include "game/app/tables/StaffRules.hpp"

namespace server {

namespace {

constexpr int64_t kSlotsPerFloor = 4;

}  // namespace

int64_t StaffSlots::usable(const Edition& edition) {
    // Floor 1 is open from the founding on and has no row.
    auto floors = db_.prepare(
        "SELECT COUNT(*) FROM floors WHERE account = ?1 AND floor >= 2 AND floor <= ?2 AND "
        "is_open = 1");
    floors.bind(1, account_).bind(2, int64_t{edition.maxFloor()});
    const int64_t openFloors = 1 + (floors.step() ? floors.integer(0) : 0);
    auto boxes = db_.prepare("SELECT add_staff_box FROM accounts WHERE idx = ?1");
    boxes.bind(1, account_);
    const int64_t bought = boxes.step() ? boxes.integer(0) : 0;
    // What the edition grants beyond its floors, so that with every floor open the total is
    // baseStaffSlots() plus the bought ones. With 30 base slots and 5 floors, extra is 30 - 20 =
    // 10; 3 open floors and 2 bought slots then give 12 + 10 + 2 = 24.
    const int64_t extra = edition.baseStaffSlots() - int64_t{edition.maxFloor()} * kSlotsPerFloor;
    return openFloors * kSlotsPerFloor + extra + bought;
}

std::optional<int64_t> StaffSlots::firstFree(const Edition& edition) {
    const int64_t limit = usable(edition);
    auto taken = db_.prepare("SELECT slot FROM staff WHERE account = ?1 ORDER BY slot");
    taken.bind(1, account_);
    int64_t candidate = 0;
    // Relies on the ascending order: the walk stops at the first gap. Slots 0, 1 and 3 raise the
    // candidate to 2, and 3 > 2 ends the loop; with no rows it stays 0.
    while (taken.step() && taken.integer(0) <= candidate)
        if (taken.integer(0) == candidate) ++candidate;
    if (candidate < limit) return candidate;
    return std::nullopt;
}

std::optional<StaffSlots::Member> StaffSlots::member(int64_t slot) {
    auto st = db_.prepare(
        "SELECT staff_id, exp, floor, rank FROM staff WHERE account = ?1 AND slot = ?2");
    st.bind(1, account_).bind(2, slot);
    if (!st.step()) return std::nullopt;
    return Member{st.integer(0), st.integer(1), st.integer(2), st.integer(3)};
}

void StaffSlots::hire(int64_t slot, int64_t staffId) {
    db_.prepare(
           "INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
           "VALUES (?1, ?2, ?3, 0, 0, 0, 0, 0)")
        .bind(1, account_)
        .bind(2, slot)
        .bind(3, staffId)
        .run();
}

// As with the other setters, a slot without a row matches nothing and the call changes nothing.
void StaffSlots::setRank(int64_t slot, int64_t rank) {
    db_.prepare("UPDATE staff SET rank = ?1 WHERE account = ?2 AND slot = ?3")
        .bind(1, rank)
        .bind(2, account_)
        .bind(3, slot)
        .run();
}

// Deleting the row is what frees the slot; the other members keep their slot numbers.
void StaffSlots::fire(int64_t slot) {
    db_.prepare("DELETE FROM staff WHERE account = ?1 AND slot = ?2")
        .bind(1, account_)
        .bind(2, slot)
        .run();
}

std::optional<int64_t> StaffSlots::stress(int64_t slot) {
    auto st = db_.prepare("SELECT stress FROM staff WHERE account = ?1 AND slot = ?2");
    st.bind(1, account_).bind(2, slot);
    if (!st.step()) return std::nullopt;
    return st.integer(0);
}

void StaffSlots::setStress(int64_t slot, int64_t stress) {
    db_.prepare("UPDATE staff SET stress = ?1 WHERE account = ?2 AND slot = ?3")
        .bind(1, stress)
        .bind(2, account_)
        .bind(3, slot)
        .run();
}

void StaffSlots::setExp(int64_t slot, int64_t exp) {
    db_.prepare("UPDATE staff SET exp = ?1 WHERE account = ?2 AND slot = ?3")
        .bind(1, exp)
        .bind(2, account_)
        .bind(3, slot)
        .run();
}

void StaffSlots::restEveryone() {
    db_.prepare("UPDATE staff SET stress = 0 WHERE account = ?1").bind(1, account_).run();
}

int64_t StaffSlots::salarySum() {
    // Summed here rather than in SQL because the level is not stored: levelOf() derives it from
    // exp.
    auto st = db_.prepare("SELECT exp FROM staff WHERE account = ?1");
    st.bind(1, account_);
    int64_t sum = 0;
    while (st.step())
        sum += game::StaffRules::SALARY_PER_LEVEL * game::StaffRules::levelOf(st.integer(0));
    return sum;
}

}  // namespace server
