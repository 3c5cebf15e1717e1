// The reward of a rise in the player's level.
#include "game/app/tables/PlayerLevels.hpp"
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

    auto balances = db_.prepare("SELECT exp, money, cube FROM accounts WHERE idx = ?1");
    balances.bind(1, session.account);
    if (!balances.step() || PlayerLevels::levelOf(balances.integer(0)) < level)
        return Answer().set("success", kRefused);
    const int64_t newMoney = balances.integer(1) + *money;
    const int64_t newCube = balances.integer(2) + *cube;

    auto paid = db_.prepare("INSERT OR IGNORE INTO level_rewards (account, level) VALUES (?1, ?2)");
    paid.bind(1, session.account).bind(2, level).run();
    auto once = db_.prepare("SELECT changes()");
    if (!once.step() || once.integer(0) == 0) return Answer().set("success", kRefused);

    auto pay = db_.prepare("UPDATE accounts SET money = ?1, cube = ?2 WHERE idx = ?3");
    pay.bind(1, newMoney).bind(2, newCube).bind(3, session.account).run();
    return Answer().set("success", kDone).set("gamerMoney", newMoney).set("gamerCube", newCube);
}

}  // namespace server
