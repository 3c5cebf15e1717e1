// Building the next floor and upgrading floors and the lobby: each priced from the edition's
// tables, timed by the server's clock, and finished early only when cubes paid for it.
#include <algorithm>
#include <optional>
#include <vector>

#include "game/app/tables/ProjectRules.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/CubePrice.hpp"
#include "server/EditionTables.hpp"
#include "server/GameServer.hpp"
#include "server/ListField.hpp"

namespace server {

namespace {

using game::ProjectRules;

// Highest level an upgrade can reach. upgradeOfficeStart accepts a floor at level 0 or 1, and
// refuses one already at 2.
constexpr int kTopLevel = 2;
// Floor 1 stands from the start; the others open one after another.
int64_t openFloors(Database& db, int64_t account) {
    // MAX over no matching rows still yields one row, holding NULL, so a new account depends on
    // the lower bound of 1 below rather than on step() failing.
    auto st = db.prepare("SELECT MAX(floor) FROM floors WHERE account = ?1 AND is_open = 1");
    st.bind(1, account);
    return st.step() ? std::max<int64_t>(1, st.integer(0)) : 1;
}

// A floor under construction and the server time its building began.
struct Construction {
    int64_t floor = 0;
    int64_t start = 0;
};

// The construction in progress, or nullopt. Both conditions matter: buildOfficeComplete sets
// is_open to 1 and build_start to -1, which takes the floor out of this query. nextOffice refuses
// while one is found, so the first row is enough.
std::optional<Construction> runningConstruction(Database& db, int64_t account) {
    auto st = db.prepare(
        "SELECT floor, build_start FROM floors WHERE account = ?1 AND is_open = 0 AND "
        "build_start >= 0");
    st.bind(1, account);
    if (!st.step()) return std::nullopt;
    return Construction{st.integer(0), st.integer(1)};
}

// Seconds the floor takes to build. Row floor - 1 is also where nextOffice reads the price, so
// floor 2 takes both from row 1.
int64_t constructionTime(const Edition& edition, int64_t floor) {
    return EditionTables::of(edition)
        .openOfficeXML()
        .row(static_cast<int>(floor - 1))
        .int64Value("requireTime");
}

// One floor's upgrade record. The defaults describe a floor that was never upgraded: level 0 and
// not running.
struct Upgrade {
    int64_t level = 0;
    int64_t start = -1;
    int64_t complete = 0;
    // A start puts the time in start and clears complete; a completion sets start to -1 and
    // complete to 1. The query in useCubeForUpgrade repeats this condition in SQL, so the two must
    // change together.
    bool running() const { return start >= 0 && complete == 0; }
};

Upgrade upgradeOf(Database& db, int64_t account, int64_t floor) {
    auto st = db.prepare(
        "SELECT level, start_time, complete FROM floor_upgrades WHERE account = ?1 AND floor = ?2");
    st.bind(1, account).bind(2, floor);
    // A missing record is no error: the defaults let upgradeOfficeStart begin the first upgrade
    // from level 0.
    if (!st.step()) return {};
    return {st.integer(0), st.integer(1), st.integer(2)};
}

// The price row of a floor's next upgrade: office [floor], upgrade [level].
game::TableRow upgradeRow(const Edition& edition, int64_t floor, int64_t level) {
    return EditionTables::of(edition)
        .upgradeOfficeXML()
        .row(static_cast<int>(floor))
        .row(static_cast<int>(level));
}

// Seconds left, zero or negative once the upgrade is due. With a requireTime of 600, a start at
// 1000 and now at 1450, 150 remain. The level is the one held before the upgrade, since it rises
// only on completion.
int64_t upgradeRemaining(const Edition& edition, int64_t now, int64_t floor,
                         const Upgrade& upgrade) {
    return upgradeRow(edition, floor, upgrade.level).int64Value("requireTime") -
           (now - upgrade.start);
}

// Every level by floor number, the lobby first.
std::string upgradeLevels(Database& db, int64_t account, int maxFloor) {
    // One entry more than maxFloor because index 0 is the lobby. Floors without a record keep
    // level 0, and records outside the range are skipped rather than written past the end. With
    // maxFloor 3, the lobby at 1 and floor 2 at 2, the levels are 1, 0, 2, 0.
    std::vector<int64_t> levels(static_cast<size_t>(maxFloor) + 1, 0);
    auto st = db.prepare("SELECT floor, level FROM floor_upgrades WHERE account = ?1");
    st.bind(1, account);
    while (st.step())
        if (st.integer(0) >= 0 && st.integer(0) <= maxFloor)
            levels[static_cast<size_t>(st.integer(0))] = st.integer(1);
    return ListField::join(levels, '/');
}

}  // namespace

// Starts building the floor above the highest open one, for the opening table's price.
Answer GameServer::nextOffice(const Session& session) {
    const auto price = session.form.integer("next_office_price");
    const auto floor = session.form.integer("next_office_floor");
    // Floors open strictly in order and one at a time: with floors up to 3 open, only 4 is
    // accepted, and only while nothing else is being built.
    if (!price || !floor || *floor != openFloors(db_, session.account) + 1 ||
        *floor > session.edition.maxFloor() || runningConstruction(db_, session.account))
        return Answer().set("success", kRefused);
    const game::TableRow row =
        EditionTables::of(session.edition).openOfficeXML().row(static_cast<int>(*floor - 1));
    // The price sent by the game is only compared with the table; a differing amount is refused
    // before the balance is looked at.
    if (!row.exists() || *price != row.int64Value("requireMoney"))
        return Answer().set("success", kRefused);
    Balances wallet = AccountBalances::of(db_, session.account);
    if (wallet.money < *price) return Answer().set("success", kShort);

    wallet.money -= *price;
    AccountBalances::store(db_, session.account, wallet);
    // A start time with is_open 0 is what makes runningConstruction find this floor from now on.
    db_.prepare(
           "INSERT OR REPLACE INTO floors (account, floor, is_open, build_start) "
           "VALUES (?1, ?2, 0, ?3)")
        .bind(1, session.account)
        .bind(2, *floor)
        .bind(3, session.now)
        .run();
    return Answer()
        .set("success", kDone)
        .set("serverTimeStamp", session.now)
        .set("gamerMoney", wallet.money);
}

// Cubes for the time the construction has left; the construction is then due at once.
Answer GameServer::useCubeForBuild(const Session& session) {
    const auto cubes = session.form.integer("cube_num");
    const auto construction = runningConstruction(db_, session.account);
    if (!cubes || !construction) return Answer().set("success", kRefused);
    const int64_t total = constructionTime(session.edition, construction->floor);
    // The cubes are checked against the time left at this moment, so the price follows the clock
    // and not the full building time.
    if (!CubePrice::holds(*cubes, total - (session.now - construction->start)))
        return Answer().set("success", kRefused);
    Balances wallet = AccountBalances::of(db_, session.account);
    if (wallet.cube < *cubes) return Answer().set("success", kShort);

    wallet.cube -= *cubes;
    AccountBalances::store(db_, session.account, wallet);
    // Moves the start back so that exactly the full time has passed. With a total of 3600 at time
    // 10000 the start becomes 6400, and buildOfficeComplete then finds 0 seconds left. The floor
    // itself stays closed until that call.
    db_.prepare("UPDATE floors SET build_start = ?1 WHERE account = ?2 AND floor = ?3")
        .bind(1, session.now - total)
        .bind(2, session.account)
        .bind(3, construction->floor)
        .run();
    return Answer().set("success", kDone).set("gamerCube", wallet.cube);
}

// Opens a floor whose construction time has passed. A floor already open is reported open
// again, since the game asks every second until an answer arrives.
Answer GameServer::buildOfficeComplete(const Session& session) {
    const auto floor = session.form.integer("new_office_floor_num");
    if (!floor) return Answer().set("success", kRefused);
    auto st =
        db_.prepare("SELECT is_open, build_start FROM floors WHERE account = ?1 AND floor = ?2");
    st.bind(1, session.account).bind(2, *floor);
    if (!st.step()) return Answer().set("success", kRefused);
    const bool open = st.integer(0) == 1;
    const int64_t start = st.integer(1);
    // An open floor skips the time check and the update, so repeated requests change nothing.
    if (!open) {
        // Less than one second left counts as finished, so the floor can open in the very second
        // its time runs out.
        if (start < 0 || constructionTime(session.edition, *floor) - (session.now - start) >= 1)
            return Answer().set("success", kRefused);
        db_.prepare(
               "UPDATE floors SET is_open = 1, build_start = -1 WHERE account = ?1 AND floor = ?2")
            .bind(1, session.account)
            .bind(2, *floor)
            .run();
    }
    return Answer().set("success", kDone).set("openFloorNum", *floor);
}

// Starts the next upgrade of an open floor or the lobby (0), for its table price.
Answer GameServer::upgradeOfficeStart(const Session& session) {
    const auto floor = session.form.integer("floor_num");
    const auto price = session.form.integer("upgrade_money");
    if (!floor || !price || *floor < 0 || *floor > openFloors(db_, session.account))
        return Answer().set("success", kRefused);
    const Upgrade upgrade = upgradeOf(db_, session.account, *floor);
    // A running upgrade must be completed before the next, otherwise the replace below would
    // restart its clock.
    if (upgrade.level >= kTopLevel || upgrade.running()) return Answer().set("success", kRefused);
    const game::TableRow row = upgradeRow(session.edition, *floor, upgrade.level);
    if (!row.exists() || *price != row.int64Value("requireMoney"))
        return Answer().set("success", kRefused);
    Balances wallet = AccountBalances::of(db_, session.account);
    if (wallet.money < *price) return Answer().set("success", kShort);

    wallet.money -= *price;
    AccountBalances::store(db_, session.account, wallet);
    // The replace rewrites the whole row, so the current level is carried over unchanged; only
    // upgradeOfficeComplete raises it.
    db_.prepare(
           "INSERT OR REPLACE INTO floor_upgrades (account, floor, level, start_time, complete) "
           "VALUES (?1, ?2, ?3, ?4, 0)")
        .bind(1, session.account)
        .bind(2, *floor)
        .bind(3, upgrade.level)
        .bind(4, session.now)
        .run();
    return Answer()
        .set("success", kDone)
        .set("serverTimeStamp", session.now)
        .set("gamerMoney", wallet.money);
}

// The request names no floor, so the payment is kept until the completion that follows
// names one; it must be the price of some running upgrade.
Answer GameServer::useCubeForUpgrade(const Session& session) {
    const auto cubes = session.form.integer("cube_num");
    if (!cubes) return Answer().set("success", kRefused);
    bool priced = false;
    auto st = db_.prepare(
        "SELECT floor, level, start_time, complete FROM floor_upgrades WHERE account = ?1 AND "
        "start_time >= 0 AND complete = 0");
    st.bind(1, session.account);
    // Stops at the first running upgrade whose time left matches the cubes; which floor that was
    // is not recorded.
    while (!priced && st.step()) {
        const Upgrade upgrade{st.integer(1), st.integer(2), st.integer(3)};
        priced = CubePrice::holds(
            *cubes, upgradeRemaining(session.edition, session.now, st.integer(0), upgrade));
    }
    if (!priced) return Answer().set("success", kRefused);
    Balances wallet = AccountBalances::of(db_, session.account);
    if (wallet.cube < *cubes) return Answer().set("success", kShort);

    wallet.cube -= *cubes;
    AccountBalances::store(db_, session.account, wallet);
    // The payment belongs to the account, not to a floor, and waits here until
    // upgradeOfficeComplete uses it up.
    db_.prepare("INSERT INTO upgrade_speedups (account, cubes) VALUES (?1, ?2)")
        .bind(1, session.account)
        .bind(2, *cubes)
        .run();
    return Answer().set("success", kDone).set("gamerCube", wallet.cube);
}

// Raises the level of a floor whose upgrade time has passed, or whose time left a paid
// speed-up covers (the smallest that does is used up).
Answer GameServer::upgradeOfficeComplete(const Session& session) {
    const auto floor = session.form.integer("upgrade_floor_num");
    if (!floor) return Answer().set("success", kRefused);
    const Upgrade upgrade = upgradeOf(db_, session.account, *floor);
    // A repeated completion is refused here, because the first one ended the running state; this
    // keeps the level from rising twice.
    if (!upgrade.running()) return Answer().set("success", kRefused);
    const int64_t remaining = upgradeRemaining(session.edition, session.now, *floor, upgrade);
    if (remaining >= 1) {
        auto paid = db_.prepare(
            "SELECT id FROM upgrade_speedups WHERE account = ?1 AND cubes >= ?2 "
            "ORDER BY cubes LIMIT 1");
        // The need is reckoned from the time left now, not from when the cubes were paid. If 5
        // cubes are needed and payments of 3 and 8 are kept, the 8 is taken and the 3 stays.
        paid.bind(1, session.account)
            .bind(2, ProjectRules::cubesForTime(CubePrice::clampedSeconds(remaining)));
        if (!paid.step()) return Answer().set("success", kRefused);
        // Deleting the row lets one payment finish one upgrade only.
        db_.prepare("DELETE FROM upgrade_speedups WHERE id = ?1").bind(1, paid.integer(0)).run();
    }
    // Level, start and complete change in one statement, leaving the floor not running and ready
    // for its next upgrade.
    db_.prepare(
           "UPDATE floor_upgrades SET level = level + 1, start_time = -1, complete = 1 "
           "WHERE account = ?1 AND floor = ?2")
        .bind(1, session.account)
        .bind(2, *floor)
        .run();
    // Read after the update, so the list already holds the raised level.
    return Answer()
        .set("success", kDone)
        .set("officeUpgradeInfo", upgradeLevels(db_, session.account, session.edition.maxFloor()));
}

}  // namespace server
