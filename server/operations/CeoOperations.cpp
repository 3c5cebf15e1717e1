// The CEO's forms: the next one is taken when his level has reached its band.
#include "game/app/tables/CeoForm.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/StaffBook.hpp"

namespace server {

namespace {

constexpr int64_t kCeoSlot = 0;

}  // namespace

// Slot 0 takes the form of his level's band, which joins the staff book; a form the level does
// not give, or one he already has, changes nothing.
Answer GameServer::changeVovor(const Session& session) {
    auto ceo = db_.prepare("SELECT staff_id, exp FROM staff WHERE account = ?1 AND slot = ?2");
    ceo.bind(1, session.account).bind(2, kCeoSlot);
    if (!ceo.step()) return Answer().set("success", kRefused);
    const int32_t level = game::StaffRules::levelOf(ceo.integer(1));
    const std::string form = game::CeoForm::idOfGrade(game::CeoForm::gradeOfLevel(level));
    if (session.form.text("new_id") != form || std::to_string(ceo.integer(0)) == form)
        return Answer().set("success", kRefused);

    const int64_t id = std::stoll(form);
    db_.prepare("UPDATE staff SET staff_id = ?1 WHERE account = ?2 AND slot = ?3")
        .bind(1, id)
        .bind(2, session.account)
        .bind(3, kCeoSlot)
        .run();
    StaffBook::collect(db_, session.account, id);
    Answer answer;
    answer.set("success", kDone);
    StaffBook::addTo(answer, db_, session.account);
    return answer;
}

}  // namespace server
