/*
 * Gathers one account's saved state into a single answer of named fields. The build method creates
 * the answer and hands it to one helper per subject, each of which runs its own query and sets its
 * own fields. Most helpers first fill a vector with defaults and let readRows overwrite the
 * positions that have a row, so the set of fields depends on the edition and the account's staff
 * boxes, not on which rows exist. The account must be read before the staff, because it tells how
 * many staff slots there are.
 */
#include "server/LoadAnswer.hpp"

#include <array>
#include <vector>

#include "server/ListField.hpp"
#include "server/NewAccount.hpp"
#include "server/StaffBook.hpp"

namespace server {

namespace {

// Reads an account's rows whose first column is a position in `items` (counted from `first`)
// into that position; a row for a position the edition does not have is left out.
template <typename Item, typename Read>
void readRows(Database& db, const char* sql, int64_t account, std::vector<Item>& items,
              int64_t first, Read read) {
    // The query must take the account as ?1 and select the position as column 0; the read function
    // takes its values from column 1 on.
    auto st = db.prepare(sql);
    st.bind(1, account);
    while (st.step()) {
        // With three bank products counted from 1, kind 3 lands at index 2, while kind 4 gives 3
        // and is skipped. Positions without a row keep the default they were built with, and of
        // two rows for one position the later one read wins.
        const int64_t i = st.integer(0) - first;
        if (i >= 0 && i < static_cast<int64_t>(items.size())) items[i] = read(st);
    }
}

// 0 when the edition holds no trading event.
int64_t eventClosingTime(Database& db, const Edition& edition) {
    auto st = db.prepare("SELECT closing_time FROM trading_events WHERE edition = ?1");
    st.bind(1, edition.code());
    return st.step() ? st.integer(0) : 0;
}

// The staff box count goes back to the caller instead of into the answer, since build needs it
// both as a field and to size the staff list.
void addAccount(Answer& a, Database& db, int64_t account, int64_t& addStaffBox) {
    auto st = db.prepare(
        "SELECT exp, company_name, ceo_name, money, cube, fame, ticket, stock_price, "
        "add_staff_box FROM accounts WHERE idx = ?1");
    st.bind(1, account);
    st.step();
    a.set("gamerExp", st.integer(0))
        .set("companyName", st.text(1))
        .set("ceoName", st.text(2))
        .set("money", st.integer(3))
        .set("cube", st.integer(4))
        .set("fame", st.integer(5))
        .set("gamerTicket", st.integer(6))
        .set("stockPrice", st.integer(7));
    addStaffBox = st.integer(8);
}

void addVehicles(Answer& a, Database& db, int64_t account) {
    // A vehicle without a row counts as state 0, so the list keeps its full length and an entry's
    // place tells which vehicle it is.
    std::vector<int64_t> states(LoadAnswer::kVehicles, 0);
    readRows(db, "SELECT vehicle, state FROM vehicles WHERE account = ?1", account, states, 0,
             [](const Statement& st) { return st.integer(1); });
    a.set("owned_vehicles", ListField::join(states, ','));
}

void addBank(Answer& a, Database& db, int64_t account) {
    // What a product without a row is sent as: the bank level of a new account, a start of -1 and
    // not complete.
    struct Product {
        int64_t level = NewAccount::kBankLevel, start = -1, complete = 0;
    };
    std::vector<Product> products(3);  // loan 1, deposit 2, investment 3
    readRows(db, "SELECT kind, level, start_time, complete FROM bank_products WHERE account = ?1",
             account, products, 1, [](const Statement& st) {
                 return Product{st.integer(1), st.integer(2), st.integer(3)};
             });
    static constexpr std::array<const char*, 3> kNames = {"Loan", "Deposit", "Invest"};
    // The names must stay in the order of the kinds: kind 2 is read into index 1 and becomes
    // bankDepositLevel and its fellows.
    for (size_t i = 0; i < products.size(); ++i) {
        const std::string name = kNames[i];
        a.set("bank" + name + "Level", products[i].level)
            .set("bank" + name + "StartTime", products[i].start)
            .set("bank" + name + "Complete", products[i].complete);
    }
}

void addStaff(Answer& a, Database& db, int64_t account, int slots) {
    struct Member {
        bool present = false;
        int64_t id = 0, exp = 0, floor = 0, room = 0, rank = 0, stress = 0;
    };
    std::vector<Member> members(slots);
    readRows(db,
             "SELECT slot, staff_id, exp, floor, room, rank, stress FROM staff WHERE account = ?1",
             account, members, 0, [](const Statement& st) {
                 return Member{true,          st.integer(1), st.integer(2), st.integer(3),
                               st.integer(4), st.integer(5), st.integer(6)};
             });
    // Slots count from 0 in the table but from 1 in the fields, so slot 0 is sent as number 1. An
    // empty slot sends empty texts, not zeros; the present flag tells it from a member whose
    // values are 0.
    for (int n = 1; n <= slots; ++n) {
        const Member& m = members[n - 1];
        if (!m.present) {
            for (const char* field :
                 {"staffId", "staffExp", "staffFloor", "staffRoom", "staffRank", "staffStress"})
                a.set(field, n, "");
            continue;
        }
        a.set("staffId", n, m.id)
            .set("staffExp", n, m.exp)
            .set("staffFloor", n, m.floor)
            .set("staffRoom", n, m.room)
            .set("staffRank", n, m.rank)
            .set("staffStress", n, m.stress);
    }
}

// Each running project with the beginner's ratio its start was given, so that a game that
// comes back counts it down as it was started.
void addProjects(Answer& a, Database& db, int64_t account, int count) {
    struct Project {
        int64_t sum = 0, start = -1, complete = 0, timeBonusRatio = 1;
    };
    std::vector<Project> projects(count);
    // The left join keeps a project that has no terms row, and COALESCE gives it a ratio of 1, the
    // same as a project with no row at all.
    readRows(db,
             "SELECT p.project, p.sum_of_work, p.start_time, p.complete, "
             "COALESCE(t.time_bonus_ratio, 1) FROM projects p LEFT JOIN project_terms t "
             "ON t.account = p.account AND t.project = p.project WHERE p.account = ?1",
             account, projects, 0, [](const Statement& st) {
                 return Project{st.integer(1), st.integer(2), st.integer(3), st.integer(4)};
             });
    for (int n = 1; n <= count; ++n) {
        a.set("projSumOfWork", n, projects[n - 1].sum)
            .set("projStartTime", n, projects[n - 1].start)
            .set("proj_complete", n, projects[n - 1].complete)
            .set("projTimeBonusRatio", n, projects[n - 1].timeBonusRatio);
    }
}

void addFloors(Answer& a, Database& db, int64_t account, int maxFloor) {
    struct Floor {
        int64_t open = 0, buildStart = -1;
    };
    // One entry more than the top floor, so that a floor's number is its index. Floors 0 and 1 may
    // be read but are not sent: with a top floor of 5, the fields run from 2 to 5.
    std::vector<Floor> floors(maxFloor + 1);
    readRows(db, "SELECT floor, is_open, build_start FROM floors WHERE account = ?1", account,
             floors, 0, [](const Statement& st) {
                 return Floor{st.integer(1), st.integer(2)};
             });
    for (int f = 2; f <= maxFloor; ++f)
        a.set("openOffice", f, floors[f].open).set("buildStartTime", f, floors[f].buildStart);
}

void addUpgrades(Answer& a, Database& db, int64_t account, int maxFloor) {
    struct Upgrade {
        int64_t level = 0, start = -1, complete = 0;
    };
    std::vector<Upgrade> upgrades(maxFloor + 1);
    readRows(db, "SELECT floor, level, start_time, complete FROM floor_upgrades WHERE account = ?1",
             account, upgrades, 0, [](const Statement& st) {
                 return Upgrade{st.integer(1), st.integer(2), st.integer(3)};
             });
    // Here floor 0 counts too: a top floor of 5 gives six levels joined by slashes, and the
    // numbered fields below start at 0.
    std::vector<int64_t> levels;
    for (const Upgrade& u : upgrades) levels.push_back(u.level);
    a.set("officeUpgradeInfo", ListField::join(levels, '/'));
    for (int f = 0; f <= maxFloor; ++f)
        a.set("upgradeStartTime", f, upgrades[f].start)
            .set("upgradeComplete", f, upgrades[f].complete);
}

}  // namespace

Answer LoadAnswer::build(Database& db, int64_t account, const Edition& edition, int64_t now) {
    Answer a;
    a.set("serverTimeStamp", now).set("latestVersion", kLatestVersion);
    int64_t addStaffBox = 0;
    addVehicles(a, db, account);
    addAccount(a, db, account, addStaffBox);
    addBank(a, db, account);
    a.set("add_staff_box", addStaffBox);
    // Relies on addAccount having filled in the box count: 4 base slots and 2 boxes would make 6
    // numbered staff entries.
    addStaff(a, db, account, edition.baseStaffSlots() + static_cast<int>(addStaffBox));
    // Three projects for each floor up to the top one, so a top floor of 5 gives 15.
    addProjects(a, db, account, edition.maxFloor() * 3);
    addFloors(a, db, account, edition.maxFloor());
    addUpgrades(a, db, account, edition.maxFloor());
    StaffBook::addTo(a, db, account);
    // Rounds down to the start of the current period: with a period of 300, a time of 1000 gives
    // 900.
    a.set("recentStockChangeTime", now - now % kStockPeriod)
        .set("simulation_event_closing_time3", eventClosingTime(db, edition))
        .set("cube_sale_event", 0);
    return a;
}

}  // namespace server
