// The rewards of rewarded videos and the company-name check of the rename popup.
#include <string>

#include "game/app/tables/PlayerLevels.hpp"
#include "server/GameServer.hpp"
#include "server/SignUpRules.hpp"

namespace server {

namespace {

using game::PlayerLevels;

constexpr int kRefused = 0;
// No video is shorter than this: a second reward closer to the first is the same video.
constexpr int64_t kShortestVideoSeconds = 5;

// The rolls a finished video may win: money is 10 to 49 times the level, fame 5 to 19, one
// ticket, and one to three cubes (the store's free row gives up to three).
bool rolledAmount(const std::string& type, int64_t amount, int32_t level) {
    if (type == "money") return amount % level == 0 && amount / level >= 10 && amount / level <= 49;
    if (type == "fame") return amount >= 5 && amount <= 19;
    if (type == "ticket") return amount == 1;
    if (type == "cube") return amount >= 1 && amount <= 3;
    return false;
}

}  // namespace

// Pays what the player's video rolled, once per video; a claim that no roll gives, or a second
// one before another video could have ended, changes nothing.
Answer GameServer::getRewardByGiftBox(const Session& session) {
    const std::string type = session.form.text("reward_type");
    const auto amount = session.form.integer("reward_amount");
    auto balances =
        db_.prepare("SELECT exp, money, fame, ticket, cube FROM accounts WHERE idx = ?1");
    balances.bind(1, session.account);
    if (!amount || !balances.step() ||
        !rolledAmount(type, *amount, PlayerLevels::levelOf(balances.integer(0))))
        return Answer().set("success", kRefused);

    auto last = db_.prepare("SELECT paid_at FROM video_rewards WHERE account = ?1");
    last.bind(1, session.account);
    if (last.step() && session.now - last.integer(0) < kShortestVideoSeconds)
        return Answer().set("success", kRefused);
    db_.prepare(
           "INSERT INTO video_rewards (account, paid_at) VALUES (?1, ?2) "
           "ON CONFLICT (account) DO UPDATE SET paid_at = excluded.paid_at")
        .bind(1, session.account)
        .bind(2, session.now)
        .run();

    struct Kind {
        const char* type;
        const char* column;
        int index;
        const char* field;
    };
    static constexpr Kind kKinds[] = {{"money", "money", 1, "gamerMoney"},
                                      {"fame", "fame", 2, "gamerFame"},
                                      {"ticket", "ticket", 3, "gamerTicket"},
                                      {"cube", "cube", 4, "gamerCube"}};
    for (const Kind& kind : kKinds) {
        if (type != kind.type) continue;
        const int64_t balance = balances.integer(kind.index) + *amount;
        // The column comes from the table above, never from the request.
        db_.prepare(
               ("UPDATE accounts SET " + std::string(kind.column) + " = ?1 WHERE idx = ?2").c_str())
            .bind(1, balance)
            .bind(2, session.account)
            .run();
        return Answer().set("success", 1).set(kind.field, balance);
    }
    return Answer().set("success", kRefused);
}

// 1 the name is free, 2 no usable name was given, 5 the name is taken in this edition.
Answer GameServer::companyNameCheck(const Session& session) {
    const std::string name = session.form.text("company_name");
    if (name.empty() || !SignUpRules::validName(name)) return Answer().set("success", 2);
    if (accounts_.companyNameTaken(session.edition, name)) return Answer().set("success", 5);
    return Answer().set("success", 1);
}

}  // namespace server
