/*
 * Keeps quest counts in the quests table and moves them one step at a time. An event method wraps
 * its rule in a lambda and hands it to count(), which finds the chain's current quest, asks the
 * rule and stores one more. A client's report passes its own checks before it reaches the same
 * store(). takeReward() stores REWARD_TAKEN, which moves currentOrder() on to the next quest. The
 * floor chain is not counted but worked out from the floor tables at each call.
 */
#include "server/QuestProgress.hpp"

#include <algorithm>
#include <array>

#include "server/EditionTables.hpp"

namespace server {

namespace {

using game::QuestRules;

bool isChain(int32_t kind) {
    return kind >= 0 && kind < QuestRules::CHAINS;
}

}  // namespace

QuestProgress::QuestProgress(Database& db, const Edition& edition, int64_t account)
    : db_(db), edition_(edition), account_(account) {}

std::vector<int32_t> QuestProgress::entries(int32_t kind) const {
    std::vector<int32_t> result(ENTRIES_PER_CHAIN, 0);
    auto st =
        db_.prepare("SELECT quest_order, count FROM quests WHERE account = ?1 AND category = ?2");
    st.bind(1, account_).bind(2, kind);
    while (st.step()) {
        const int64_t order = st.integer(0);
        // An order outside the array is skipped, as writing it would run past the end of the
        // result.
        if (order >= 0 && order < ENTRIES_PER_CHAIN)
            result[static_cast<size_t>(order)] = static_cast<int32_t>(st.integer(1));
    }
    return result;
}

std::vector<int32_t> QuestProgress::floorEntries() const {
    // Floors open one after another from the bottom; floor 1 is open from the start.
    auto open = db_.prepare(
        "SELECT COALESCE(MAX(floor), 1) FROM floors WHERE account = ?1 AND is_open = 1");
    open.bind(1, account_);
    // MAX without GROUP BY yields a row even when no floor is open, and COALESCE turns its null
    // into 1; the outer max also lifts a stored 0 to 1.
    const int64_t maxFloor = open.step() ? std::max<int64_t>(open.integer(0), 1) : 1;
    // Indexed by floor number, hence one longer than the top floor: with 50 floors, levels[50]
    // must exist.
    std::vector<int32_t> levels(static_cast<size_t>(edition_.maxFloor()) + 1, 0);
    auto upgrades = db_.prepare("SELECT floor, level FROM floor_upgrades WHERE account = ?1");
    upgrades.bind(1, account_);
    while (upgrades.step()) {
        const int64_t floor = upgrades.integer(0);
        if (floor >= 0 && floor < static_cast<int64_t>(levels.size()))
            levels[static_cast<size_t>(floor)] = static_cast<int32_t>(upgrades.integer(1));
    }
    std::vector<int32_t> result = entries(QuestRules::FLOOR);
    const auto topFloor = static_cast<int32_t>(std::min<int64_t>(maxFloor, edition_.maxFloor()));
    for (const int32_t order : QuestRules::floorOrdersReached(topFloor, levels)) {
        int32_t& entry = result[static_cast<size_t>(order)];
        // Only the returned copy reads 1, nothing is stored. A taken reward keeps its mark, or the
        // quest would look unpaid again.
        if (entry != QuestRules::REWARD_TAKEN) entry = 1;
    }
    return result;
}

// Stops at the first entry that is not REWARD_TAKEN: -1, -1, 4, 0 gives 2. With all 100 taken it
// returns 100, which is no valid index into the chain.
int32_t QuestProgress::currentOrder(int32_t kind) const {
    const std::vector<int32_t> chain = entries(kind);
    int32_t order = 0;
    while (order < ENTRIES_PER_CHAIN &&
           chain[static_cast<size_t>(order)] == QuestRules::REWARD_TAKEN)
        ++order;
    return order;
}

int32_t QuestProgress::target(int32_t kind, int32_t order) const {
    // A 0 stands for "no such quest"; takeReward() and report() both refuse a goal of 0.
    if (!isChain(kind) || order < 0) return 0;
    const game::TableRow row = QuestRules::tableOf(EditionTables::of(edition_), kind).row(order);
    return row.exists() ? row.int32Value("count") : 0;
}

std::optional<QuestProgress::Reward> QuestProgress::reward(int32_t kind, int32_t order) const {
    if (!isChain(kind) || order < 0) return std::nullopt;
    const game::TableRow row = QuestRules::tableOf(EditionTables::of(edition_), kind).row(order);
    if (!row.exists()) return std::nullopt;
    return Reward{row.int64Value("rewardExp"), row.int64Value("rewardMoney"),
                  row.int64Value("rewardFame"), row.int64Value("rewardCube")};
}

bool QuestProgress::takeReward(int32_t kind, int32_t order) {
    // Only the current order can be paid, so rewards go in sequence and once each: after the store
    // below currentOrder() has moved on, and a second call with the same order fails here. The
    // upper bound matters when all 100 are taken, as order 100 would then equal the current one
    // and index past the chain.
    if (!isChain(kind) || order < 0 || order >= ENTRIES_PER_CHAIN || order != currentOrder(kind))
        return false;
    const int32_t goal = target(kind, order);
    // The stored floor entries hold nothing but taken rewards, so a reached floor shows only in
    // floorEntries().
    const std::vector<int32_t> chain = kind == QuestRules::FLOOR ? floorEntries() : entries(kind);
    if (goal <= 0 || chain[static_cast<size_t>(order)] < goal) return false;
    store(kind, order, QuestRules::REWARD_TAKEN);
    return true;
}

int32_t QuestProgress::stored(int32_t kind, int32_t order) const {
    auto st = db_.prepare(
        "SELECT count FROM quests WHERE account = ?1 AND category = ?2 AND quest_order = ?3");
    st.bind(1, account_).bind(2, kind).bind(3, order);
    return st.step() ? static_cast<int32_t>(st.integer(0)) : 0;
}

void QuestProgress::store(int32_t kind, int32_t order, int32_t count) {
    // Account, category and order are the table's primary key, so this replaces the old count
    // instead of adding a second row.
    db_.prepare(
           "INSERT OR REPLACE INTO quests (account, category, quest_order, count) "
           "VALUES (?1, ?2, ?3, ?4)")
        .bind(1, account_)
        .bind(2, kind)
        .bind(3, order)
        .bind(4, count)
        .run();
}

void QuestProgress::count(int32_t kind, const std::function<bool(int32_t order)>& counts) {
    // The order is settled before the rule is asked, so one event moves one quest by at most one;
    // later quests that would also take it gain nothing.
    const int32_t order = currentOrder(kind);
    const int32_t goal = target(kind, order);
    if (!counts(order)) return;
    const int32_t entry = stored(kind, order);
    if (QuestRules::canStep(kind, order, goal, entry)) store(kind, order, entry + 1);
}

void QuestProgress::countProjectStart(int32_t projectNum) {
    count(QuestRules::PROJECT,
          [&](int32_t order) { return QuestRules::projectCounts(order, projectNum); });
}

void QuestProgress::countStaffEvent(const QuestRules::StaffEvent& event) {
    count(QuestRules::STAFF, [&](int32_t order) { return QuestRules::staffCounts(order, event); });
}

void QuestProgress::countStaff(int32_t type, std::string_view param) {
    QuestRules::StaffEvent event;
    event.type = type;
    event.param = param;
    countStaffEvent(event);
}

void QuestProgress::countHire(int64_t staffId, std::string_view param) {
    const game::TableRow row = EditionTables::of(edition_).staffXML().findFirst("id", staffId);
    QuestRules::StaffEvent event;
    event.type = QuestRules::STAFF_HIRE;
    event.param = param;
    // An id the staff table lacks is still passed on as a hire, with the event's default grade and
    // job.
    if (row.exists()) {
        event.grade = row.int32Value("rare");
        event.job = row.value("job");
    }
    countStaffEvent(event);
}

void QuestProgress::countStock(const QuestRules::StockEvent& event) {
    count(QuestRules::STOCK, [&](int32_t order) { return QuestRules::stockCounts(order, event); });
}

void QuestProgress::countBankRequest(int64_t product) {
    static constexpr std::array<std::string_view, 3> kRequests = {"loan", "deposit", "invest"};
    // Products start at 1 and the array at 0: product 2 reads kRequests[1], "deposit". Any other
    // number counts nothing.
    if (product < 1 || product > static_cast<int64_t>(kRequests.size())) return;
    const std::string_view type = kRequests[static_cast<size_t>(product - 1)];
    count(QuestRules::OTHER,
          [&](int32_t order) { return QuestRules::otherCounts(order, type, 0); });
}

// Asks the rules themselves instead of keeping a list of orders: a staff quest is the client's
// when a bare education or vacation, without a param, would count for it.
bool QuestProgress::reportedByClient(int32_t kind, int32_t order) {
    if (kind == QuestRules::STAFF) {
        QuestRules::StaffEvent education, vacation;
        education.type = QuestRules::STAFF_EDUCATION;
        vacation.type = QuestRules::STAFF_VACATION;
        return QuestRules::staffCounts(order, education) ||
               QuestRules::staffCounts(order, vacation);
    }
    if (kind == QuestRules::OTHER) {
        // countBankRequest() already counts these, so accepting a report as well would count one
        // request twice.
        for (const std::string_view bank : {"loan", "deposit", "invest"})
            if (QuestRules::otherCounts(order, bank, 0)) return false;
        return true;
    }
    return false;
}

QuestProgress::Report QuestProgress::report(int32_t kind, int32_t order, int64_t count,
                                            int64_t money) {
    // Floor quests follow from the server's floor records, so no report can move them.
    if (kind == QuestRules::FLOOR || !isChain(kind) || order != currentOrder(kind))
        return Report::Refused;
    const int32_t goal = target(kind, order);
    if (goal <= 0 || order >= QuestRules::ruleCount(kind)) return Report::Refused;
    if (!reportedByClient(kind, order)) return Report::CountedByServer;
    const int32_t now = stored(kind, order);
    // Exactly one step: with 3 stored and a goal of 5 only 4 passes, and the same report sent
    // again is refused because 5 is then due. The sum is made in 64 bits so that it cannot
    // overflow.
    if (count != int64_t{now} + 1 || count > goal) return Report::Refused;
    // moneyThreshold() knows only the order, so the kind is checked too; otherwise a staff quest
    // with the same order would be judged by money.
    if (QuestRules::moneyThreshold(order) >= 0 && kind == QuestRules::OTHER &&
        !QuestRules::otherCounts(order, "gamerMoney", money))
        return Report::Refused;
    // The count is at most goal, itself an int32_t, so the cast loses nothing.
    store(kind, order, static_cast<int32_t>(count));
    return Report::Counted;
}

}  // namespace server
