// Money the player earns by tapping on the tower: the bonus of mended desks, reported in
// batches, and the reward of a tap on a visiting spy or reporter. The client works each amount
// out from the player's level and the account's seed; the server bounds what one period can
// pay and pays each visit's taps from its own roll, so a forged or replayed claim earns nothing.
#include <algorithm>
#include <optional>

#include "game/app/tables/DeskIncidents.hpp"
#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/VisitorRules.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/CappedClaim.hpp"
#include "server/GameServer.hpp"
#include "server/VisitorVisits.hpp"

namespace server {

namespace {

// Desk bonuses: each mend pays at most two levels' worth; a period pays for what the tick's
// rolls can mark in it, and for the desks marked before it, which can be mended at once.
constexpr int64_t kDeskPeriod = 60;

struct Period {
    int64_t paid = 0;
    int64_t claims = 0;
};

int32_t levelOf(Database& db, int64_t account) {
    return game::PlayerLevels::levelOf(AccountBalances::of(db, account).exp);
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

// Pays `amount` into the account; the new money.
int64_t payMoney(Database& db, int64_t account, int64_t amount) {
    const int64_t newMoney = AccountBalances::of(db, account).money + amount;
    AccountBalances::set(db, account, &Balances::money, newMoney);
    return newMoney;
}

// Pays `amount` into the account and the period; the answer carries the new money.
Answer pay(Database& db, int64_t account, const char* kind, int64_t now, const Period& before,
           int64_t amount) {
    const int64_t newMoney = payMoney(db, account, amount);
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
    return Answer().set("success", kDone).set("gamerMoney", newMoney);
}

}  // namespace

// The desk bonuses since the last report, in one sum.
Answer GameServer::bonusCoin(const Session& session) {
    const auto coins = session.form.integer("coin_num");
    if (!coins) return Answer().set("success", kRefused);
    const int32_t level = levelOf(db_, session.account);
    const auto floors = static_cast<int32_t>(openFloors(db_, session.account));
    const int64_t cap = (game::DeskIncidents::mostIncidents(floors, kDeskPeriod) +
                         game::DeskIncidents::MARKS_PER_FLOOR * int64_t{floors}) *
                        game::DeskIncidents::mostPerMend(level);
    const Period period = currentPeriod(db_, session.account, "desk", session.now, kDeskPeriod);
    if (!fitsUnderCap(*coins, period.paid, cap)) return Answer().set("success", kRefused);
    return pay(db_, session.account, "desk", session.now, period, *coins);
}

// One tap on a spy or a reporter, on a visit the server's roll of the account's seed brought,
// ten taps a visit at most. Each tap pays what the same seed rolls for it, int(r x level / 20)
// for r from 30 to 69, whatever the game claimed; the answer tells the game what was paid.
Answer GameServer::rewardByAttackSpy(const Session& session) {
    const auto visitor = game::VisitorRules::named(session.form.text("visitor"));
    const auto appearedAt = session.form.integer("appeared_at");
    if (!visitor || !appearedAt) return Answer().set("success", kRefused);
    const auto tap =
        VisitorVisits::takeTap(db_, session.account, *visitor, *appearedAt,
                               static_cast<int32_t>(openFloors(db_, session.account)), session.now);
    if (!tap) return Answer().set("success", kRefused);
    const int64_t reward =
        game::VisitorRules::tapReward(VisitorVisits::seedOf(db_, session.account), *visitor,
                                      *appearedAt, *tap, levelOf(db_, session.account));
    const int64_t newMoney = payMoney(db_, session.account, reward);
    return Answer().set("success", kDone).set("gamerMoney", newMoney).set("reward_money", reward);
}

}  // namespace server
