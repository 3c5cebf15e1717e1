// Seating a staff member at a desk and taking him off it. The server holds the seats: it checks
// the slot, the member, the desk and the floor against its own records, and no seat changes on
// a floor from the start of one of its projects until its reward is collected.
#include "server/AnswerCodes.hpp"
#include "server/FloorProjects.hpp"
#include "server/GameServer.hpp"

namespace server {

namespace {

constexpr int kRoomsPerFloor = 4;

struct Seat {
    int64_t floor = 0;
    int64_t room = 0;
};

// The seat of the slot's member; nothing when the slot lies outside the account's slots or
// holds nobody.
std::optional<Seat> memberSeat(Database& db, int64_t account, int slots, int64_t slot) {
    if (slot < 0 || slot >= slots) return std::nullopt;
    auto st = db.prepare(
        "SELECT floor, room FROM staff WHERE account = ?1 AND slot = ?2 AND staff_id <> 0");
    st.bind(1, account).bind(2, slot);
    if (!st.step()) return std::nullopt;
    return Seat{st.integer(0), st.integer(1)};
}

int staffSlots(Database& db, int64_t account, const Edition& edition) {
    auto st = db.prepare("SELECT add_staff_box FROM accounts WHERE idx = ?1");
    st.bind(1, account);
    return edition.baseStaffSlots() + (st.step() ? static_cast<int>(st.integer(0)) : 0);
}

bool floorIsOpen(Database& db, int64_t account, const Edition& edition, int64_t floor) {
    if (floor < 1 || floor > edition.maxFloor()) return false;
    if (floor == 1) return true;
    auto st = db.prepare("SELECT is_open FROM floors WHERE account = ?1 AND floor = ?2");
    st.bind(1, account).bind(2, floor);
    return st.step() && st.integer(0) == 1;
}

bool deskIsTaken(Database& db, int64_t account, int64_t floor, int64_t room) {
    auto st = db.prepare(
        "SELECT 1 FROM staff WHERE account = ?1 AND floor = ?2 AND room = ?3 AND staff_id <> 0");
    st.bind(1, account).bind(2, floor).bind(3, room);
    return st.step();
}

void setSeat(Database& db, int64_t account, int64_t slot, Seat seat) {
    db.prepare("UPDATE staff SET floor = ?3, room = ?4 WHERE account = ?1 AND slot = ?2")
        .bind(1, account)
        .bind(2, slot)
        .bind(3, seat.floor)
        .bind(4, seat.room)
        .run();
}

Answer refused() {
    return Answer().set("success", kRefused);
}

}  // namespace

// Only a member who sits nowhere takes a free desk of an open floor.
Answer GameServer::staffPlacement(const Session& session) {
    const auto slot = session.form.integer("inven_staff_order");
    const auto floor = session.form.integer("placement_floor");
    const auto room = session.form.integer("placement_room");
    if (!slot || !floor || !room || *room < 1 || *room > kRoomsPerFloor) return refused();
    const auto seat =
        memberSeat(db_, session.account, staffSlots(db_, session.account, session.edition), *slot);
    if (!seat || seat->floor != 0) return refused();
    if (!floorIsOpen(db_, session.account, session.edition, *floor) ||
        FloorProjects::isBusy(db_, session.account, *floor) ||
        deskIsTaken(db_, session.account, *floor, *room))
        return refused();
    setSeat(db_, session.account, *slot, Seat{*floor, *room});
    return Answer()
        .set("success", kDone)
        .set("staffOrder", *slot)
        .set("staffFloor", *floor)
        .set("staffRoom", *room);
}

Answer GameServer::staffClear(const Session& session) {
    const auto slot = session.form.integer("inven_staff_order");
    if (!slot) return refused();
    const auto seat =
        memberSeat(db_, session.account, staffSlots(db_, session.account, session.edition), *slot);
    if (!seat || seat->floor == 0 || FloorProjects::isBusy(db_, session.account, seat->floor))
        return refused();
    setSeat(db_, session.account, *slot, Seat{});
    return Answer().set("success", kDone).set("staffOrder", *slot);
}

}  // namespace server
