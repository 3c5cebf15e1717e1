// The reward of a rise in the player's level.
#include "game/app/tables/PlayerLevels.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"

namespace server {

namespace {

using game::PlayerLevels;

// The level whose reward is `money`, or 0 when no rise pays that much.
int32_t levelPaying(int64_t money) {
    if (money <= 0 || money % PlayerLevels::rewardMoney(2) != 0) return 0;
    const int64_t level = money / PlayerLevels::rewardMoney(2) + 1;
    return level <= PlayerLevels::TOP_LEVEL ? static_cast<int32_t>(level) : 0;
}

}  // namespace

// Pays 500 x (level - 1) money and one cube for a level the experience has reached, once per
// level; any other claim changes nothing.
Answer GameServer::levelUpReward(const Session& session) {
    const auto money = session.form.integer("reward_money");
    const auto cube = session.form.integer("reward_cube");
    const int32_t level = money ? levelPaying(*money) : 0;
    if (level == 0 || cube != PlayerLevels::REWARD_CUBE) return Answer().set("success", kRefused);

    Balances balances = AccountBalances::of(db_, session.account);
    if (PlayerLevels::levelOf(balances.exp) < level) return Answer().set("success", kRefused);
    balances.money += *money;
    balances.cube += *cube;

    auto paid = db_.prepare("INSERT OR IGNORE INTO level_rewards (account, level) VALUES (?1, ?2)");
    paid.bind(1, session.account).bind(2, level).run();
    auto once = db_.prepare("SELECT changes()");
    if (!once.step() || once.integer(0) == 0) return Answer().set("success", kRefused);

    AccountBalances::store(db_, session.account, balances);
    return Answer()
        .set("success", kDone)
        .set("gamerMoney", balances.money)
        .set("gamerCube", balances.cube);
}

}  // namespace server
