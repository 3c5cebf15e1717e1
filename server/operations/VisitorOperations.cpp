// Money the player earns by tapping on the tower: the bonus of mended desks, reported in
// batches, and the reward of a tap on a visiting spy or reporter. The client works each amount
// out from the player's level; the server checks it against the same rule and bounds what one
// period, or one visit it has seen, can pay, so a forged or replayed claim earns nothing.
#include <algorithm>
#include <optional>

#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/VisitorRules.hpp"
#include "server/CappedClaim.hpp"
#include "server/GameServer.hpp"
#include "server/VisitorVisits.hpp"

namespace server {

namespace {

constexpr int kRefused = 0;

// Desk bonuses: each mend pays at most two levels' worth; the tick breaks a computer and puts a
// sleeper down at most once a second each, and the desks already marked can be mended at once.
constexpr int64_t kDeskPeriod = 60;
constexpr int64_t kIncidentsPerDeskPeriod = 2 * kDeskPeriod;
constexpr int64_t kMarksPerFloor = 8;

struct Period {
    int64_t paid = 0;
    int64_t claims = 0;
};

int32_t levelOf(Database& db, int64_t account) {
    auto exp = db.prepare("SELECT exp FROM accounts WHERE idx = ?1");
    exp.bind(1, account);
    return exp.step() ? game::PlayerLevels::levelOf(exp.integer(0)) : 1;
}

int64_t openFloors(Database& db, int64_t account) {
    auto top = db.prepare("SELECT MAX(floor) FROM floors WHERE account = ?1 AND is_open = 1");
    top.bind(1, account);
    return top.step() ? std::max<int64_t>(1, top.integer(0)) : 1;
}

// What the current period of `kind` has paid; a new period once `length` seconds have passed.
Period currentPeriod(Database& db, int64_t account, const char* kind, int64_t now, int64_t length) {
    auto row = db.prepare(
        "SELECT period_start, paid, claims FROM tap_rewards WHERE account = ?1 AND kind = ?2");
    row.bind(1, account).bind(2, kind);
    if (!row.step() || now - row.integer(0) >= length || now < row.integer(0)) return {};
    return {row.integer(1), row.integer(2)};
}

// Pays `amount` into the account; the new money, none for an unknown account.
std::optional<int64_t> payMoney(Database& db, int64_t account, int64_t amount) {
    auto money = db.prepare("SELECT money FROM accounts WHERE idx = ?1");
    money.bind(1, account);
    if (!money.step()) return std::nullopt;
    const int64_t newMoney = money.integer(0) + amount;
    db.prepare("UPDATE accounts SET money = ?1 WHERE idx = ?2")
        .bind(1, newMoney)
        .bind(2, account)
        .run();
    return newMoney;
}

// Pays `amount` into the account and the period; the answer carries the new money.
Answer pay(Database& db, int64_t account, const char* kind, int64_t now, const Period& before,
           int64_t amount) {
    const auto newMoney = payMoney(db, account, amount);
    if (!newMoney) return Answer().set("success", kRefused);
    const bool fresh = before.claims == 0;
    db.prepare(
          "INSERT INTO tap_rewards (account, kind, period_start, paid, claims) "
          "VALUES (?1, ?2, ?3, ?4, 1) ON CONFLICT (account, kind) DO UPDATE SET "
          "period_start = CASE WHEN ?5 THEN ?3 ELSE period_start END, "
          "paid = ?4, claims = CASE WHEN ?5 THEN 1 ELSE claims + 1 END")
        .bind(1, account)
        .bind(2, kind)
        .bind(3, now)
        .bind(4, before.paid + amount)
        .bind(5, fresh ? 1 : 0)
        .run();
    return Answer().set("success", 1).set("gamerMoney", *newMoney);
}

}  // namespace

// The desk bonuses since the last report, in one sum.
Answer GameServer::bonusCoin(const Session& session) {
    const auto coins = session.form.integer("coin_num");
    if (!coins) return Answer().set("success", kRefused);
    const int64_t level = levelOf(db_, session.account);
    const int64_t cap =
        (kIncidentsPerDeskPeriod + kMarksPerFloor * openFloors(db_, session.account)) * 2 * level;
    const Period period = currentPeriod(db_, session.account, "desk", session.now, kDeskPeriod);
    if (!fitsUnderCap(*coins, period.paid, cap)) return Answer().set("success", kRefused);
    return pay(db_, session.account, "desk", session.now, period, *coins);
}

// One tap on a spy or a reporter: int(r x level / 20) for r from 30 to 69, on a visit the
// server's roll of the account's seed brought, ten taps a visit at most.
Answer GameServer::rewardByAttackSpy(const Session& session) {
    const auto reward = session.form.integer("reward_money");
    const auto visitor = game::VisitorRules::named(session.form.text("visitor"));
    const auto appearedAt = session.form.integer("appeared_at");
    const int32_t level = levelOf(db_, session.account);
    if (!reward || !visitor || !appearedAt || *reward < game::VisitorRules::leastTapReward(level) ||
        *reward > game::VisitorRules::mostTapReward(level))
        return Answer().set("success", kRefused);
    if (!VisitorVisits::takeTap(db_, session.account, *visitor, *appearedAt,
                                static_cast<int32_t>(openFloors(db_, session.account)),
                                session.now))
        return Answer().set("success", kRefused);
    const auto newMoney = payMoney(db_, session.account, *reward);
    if (!newMoney) return Answer().set("success", kRefused);
    return Answer().set("success", 1).set("gamerMoney", *newMoney);
}

}  // namespace server
