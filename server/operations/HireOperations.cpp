// Hiring from the lobby and renewing the special applicant. The applicants themselves wait on
// the device; the server learns of one only when it is hired, so it checks the id against what
// the lobby's level can bring and the price against its own staff table.
#include "game/app/tables/LobbyApplicants.hpp"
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

using namespace hire_codes;

constexpr int64_t kSpecialApplicantCubes = 3;

int32_t lobbyLevel(Database& db, int64_t account) {
    auto st = db.prepare("SELECT level FROM floor_upgrades WHERE account = ?1 AND floor = 0");
    st.bind(1, account);
    return st.step() ? static_cast<int32_t>(st.integer(0)) : 0;
}

// The star grade of an applicant the lobby at `level` can bring, or 0: a row of the table that
// the lobby's draw reaches, not a CEO's nor the trade shop's.
int32_t applicantGrade(const Edition& edition, int64_t staffId, int32_t level) {
    if (!game::LobbyApplicants::mayBring(staffId, level)) return 0;
    const game::TableRow row = EditionTables::of(edition).staffXML().findFirst("id", staffId);
    if (!row.exists()) return 0;
    const int32_t grade = row.int32Value("rare");
    return game::StaffRules::hirePrice(grade) > 0 ? grade : 0;
}

}  // namespace

// The applicant takes the lowest free usable slot for the grade's price.
Answer GameServer::hireApplicant(const Session& session) {
    const auto staffId = session.form.integer("applicantId");
    const auto cost = session.form.integer("cost_money");
    const int32_t grade =
        staffId ? applicantGrade(session.edition, *staffId, lobbyLevel(db_, session.account)) : 0;
    if (grade == 0 || cost != game::StaffRules::hirePrice(grade))
        return Answer().set("success", kRefusedClaim);

    StaffSlots slots(db_, session.account);
    const auto slot = slots.firstFree(session.edition);
    if (!slot) return Answer().set("success", kStaffListFull);
    const int64_t money = accounts_.money(session.account);
    if (money < *cost) return Answer().set("success", kShort);

    slots.hire(*slot, *staffId);
    AccountBalances::set(db_, session.account, &Balances::money, money - *cost);
    StaffBook::collect(db_, session.account, *staffId);
    QuestProgress(db_, session.edition, session.account).countHire(*staffId, "applicant");
    Answer answer;
    answer.set("success", kDone)
        .set("gamerMoney", money - *cost)
        .set("hireApplicantOrder", *slot)
        .set("hireStaffId", *staffId);
    StaffBook::addTo(answer, db_, session.account);
    return answer;
}

// Three cubes send the special applicant away; the device draws the next one.
Answer GameServer::useCubeForSpecialApplicant(const Session& session) {
    if (session.form.integer("cube_num") != kSpecialApplicantCubes)
        return Answer().set("success", kRefusedClaim);
    const int64_t cube = AccountBalances::of(db_, session.account).cube;
    if (cube < kSpecialApplicantCubes) return Answer().set("success", kShort);
    AccountBalances::set(db_, session.account, &Balances::cube, cube - kSpecialApplicantCubes);
    return Answer().set("success", kDone).set("gamerCube", cube - kSpecialApplicantCubes);
}

}  // namespace server
