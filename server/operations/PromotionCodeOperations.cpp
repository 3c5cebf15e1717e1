// Promotion codes that the server holds: each pays its cubes once to each company.
#include "game/app/tables/SmallStoreRules.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"

namespace server {

namespace {

using namespace promotion_codes;

}  // namespace

void GameServer::addPromotionCode(std::string_view code) {
    if (code.empty()) return;
    std::lock_guard lock(dbMutex_);
    db_.prepare("INSERT INTO promotion_codes (code) VALUES (?1) ON CONFLICT (code) DO NOTHING")
        .bind(1, code)
        .run();
}

// 1 redeemed, with the new money and cubes; 2 this company redeemed it before; 3 no such
// code; 4 nothing was entered.
Answer GameServer::verifyEbCode(const Session& session) {
    const std::string code = session.form.text("code");
    if (code.empty()) return Answer().set("success", kNothingEntered);
    auto held = db_.prepare("SELECT 1 FROM promotion_codes WHERE code = ?1");
    held.bind(1, code);
    if (!held.step()) return Answer().set("success", kInvalid);
    auto redeemed =
        db_.prepare("SELECT 1 FROM promotion_redemptions WHERE account = ?1 AND code = ?2");
    redeemed.bind(1, session.account).bind(2, code);
    if (redeemed.step()) return Answer().set("success", kUsedAlready);

    db_.prepare("INSERT INTO promotion_redemptions (account, code) VALUES (?1, ?2)")
        .bind(1, session.account)
        .bind(2, code)
        .run();
    Balances balances = AccountBalances::of(db_, session.account);
    balances.cube += game::SmallStoreRules::PROMOTION_CODE_CUBES;
    AccountBalances::store(db_, session.account, balances);
    return Answer()
        .set("success", kDone)
        .set("gamerMoney", balances.money)
        .set("gamerCube", balances.cube);
}

}  // namespace server
