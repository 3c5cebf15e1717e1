// The floor view opens here: the game's state and services, and what its buttons set off.
#include "game/screens/FloorView.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/state/ProjectTimes.hpp"
#include "game/utils/PersonalityIndex.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;

void Main::drawOfficeControlView(int32_t floorNum) {
    const double stageHeight = stage() ? stage()->stageHeight() : AppSettings::height;
    const double height =
        playLayout.gamerScreenHeight.value_or(stageHeight - 80) - playLayout.topbarHeight;
    screens::FloorView::Wiring wiring;
    wiring.project = [this](int32_t floor, int32_t slot) {
        const ProjectRow row = projects->getProjectRequiredMoneyAndTime(floor, slot);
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
        staffOffice->showStaffPopup(slot, floor, -1, "staffAlreadyPlaced");
    };
    wiring.pickSeat = [this](int32_t floor, int32_t room) {
        if (loaderMC) loaderMC->setVisible(true);
        staffOffice->floorNumForPlacement = floor;
        staffOffice->roomNumForPlacement = room;
        staffOffice->drawStaffWindow();
        windowRouter.setCurrent(screens::SELECT_STAFF_WINDOW);
        if (loaderMC) loaderMC->setVisible(false);
        tutorialDirector.tutorialStep(TutorialSite::EMPTY_DESK);
    };
    wiring.tutorialStep = [this](TutorialSite site) { tutorialDirector.tutorialStep(site); };

    if (floorView) floorView->removeFromParent(true);
    floorView = makeRef<screens::FloorView>(
        floorNum, screens::FloorView::Frame{static_cast<double>(playLayout.topbarHeight), height},
        roster, tower, xmlData, dialogs, sounds, std::move(wiring));
    addChildAt(floorView, 0);
    // The answers of what it reports may draw the view again.
    const auto view = floorView;
    view->open();
}

bool Main::isFloorViewShown(int32_t floor) const {
    return windowRouter.current() == screens::OFFICE_CONTROL_WINDOW && floorView &&
           floorView->floor() == floor;
}

}  // namespace game
