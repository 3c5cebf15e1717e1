#pragma once
// How the guided tutorials follow one another: what the end of each changes, when a tab starts
// its own, and whether a screen's action is the one the tutorial waits for.
#include <cstdint>

#include "game/tutorial/TutorialScript.hpp"
#include "game/view/tutorial/TutorialSite.hpp"

namespace game {

class TutorialProgress {
public:
    static constexpr int32_t FIRST_STEPS = 1001;
    static constexpr int32_t STAFF_TAB = 1002;
    static constexpr int32_t BANK_TAB = 1003;
    static constexpr int32_t STOCK_TAB = 1004;
    static constexpr int32_t CAMPUS = 1005;

    // `isTutorialOn`: none running or pending; the first steps running; the tab tutorials
    // pending or the campus tutorial running.
    static constexpr int32_t OFF = 0;
    static constexpr int32_t FIRST_STEPS_ON = 1;
    static constexpr int32_t TABS_OR_CAMPUS_ON = 2;

    struct State {
        int32_t isTutorialOn = OFF;
        bool isStaffTutorialEnd = true, isBankTutorialEnd = true, isStockTutorialEnd = true;
        bool isCampusTutorialEnd = true;
        bool tabsPending() const {
            return !isStaffTutorialEnd || !isBankTutorialEnd || !isStockTutorialEnd;
        }
    };

    // The end of tutorial `id`; true when it is the end of the first steps, which starts the
    // beginner's bonus.
    static bool end(int32_t id, State& state);
    // A tab opened now starts its tutorial.
    static bool tabStarts(int32_t isTutorialOn, bool tabEnded) {
        return isTutorialOn == TABS_OR_CAMPUS_ON && !tabEnded;
    }
    // The row at `cursor` of the tutorial `running` points at `site`: only then does the
    // screen's action move the tutorial on.
    static bool expects(const TutorialScript& script, int32_t cursor, int32_t running,
                        TutorialSite site);
};

}  // namespace game
