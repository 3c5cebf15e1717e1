// The floor view's place in the game: the game's state and services, and what its buttons set
// off.
#include "game/Main.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/state/ProjectTimes.hpp"
#include "game/utils/PersonalityIndex.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game {

using platform::core::makeRef;

// Fills a table of callbacks that turn the floor view's requests into calls on the project, tower
// and staff members, then moves it into a new FloorRoom along with the game's state, dialogs and
// sounds. Filling the table runs none of them: projects, towerWorks and staffOffice are reached
// through the captured this when a callback fires, so they must exist by then. Apart from
// personalityIndex, the callbacks hold the Main as a bare pointer and must not be called once it
// is gone.
template <>
platform::core::Ref<screens::FloorRoom> Main::make<screens::FloorRoom>() {
    screens::FloorView::Wiring wiring;
    wiring.project = [this](int32_t floor, int32_t slot) {
        const ProjectRow row = projects->getProjectRequiredMoneyAndTime(floor, slot);
        // Filled by position, so the order of these six values has to follow the fields of
        // Project; two numbers swapped would still compile.
        return screens::FloorView::Project{row.title,       row.discription, row.requireMoney,
                                           row.requireTime, row.rewardMoney, row.rewardFame};
    };
    wiring.times = [this](int32_t requireTime, int32_t staff, int32_t order, int32_t workSum) {
        const ProjectTimes times = projects->getProjectTimes(requireTime, staff, order, workSum);
        return screens::FloorView::Times{times.projectOriginalTime, times.projectRemainTime};
    };
    wiring.personalityIndex = [](const ServerText& personality) {
        return personalityIndex(personality);
    };
    wiring.upgradeRemaining = [this](int32_t floor) {
        return towerWorks->upgradeRemainingTime(floor);
    };
    wiring.startProject = [this](int32_t floor, int32_t slot, int32_t workSum, int32_t synergy) {
        projects->projectStart(floor, slot, workSum, synergy);
    };
    wiring.finishProject = [this](int32_t order) { projects->projectFinish(order); };
    wiring.collect = [this](int32_t floor) { projects->getProjectReward(floor); };
    wiring.askUpgrade = [this](int32_t floor) { towerWorks->askOfficeUpgrade(floor); };
    wiring.finishUpgrade = [this](int32_t floor) { towerWorks->upgradeOfficeFinish(floor); };
    wiring.showStaffCard = [this](int32_t slot, int32_t floor) {
        // Here the slot goes before the floor, the reverse of the project callbacks; both are
        // int32_t, so a swap would pass unnoticed.
        staffOffice->showStaffPopup(slot, floor, -1, "staffAlreadyPlaced");
    };
    wiring.pickSeat = [this](int32_t floor, int32_t room) {
        if (loaderMC) loaderMC->setVisible(true);
        // drawStaffWindow takes no arguments, so the chosen seat travels in these two fields and
        // has to be stored before the window is drawn.
        staffOffice->floorNumForPlacement = floor;
        staffOffice->roomNumForPlacement = room;
        staffOffice->drawStaffWindow();
        windowRouter.setCurrent(screens::SELECT_STAFF_WINDOW);
        if (loaderMC) loaderMC->setVisible(false);
        tutorialDirector.tutorialStep(TutorialSite::EMPTY_DESK);
    };
    wiring.tutorialStep = [this](TutorialSite site) { tutorialDirector.tutorialStep(site); };

    return makeRef<screens::FloorRoom>(
        screens::FloorRoom::Game{*this, playLayout, roster, tower, xmlData, windowRouter}, dialogs,
        sounds, std::move(wiring));
}

}  // namespace game
