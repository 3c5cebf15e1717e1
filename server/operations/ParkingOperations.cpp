// The drives of the parking floor: the gas of the vehicle in use, then the drive's money. The
// server rolls each drive when it takes the gas and tells the game the roll; the reward is that
// roll's money, paid once.
#include <algorithm>

#include "game/app/tables/DriveDice.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/EditionTables.hpp"
#include "server/GameServer.hpp"

namespace server {

namespace {

using game::DriveDice;

// A drive takes 7.7 s; a check whose reward never came is dropped after an hour.
constexpr int64_t kCheckLifetime = 3600;

}  // namespace

// Takes the gas price of the vehicle in use from the vehicle table and rolls the drive; a
// claim of another price, or no vehicle in use, changes nothing.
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

    const int64_t money = accounts_.money(session.account);
    if (money < gasPrice) return Answer().set("success", kShort);
    const int64_t newMoney = money - gasPrice;
    AccountBalances::set(db_, session.account, &Balances::money, newMoney);
    const int32_t roll = DriveDice::rollOf(random_->next());
    db_.prepare("DELETE FROM drive_checks WHERE account = ?1 AND checked_at < ?2")
        .bind(1, session.account)
        .bind(2, session.now - kCheckLifetime)
        .run();
    db_.prepare("INSERT INTO drive_checks (account, reward, checked_at) VALUES (?1, ?2, ?3)")
        .bind(1, session.account)
        .bind(2, DriveDice::rewardOf(roll, static_cast<int32_t>(vehicle),
                                     static_cast<double>(gasPrice)))
        .bind(3, session.now)
        .run();
    return Answer().set("success", kDone).set("gamerMoney", newMoney).set("drive_roll", roll);
}

// Pays one drive's money: the claim must be the money of a paid drive's roll, and the oldest
// such drive is paid and forgotten. Any other claim changes nothing.
Answer GameServer::carReward(const Session& session) {
    const auto reward = session.form.integer("reward_for_Drive");
    if (!reward) return Answer().set("success", kRefused);
    auto check = db_.prepare(
        "SELECT idx FROM drive_checks WHERE account = ?1 AND reward = ?2 AND checked_at >= ?3 "
        "ORDER BY idx LIMIT 1");
    check.bind(1, session.account).bind(2, *reward).bind(3, session.now - kCheckLifetime);
    if (!check.step()) return Answer().set("success", kRefused);
    db_.prepare("DELETE FROM drive_checks WHERE idx = ?1").bind(1, check.integer(0)).run();
    const int64_t newMoney = accounts_.money(session.account) + *reward;
    AccountBalances::set(db_, session.account, &Balances::money, newMoney);
    return Answer().set("success", kDone).set("gamerMoney", newMoney);
}

}  // namespace server
