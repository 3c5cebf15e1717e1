// Promoting and firing from the staff card.
#include <algorithm>

#include "game/app/tables/StaffRules.hpp"
#include "server/AccountBalances.hpp"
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

    Balances balances = AccountBalances::of(db_, session.account);
    const int64_t money = balances.money;
    const int64_t fame = balances.fame + kPromotionFame;
    if (money < StaffRules::PROMOTION_PRICE) return Answer().set("success", kShort);

    slots.setRank(*slot, newRank);
    balances.money = money - StaffRules::PROMOTION_PRICE;
    balances.fame = fame;
    AccountBalances::store(db_, session.account, balances);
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

    const int64_t before = AccountBalances::of(db_, session.account).fame;
    const int64_t fame = std::max<int64_t>(0, before - firingFame(session.edition));
    slots.fire(*slot);
    AccountBalances::set(db_, session.account, &Balances::fame, fame);
    QuestProgress(db_, session.edition, session.account).countStaff(game::QuestRules::STAFF_FIRING);
    return Answer().set("success", kDone).set("gamerFame", fame);
}

}  // namespace server
