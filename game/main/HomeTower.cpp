// Home: the tower (game/screens/HomeTower) with its figures and gauges, the bottom bar, and the
// teardown and rebuild of home when the player leaves and comes back.
#include "game/screens/HomeTower.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/MailWindow.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/state/FloorCount.hpp"
#include "game/state/ProjectTimes.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;

namespace {

// Off the stage the app's set height stands in, so the layout can be worked out before Main is
// added to a stage.
double stageHeight(const platform::display::DisplayObject& object) {
    return object.stage() ? object.stage()->stageHeight() : AppSettings::height;
}

}  // namespace

// The order matters. drawFloors makes homeTower, which the badge calls then use without a check,
// and the figures are placed once the tower is there. The bottom bar has to come before the home
// buttons, since they take their height from its top.
void Main::createUI() {
    windowRouter.setCurrent(screens::HOME_WINDOW);
    topBarLevel->drawTopBar();
    drawFloors();
    homeTower->drawQuestBadge();
    homeTower->drawMessageBadge();
    homeFigures->createStaffs();
    homeFigures->createSmoke();
    homeFigures->createSpyAndReporter();
    homeFigures->createGiftBox();
    createProjectRedGageAndButton();
    drawBottomBar();
    createHomeButtons();
    tower.checkStaffNumOfPlacement(roster);
    // A new player keeps the scroll position drawFloors chose; one who returns gets a position
    // worked out from the top floor and the view's height.
    if (!isGamerSignUp())
        homeTower->setVerticalScrollPosition(
            TowerGeometry::returningScroll(tower.currentMaxFloorNum, homeTower->viewHeight()));
}

void Main::drawFloors() {
    // startPlay normally sets this height, already less 80 and the ad strip. Until it does, the
    // stage height less 80 is used, so a stage of 1000 gives 920. The tower view is that height
    // less the top bar, as it starts below the bar.
    const double screenHeight = playLayout.gamerScreenHeight.value_or(stageHeight(*this) - 80);
    screens::HomeTower::Wiring wiring;
    wiring.driveToCampus = [this] { showCampusScreen(); };
    // The first argument names no floor: every idle floor starts.
    wiring.startAllWork = [this](int32_t slot) { projects->projectStartAll(10000, slot); };
    homeTower = makeRef<screens::HomeTower>(tower, xmlData, screenHeight - playLayout.topbarHeight,
                                            std::move(wiring));
    homeTower->setY(playLayout.topbarHeight);
    // Under the bars, so that they stay on top of the tower.
    addChildAt(homeTower, 0);
    // Runs before currentMaxFloorNum is read on the next line; the floor art, the parking and the
    // scroll below all use that one value.
    initMaxNum_Floor_Staff(tower, roster, tower.floorOpenInfoArray);
    const int32_t maxFloorNum = tower.currentMaxFloorNum;
    // createFloorArt's answer decides whether the top floor's building work is closed now, which
    // needs the art to be there first.
    if (homeTower->createFloorArt(maxFloorNum)) towerWorks->buildOfficeFinish(maxFloorNum);
    // The lobby keeps 1, 3 or 5 applicants by its upgrade level.
    const int32_t lobbyLevel =
        tower.officeUpgradeInfoArray.empty() ? 0 : textToInt(tower.officeUpgradeInfoArray[0]);
    // With no upgrade records the level counts as 0, so one applicant is kept; levels above 2 add
    // nothing beyond 5.
    maxKeepNum = lobbyLevel >= 2 ? 5 : lobbyLevel == 1 ? 3 : 1;
    homeFigures->createApplicantArt();
    homeFigures->createCustomerArt();

    homeFigures->createFloorParking(maxFloorNum);

    // Just a first position: createUI replaces it for a returning player and createMainAgain puts
    // back the one saved by removeMain.
    if (maxFloorNum > 1)
        homeTower->setVerticalScrollPosition(TowerGeometry::FLOOR_HEIGHT * maxFloorNum);
}

