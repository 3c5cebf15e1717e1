// The drives of the parking floor: the gas of the vehicle in use, then the drive's money.
#include "server/EditionTables.hpp"
#include "server/GameServer.hpp"

namespace server {

namespace {

constexpr int kRefused = 0;
constexpr int kNotEnoughMoney = 2;

// The most one drive pays: 20 times the gas, or the bicycles' own top prizes.
int64_t mostPaidBy(int64_t vehicle, int64_t gasPrice) {
    if (vehicle == 0) return 10;
    if (vehicle == 1) return 50;
    return 20 * gasPrice;
}

}  // namespace

// Takes the gas price of the vehicle in use from the vehicle table; a claim of another price,
// or no vehicle in use, changes nothing.
Answer GameServer::carGasPriceCheck(const Session& session) {
    const auto claimed = session.form.integer("gas_price");
    if (!claimed) return Answer().set("success", kRefused);
    auto inUse = db_.prepare(
        "SELECT vehicle FROM vehicles WHERE account = ?1 AND state = 2 ORDER BY vehicle LIMIT 1");
    inUse.bind(1, session.account);
    if (!inUse.step()) return Answer().set("success", kRefused);
    const int64_t vehicle = inUse.integer(0);
    const auto row = EditionTables::of(session.edition).vehicleXML().row(static_cast<int>(vehicle));
    // The table's price cut to whole money, as the game sends it.
    const int64_t gasPrice = row.int64Value("gasPrice");
    if (!row.exists() || gasPrice < 0 || *claimed != gasPrice)
        return Answer().set("success", kRefused);

    auto balance = db_.prepare("SELECT money FROM accounts WHERE idx = ?1");
    balance.bind(1, session.account);
    if (!balance.step()) return Answer().set("success", kRefused);
    if (balance.integer(0) < gasPrice) return Answer().set("success", kNotEnoughMoney);
    const int64_t newMoney = balance.integer(0) - gasPrice;
    db_.prepare("UPDATE accounts SET money = ?1 WHERE idx = ?2")
        .bind(1, newMoney)
        .bind(2, session.account)
        .run();
    db_.prepare("INSERT INTO drive_checks (account, most_paid) VALUES (?1, ?2)")
        .bind(1, session.account)
        .bind(2, mostPaidBy(vehicle, gasPrice))
        .run();
    return Answer().set("success", 1).set("gamerMoney", newMoney);
}

// Pays one drive's money against the oldest paid gas check, up to what that drive can pay;
// a claim above it, or one without a paid check left, changes nothing.
Answer GameServer::carReward(const Session& session) {
    const auto reward = session.form.integer("reward_for_Drive");
    if (!reward || *reward < 0) return Answer().set("success", kRefused);
    auto check = db_.prepare(
        "SELECT idx, most_paid FROM drive_checks WHERE account = ?1 ORDER BY idx LIMIT 1");
    check.bind(1, session.account);
    if (!check.step() || *reward > check.integer(1)) return Answer().set("success", kRefused);
    const int64_t checkIdx = check.integer(0);

    auto balance = db_.prepare("SELECT money FROM accounts WHERE idx = ?1");
    balance.bind(1, session.account);
    if (!balance.step()) return Answer().set("success", kRefused);
    const int64_t newMoney = balance.integer(0) + *reward;
    db_.prepare("DELETE FROM drive_checks WHERE idx = ?1").bind(1, checkIdx).run();
    db_.prepare("UPDATE accounts SET money = ?1 WHERE idx = ?2")
        .bind(1, newMoney)
        .bind(2, session.account)
        .run();
    return Answer().set("success", 1).set("gamerMoney", newMoney);
}

}  // namespace server
