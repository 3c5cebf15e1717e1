// The CEO's forms: one staff-table row per star grade, taken at once on the device while the
// server is told; the server's answer brings the staff book up to date.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/CeoForm.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game {

void Main::changeVovor(int32_t _nextStarNum) {
    if (_nextStarNum < 2 || _nextStarNum > CeoForm::TOP_GRADE || roster.slots.empty()) return;
    const std::string id = CeoForm::idOfGrade(_nextStarNum);
    const ServerText before = roster.slots[0].staffId;
    roster.slots[0].staffId = id;
    if (!Root::netManager || !Session::userData) return;
    if (Root::loaderMC) Root::loaderMC->setVisible(true);
    platform::core::Weak<Main> self(this);
    // A form the server did not take is not kept on the device either.
    auto keepServersForm = [self, before] {
        if (Main* m = self.get(); m && !m->roster.slots.empty())
            m->roster.slots[0].staffId = before;
    };
    Root::netManager->changeVovor(
        *Session::userData, id,
        [self, keepServersForm](const ServerAnswer& answer) {
            if (Root::loaderMC) Root::loaderMC->setVisible(false);
            Main* m = self.get();
            if (!m) return;
            if (!answer.equals("success", 1)) {
                keepServersForm();
                return m->dialogs.alertRefused();
            }
            std::vector<std::string>* books[] = {&m->collectBookArray1, &m->collectBookArray2,
                                                 &m->collectBookArray3, &m->collectBookArray4,
                                                 &m->collectBookArray5};
            for (int32_t g = 1; g <= CeoForm::TOP_GRADE; ++g)
                *books[g - 1] =
                    ServerAnswer::split(answer.text(ServerAnswer::numbered("collectBook", g)),
                                        ServerAnswer::ITEM_SEPARATOR);
        },
        [keepServersForm](const NetFailure&) {
            if (Root::loaderMC) Root::loaderMC->setVisible(false);
            keepServersForm();
        });
}

}  // namespace game