// Rebuilds the gauges from the tower's stored start times instead of from earlier art, so it can
// run after every rebuild of home. For each floor it gathers the clocks of the started projects,
// has ProjectGauge choose what to show, and closes the projects that turn out to have ended.
void Main::createProjectRedGageAndButton() {
    if (!homeTower || !homeTower->art()) return;
    for (int32_t floor = 1; floor <= tower.currentMaxFloorNum; ++floor) {
        // The number of staff on the floor goes into the project's times, so the roster has to be
        // loaded before this runs.
        int32_t staffOnFloor = 0;
        for (const StaffData& staff : roster.slots)
            if (textToInt(staff.staffFloor) == floor) ++staffOnFloor;
        std::vector<ProjectClock> started;
        for (int32_t slot = 1; slot <= 3; ++slot) {
            // Three slots a floor lie in a row in the arrays: floor 2 has indexes 3 to 5. A slot
            // beyond the array's end, or with start time -1, has no project and gets no clock.
            const int32_t k = (floor - 1) * 3 + slot - 1;
            if (k >= static_cast<int32_t>(tower.projectStartTimeArray.size()) ||
                tower.projectStartTimeArray[k] == -1)
                continue;
            const bool complete = k < static_cast<int32_t>(tower.projectCompleteArray.size()) &&
                                  tower.projectCompleteArray[k] == 1;
            // A completed project keeps both times at 0, since its flag alone tells its state; the
            // times are worked out for those still open.
            ProjectClock clock{k, complete, 0, 0};
            if (!complete && xmlData) {
                const int32_t requireTime = xmlData->projectXML().row(k).int32Value("requireTime");
                const ProjectTimes times = projects->getProjectTimes(requireTime, staffOnFloor, k);
                clock.totalTime = times.projectOriginalTime;
                clock.remainingTime = times.projectRemainTime;
            }
            started.push_back(clock);
        }
        const ProjectGauge gauge = ProjectGauge::of(started);
        homeTower->art()->showGauge(floor, gauge);
        // Finishing waits until the floor's clocks are gathered and shown, so what projectFinish
        // changes can't disturb the loop over the slots.
        for (const int32_t k : gauge.finishedNow) projects->projectFinish(k);
    }
    homeTower->raiseGauges();
}

void Main::drawBottomBar() {
    bottomBar = makeRef<screens::BottomBar>(
        stageHeight(*this), AppSettings::isAdOn ? screens::PlayLayout::AD_HEIGHT : 0);
    addChild(bottomBar);
}

// Takes down the tower, its figures and its buttons but leaves the top and bottom bars, which is
// why createMainAgain draws neither. Without a tower it just hides the wings, so a second call
// does no harm.
void Main::removeMain() {
    if (homeFigures->beginnersWings) homeFigures->beginnersWings->setVisible(false);
    if (!homeTower) return;
    // Read while the tower still stands; createMainAgain scrolls back to it.
    playLayout.mainPositionY = homeTower->verticalScrollPosition();
    homeFigures->keepHomeFigures();
    homeFigures->forgetDeskMarkers();
    homeTower->takeDown();
    // Only taken off: a drive under way still ends and pays.
    if (homeFigures->floorParking) homeFigures->floorParking->removeFromParent();
    homeTower->removeFromParent(true);
    // The buttons were added to Main, not to the tower, so removing the tower leaves them behind.
    // This call needs homeTower, so it comes before the reference is cleared.
    homeTower->removeHomeButtons();
    homeTower = nullptr;
}

void Main::createHomeButtons() {
    if (!homeTower) return;
    const double barTop = bottomBar ? bottomBar->y() : 0;
    homeTower->createCafeBtn(*this, barTop);
    // The event button waits for the stock tutorial and stays for a day after the event's closing
    // time; a closing time of 0 means no event.
    const bool stockTutorialPending =
        Session::isTutorialOn == 2 && !tutorialDirector.isStockTutorialEnd;
    if (!stockTutorialPending && tradingEvent.simulationEventClosingTime3 != 0 &&
        tradingEvent.simulationEventClosingTime3 + 86400 > Session::timeStampFromServer)
        homeTower->createEventBtn(*this, barTop);
    homeTower->createDriveToCampusBtn(*this, barTop,
                                      isParkingFloorShown() && isVehicleOnParkingLot());
    homeTower->createAllWorkMoneyBtn(*this, barTop);
}

// The counterpart of removeMain. It builds a new tower, so the badges are drawn afresh and then
// checked again, for a new badge knows nothing of the quests and messages waiting. The saved
// scroll is set after drawFloors, which sets one of its own.
void Main::createMainAgain() {
    drawFloors();
    homeTower->drawQuestBadge();
    questChecks.checkAllQuestForBadge();
    homeTower->drawMessageBadge();
    mailWindow->checkBadgeMessage();
    homeTower->setVerticalScrollPosition(playLayout.mainPositionY);
    homeFigures->createStaffs();
    homeFigures->createSmoke();
    // Emptied, like the two references further down, so that nothing remembered from the tower
    // that was taken down carries over to the new figures.
    figures.beforeStaffArtArray.clear();
    figures.beforeStaffStateArray.clear();
    homeFigures->createSpyAndReporter();
    figures.beforeSpyArt.reset();
    figures.beforeReporterArt.reset();
    homeFigures->createGiftBox();
    createProjectRedGageAndButton();
    createHomeButtons();
}

}  // namespace game
