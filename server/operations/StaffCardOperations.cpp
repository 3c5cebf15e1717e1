// Promoting and firing from the staff card.
#include <algorithm>

#include "game/app/tables/StaffRules.hpp"
#include "server/AnswerCodes.hpp"
#include "server/EditionTables.hpp"
#include "server/FloorProjects.hpp"
#include "server/GameServer.hpp"
#include "server/QuestProgress.hpp"
#include "server/StaffSlots.hpp"

namespace server {

namespace {

using game::StaffRules;

// What a promotion earns, as its congratulation tells.
constexpr int64_t kPromotionFame = 20;

// The fame a firing costs, as the edition's question tells the player.
int64_t firingFame(const Edition& edition) {
    return edition.id() == Edition::Id::Japanese ? 10 : 2;
}

}  // namespace

// One rank up, for the fixed price, while the member's grade and level allow it.
Answer GameServer::promoteStaff(const Session& session) {
    const auto slot = session.form.integer("promote_staff_order");
    if (!slot || session.form.integer("require_money") != StaffRules::PROMOTION_PRICE)
        return Answer().set("success", kRefused);
    StaffSlots slots(db_, session.account);
    const auto member = slots.member(*slot);
    if (!member || member->rank >= StaffRules::CEO_RANK) return Answer().set("success", kRefused);
    const int32_t grade = EditionTables::of(session.edition)
                              .staffXML()
                              .findFirst("id", member->staffId)
                              .int32Value("rare");
    const int64_t newRank = member->rank + 1;
    if (newRank > StaffRules::availableRank(grade, StaffRules::levelOf(member->exp)))
        return Answer().set("success", kRefused);

    auto balances = db_.prepare("SELECT money, fame FROM accounts WHERE idx = ?1");
    balances.bind(1, session.account);
    if (!balances.step()) return Answer().set("success", kRefused);
    const int64_t money = balances.integer(0);
    const int64_t fame = balances.integer(1) + kPromotionFame;
    if (money < StaffRules::PROMOTION_PRICE) return Answer().set("success", kShort);

    slots.setRank(*slot, newRank);
    db_.prepare("UPDATE accounts SET money = ?1, fame = ?2 WHERE idx = ?3")
        .bind(1, money - StaffRules::PROMOTION_PRICE)
        .bind(2, fame)
        .bind(3, session.account)
        .run();
    QuestProgress(db_, session.edition, session.account)
        .countStaff(game::QuestRules::STAFF_PROMOTION);
    return Answer()
        .set("success", kDone)
        .set("gamerMoney", money - StaffRules::PROMOTION_PRICE)
        .set("gamerFame", fame)
        .set("promoteStaffRank", newRank);
}

// The slot is emptied for some fame, never below none; the CEO stays, and so does a member
// of a floor whose project is under way.
Answer GameServer::fireStaff(const Session& session) {
    const auto slot = session.form.integer("fire_staff_order");
    if (!slot) return Answer().set("success", kRefused);
    StaffSlots slots(db_, session.account);
    const auto member = slots.member(*slot);
    if (!member || member->rank >= StaffRules::CEO_RANK ||
        (member->floor > 0 && FloorProjects::isBusy(db_, session.account, member->floor)))
        return Answer().set("success", kRefused);

    auto balance = db_.prepare("SELECT fame FROM accounts WHERE idx = ?1");
    balance.bind(1, session.account);
    const int64_t before = balance.step() ? balance.integer(0) : 0;
    const int64_t fame = std::max<int64_t>(0, before - firingFame(session.edition));
    slots.fire(*slot);
    db_.prepare("UPDATE accounts SET fame = ?1 WHERE idx = ?2")
        .bind(1, fame)
        .bind(2, session.account)
        .run();
    QuestProgress(db_, session.edition, session.account).countStaff(game::QuestRules::STAFF_FIRING);
    return Answer().set("success", kDone).set("gamerFame", fame);
}

}  // namespace server
