// The CEO's forms: one staff-table row per star grade, taken at once on the device while the
// server is told; the server's answer brings the staff book up to date.
#include "game/Root.hpp"
#include "game/app/tables/CeoForm.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game::screens {

void ProjectCycle::changeVovor(int32_t _nextStarNum) {
    StaffRoster& roster = records_.roster;
    if (_nextStarNum < 2 || _nextStarNum > CeoForm::TOP_GRADE || roster.slots.empty()) return;
    const std::string id = CeoForm::idOfGrade(_nextStarNum);
    const ServerText before = roster.slots[0].staffId;
    roster.slots[0].staffId = id;
    if (!Root::netManager || !Session::userData) return;
    if (Root::loaderMC) Root::loaderMC->setVisible(true);
    platform::core::Weak<ProjectCycle> self(this);
    // A form the server did not take is not kept on the device either.
    auto keepServersForm = [self, before] {
        if (ProjectCycle* c = self.get(); c && !c->records_.roster.slots.empty())
            c->records_.roster.slots[0].staffId = before;
    };
    Root::netManager->changeVovor(
        *Session::userData, id,
        [self, keepServersForm](const ServerAnswer& answer) {
            if (Root::loaderMC) Root::loaderMC->setVisible(false);
            ProjectCycle* c = self.get();
            if (!c) return;
            if (!answer.equals("success", 1)) {
                keepServersForm();
                return c->dialogs_.alertRefused();
            }
            c->wiring_.takeStaffBook(answer);
        },
        [keepServersForm](const NetFailure&) {
            if (Root::loaderMC) Root::loaderMC->setVisible(false);
            keepServersForm();
        });
}

}  // namespace game::screens
