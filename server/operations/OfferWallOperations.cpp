// The offer wall's rewards: the provider reports each reward its wall gave, and the game's
// claim is paid only as the provider reported it, once per reward key.
#include "server/AccountBalances.hpp"
#include "server/AnalyticsIds.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/Transaction.hpp"

namespace server {

namespace {

using namespace offer_wall_codes;

}  // namespace

bool GameServer::offerWallRewardEarned(std::string_view analyticsId, std::string_view rewardKey,
                                       int64_t quantity) {
    if (rewardKey.empty() || quantity < 1) return false;
    std::lock_guard lock(dbMutex_);
    Transaction tx(db_);
    const auto account = AnalyticsIds::accountOf(db_, analyticsId);
    if (!account) return false;
    // A key reported again keeps its first report.
    db_.prepare(
           "INSERT INTO offer_wall_rewards (reward_key, account, quantity, credited) "
           "VALUES (?1, ?2, ?3, 0) ON CONFLICT (reward_key) DO NOTHING")
        .bind(1, rewardKey)
        .bind(2, *account)
        .bind(3, quantity)
        .run();
    tx.commit();
    return true;
}

// 1 credited, with the new cube balance; 2 a key the provider did not report for this company
// or a quantity other than the reported one; 3 a key paid before.
Answer GameServer::checkRtidAndGiveCube(const Session& session) {
    const std::string key = session.form.text("rtid");
    const auto claimed = session.form.integer("cube_num");
    auto reward = db_.prepare(
        "SELECT account, quantity, credited FROM offer_wall_rewards WHERE reward_key = ?1");
    reward.bind(1, key);
    if (!claimed || !reward.step() || reward.integer(0) != session.account ||
        reward.integer(1) != *claimed)
        return Answer().set("success", kNotCredited);
    if (reward.integer(2) != 0) return Answer().set("success", kPaidBefore);

    db_.prepare("UPDATE offer_wall_rewards SET credited = 1 WHERE reward_key = ?1")
        .bind(1, key)
        .run();
    Balances balances = AccountBalances::of(db_, session.account);
    balances.cube += *claimed;
    AccountBalances::store(db_, session.account, balances);
    return Answer().set("success", kDone).set("gamerCube", balances.cube);
}

}  // namespace server
