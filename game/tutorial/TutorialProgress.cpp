/*
 * Books a tutorial's end in the caller's state and checks a screen's action against the script row
 * at the cursor, keeping no state of its own.
 */
#include "game/tutorial/TutorialProgress.hpp"

#include "game/tutorial/PointingCases.hpp"

namespace game {

bool TutorialProgress::end(int32_t id, State& state) {
    const bool firstSteps = id == FIRST_STEPS && state.isTutorialOn < TABS_OR_CAMPUS_ON;
    if (firstSteps) ++state.isTutorialOn;
    switch (id) {
        case STAFF_TAB:
            state.isStaffTutorialEnd = true;
            break;
        case BANK_TAB:
            state.isBankTutorialEnd = true;
            break;
        case STOCK_TAB:
            state.isStockTutorialEnd = true;
            break;
        case CAMPUS:
            state.isCampusTutorialEnd = true;
            // Tab tutorials still to come keep their turn.
            state.isTutorialOn = state.tabsPending() ? TABS_OR_CAMPUS_ON : OFF;
            break;
        default:
            break;
    }
    // Runs for every id: first steps that end at 1 have just gone to 2, and drop to 0 here if no
    // tab tutorial is pending.
    if (!state.tabsPending()) state.isTutorialOn = OFF;
    return firstSteps;
}

bool TutorialProgress::expects(const TutorialScript& script, int32_t cursor, int32_t running,
                               TutorialSite site) {
    // Past a tutorial's last row the cursor stands on another id, so the action must not count for
    // the running one.
    if (running == 0 || script.idAt(cursor) != running ||
        script.kindAt(cursor) != TutorialScript::Kind::POINTING)
        return false;
    const PointingCase* pointing = PointingCases::find(running, script.indicateAt(cursor));
    return pointing && pointing->site == site;
}

}  // namespace game
