// What the staff window asks for beyond the card's promotion and firing: a member's vacation
// and education as the hold popups worked them out, everyone's vacation, four more slots and a
// recruit through one of the paid channels. A hold's result is a claim: the server takes it only
// when one hold from its own record can give it.
#include <vector>

#include "game/app/tables/EducationHold.hpp"
#include "game/app/tables/RecruitChannels.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/EditionTables.hpp"
#include "server/GameServer.hpp"
#include "server/QuestProgress.hpp"
#include "server/StaffBook.hpp"
#include "server/StaffSlots.hpp"

namespace server {

namespace {

using namespace recruit_codes;

using game::StaffRules;

int32_t gradeOf(const Edition& edition, int64_t staffId) {
    return EditionTables::of(edition).staffXML().findFirst("id", staffId).int32Value("rare");
}

}  // namespace

// The stress a vacation hold left: never above what the member had, never below none.
Answer GameServer::saveAfterVacation(const Session& session) {
    const auto slot = session.form.integer("staff_order");
    const auto stress = session.form.integer("staff_stress");
    if (!slot || !stress) return Answer().set("success", kRefused);
    StaffSlots slots(db_, session.account);
    const auto before = slots.stress(*slot);
    if (!before || *stress < 0 || *stress > *before) return Answer().set("success", kRefused);
    slots.setStress(*slot, *stress);
    return Answer().set("success", kDone);
}

// The experience and the money an education hold left, when one hold from the stored member
// and money gives exactly that pair.
Answer GameServer::saveAfterEducation(const Session& session) {
    const auto slot = session.form.integer("staff_order");
    const auto exp = session.form.integer("staff_exp");
    const auto money = session.form.integer("gamer_money");
    if (!slot || !exp || !money) return Answer().set("success", kRefused);
    StaffSlots slots(db_, session.account);
    const auto member = slots.member(*slot);
    if (!member) return Answer().set("success", kRefused);
    Balances balances = AccountBalances::of(db_, session.account);
    if (!game::EducationHold::reaches(gradeOf(session.edition, member->staffId), member->exp,
                                      balances.money, *exp, *money))
        return Answer().set("success", kRefused);
    slots.setExp(*slot, *exp);
    balances.money = *money;
    AccountBalances::store(db_, session.account, balances);
    return Answer().set("success", kDone).set("gamerMoney", *money);
}

// Everyone rests for twice the salaries, as the server's own records make them.
Answer GameServer::allStaffVacation(const Session& session) {
    StaffSlots slots(db_, session.account);
    const int64_t price = StaffRules::ALL_VACATION_SALARY_FACTOR * slots.salarySum();
    if (session.form.integer("required_money") != price) return Answer().set("success", kRefused);
    Balances balances = AccountBalances::of(db_, session.account);
    if (balances.money < price) return Answer().set("success", kShort);
    slots.restEveryone();
    balances.money -= price;
    AccountBalances::store(db_, session.account, balances);
    QuestProgress(db_, session.edition, session.account)
        .countStaff(game::QuestRules::STAFF_VACATION, "allVacation");
    return Answer().set("success", kDone).set("gamerMoney", balances.money);
}

// Four more slots for four cubes.
Answer GameServer::buyStaffBox(const Session& session) {
    if (session.form.integer("required_cube_num") != StaffRules::STAFF_BOX_CUBES)
        return Answer().set("success", kRefused);
    Balances balances = AccountBalances::of(db_, session.account);
    if (balances.cube < StaffRules::STAFF_BOX_CUBES) return Answer().set("success", kShort);
    balances.cube -= StaffRules::STAFF_BOX_CUBES;
    AccountBalances::store(db_, session.account, balances);
    auto boxes = db_.prepare("SELECT add_staff_box FROM accounts WHERE idx = ?1");
    boxes.bind(1, session.account);
    const int64_t bought = (boxes.step() ? boxes.integer(0) : 0) + StaffRules::STAFF_BOX_SLOTS;
    db_.prepare("UPDATE accounts SET add_staff_box = ?1 WHERE idx = ?2")
        .bind(1, bought)
        .bind(2, session.account)
        .run();
    return Answer()
        .set("success", kDone)
        .set("gamerCube", balances.cube)
        .set("add_staff_box", bought);
}

// A new member through the channel at its own price, of a grade and a job the channel brings,
// rolled here; he takes the lowest free usable slot.
Answer GameServer::recruitStaff(const Session& session) {
    const auto order = session.form.integer("list_order");
    const auto channel =
        order ? game::RecruitChannels::of(static_cast<int32_t>(*order),
                                          session.edition.id() == Edition::Id::Korean)
              : std::nullopt;
    if (!channel || session.form.text("required_type") != channel->requiredType ||
        session.form.integer("required_num") != channel->requiredNum)
        return Answer().set("success", kNoSuchChannel);

    StaffSlots slots(db_, session.account);
    const auto slot = slots.firstFree(session.edition);
    if (!slot) return Answer().set("success", kNoFreeSlot);
    Balances balances = AccountBalances::of(db_, session.account);
    const std::string type = channel->requiredType;
    int64_t* pays = type == "fame"   ? &balances.fame
                    : type == "cube" ? &balances.cube
                                     : &balances.ticket;
    if (*pays < channel->requiredNum) {
        const int shortOf = type == "fame"   ? kNotEnoughFame
                            : type == "cube" ? kNotEnoughCubes
                                             : kNotEnoughTickets;
        return Answer().set("success", shortOf);
    }

    const int32_t grade = game::RecruitChannels::gradeOfRoll(*channel, random_->next());
    std::vector<int64_t> candidates;
    for (const game::TableRow& row : EditionTables::of(session.edition).staffXML().rows()) {
        const int64_t id = row.int64Value("id");
        if (row.int32Value("rare") == grade && game::RecruitChannels::isRecruitable(id) &&
            (*channel->job == '\0' || row.value("job") == channel->job))
            candidates.push_back(id);
    }
    if (candidates.empty()) return Answer().set("success", kNoSuchChannel);
    const auto pick =
        std::min(candidates.size() - 1, static_cast<size_t>(random_->next() * candidates.size()));
    const int64_t staffId = candidates[pick];

    *pays -= channel->requiredNum;
    AccountBalances::store(db_, session.account, balances);
    slots.hire(*slot, staffId);
    StaffBook::collect(db_, session.account, staffId);
    QuestProgress(db_, session.edition, session.account).countHire(staffId, "recruit");
    Answer answer;
    answer.set("success", kDone)
        .set("gamerCube", balances.cube)
        .set("gamerFame", balances.fame)
        .set("gamerTicket", balances.ticket)
        .set("hireStaffOrder", *slot)
        .set("hireStaffId", staffId);
    StaffBook::addTo(answer, db_, session.account);
    return answer;
}

}  // namespace server
