/*
 * Builds the home view out of a tower, the figures on it, the bars and the floating buttons, and
 * takes it down and puts it back as the player moves between windows. The figures object lives as
 * long as this one, whereas the tower is made anew on every return and is null in between. Before
 * the tower goes, its scroll position and its figures are kept, and the rebuild takes them up
 * again. The router's current window decides whether there is a home view to remove or one to
 * restore.
 */
#include "game/screens/Home.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/app/AppSettings.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/state/FloorCount.hpp"
#include "game/state/ServerText.hpp"
#include "game/state/Session.hpp"
#include "game/view/tower/ProjectGauge.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "game/view/tutorial/TutorialSite.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::display::DisplayObject;

namespace {

// An object not yet on a stage has none to ask, so the height from the settings stands in.
double stageHeight(const DisplayObject& object) {
    return object.stage() ? object.stage()->stageHeight() : AppSettings::height;
}

}  // namespace

Home::Home(Records records, Place place, Services services, HomeFigures::Wiring figuresWiring,
           Wiring wiring)
    : records_(records), place_(place), services_(services), wiring_(std::move(wiring)) {
    // These wrappers look up the members when they are called, not now. The members are assigned
    // only further down, so a copy taken here would be empty.
    figuresWiring.isParkingFloorShown = [this] { return isParkingFloorShown(); };
    figuresWiring.toggleVovorInVehicle = [this](const std::string& staffId) {
        toggleVovorInVehicle(staffId);
    };
    // The tower's parts are handed over as functions because the tower does not exist yet and is
    // replaced on every return. Each call finds the present one, or null while there is none.
    homeFigures = makeRef<HomeFigures>(
        HomeFigures::Records{records_.figures, records_.roster, records_.tower, records_.applicants,
                             records_.player, records_.garage},
        HomeFigures::Home{
            [this]() -> platform::ui::ScrollContainer* { return homeTower.get(); },
            [this]() -> TowerArt* { return homeTower ? homeTower->art() : nullptr; },
            [this]() -> DisplayObject* {
                return homeTower ? homeTower->applicantsListBtn.get() : nullptr;
            },
            [this]() -> DisplayObject* {
                return homeTower ? homeTower->applicantsBad.get() : nullptr;
            },
            [this]() -> DisplayObject* {
                return homeTower ? homeTower->eventProjectBtn.get() : nullptr;
            },
            [this] { return homeTower ? &homeTower->projectRemainTimeArray : nullptr; },
            place_.layout.gamerScreenHeight, place_.layout.topbarHeight,
            [this]() -> platform::display::Sprite* {
                platform::display::Sprite& host = place_.host;
                return host.parent() ? host.parent() : &host;
            }},
        services_.dialogs, services_.sounds, services_.topBar, std::move(figuresWiring));
    // A negative floor count would turn into a huge size, hence the limit at 0. Each floor has
    // four places, so 10 floors give arrays of 40.
    const size_t floors = static_cast<size_t>(std::max(GameSetting::MAX_AVAIL_FLOOR, 0));
    homeFigures->smokeImageArray.resize(floors * 4);
    homeFigures->smokeBtnArray.resize(floors * 4);
    homeFigures->sleepingBubbleArray.resize(floors * 4);

    isParkingFloorShown = [this] { return homeFigures->isParkingFloorShown(); };
    isVehicleOnParkingLot = [this] { return homeFigures->isVehicleOnParkingLot(); };
    toggleVovorInVehicle = [this](const std::string& idxVovorGrade) {
        homeFigures->toggleVovorInVehicle(idxVovorGrade);
    };
    isBeginnersWingsEnabled = [this] { return homeFigures->isBeginnersWingsEnabled(); };
    // The figures are also told whether home is the current window, since a customer can be due
    // while another one is open.
    showCustomer = [this](int32_t floorNum, int32_t dice) {
        homeFigures->showCustomer(floorNum, dice, place_.router.current() == HOME_WINDOW);
    };
}

// The order matters: the floors make the tower that the badges, figures and gauges use, and the
// bottom bar must stand before the home buttons, which take its top edge as their measure. Only a
// player who has not just signed up gets the returning scroll position, which replaces the one
// drawFloors set.
void Home::createUI(bool signedUp) {
    place_.router.setCurrent(HOME_WINDOW);
    wiring_.drawTopBar();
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
    records_.tower.checkStaffNumOfPlacement(records_.roster);
    if (!signedUp)
        homeTower->setVerticalScrollPosition(TowerGeometry::returningScroll(
            records_.tower.currentMaxFloorNum, homeTower->viewHeight()));
}

void Home::drawFloors() {
    PlayLayout& layout = place_.layout;
    Tower& tower = records_.tower;
    // Without a set screen height, 80 is taken off the stage: a stage of 960 gives 880. The top
    // bar's height then comes off that for the tower itself.
    const double screenHeight = layout.gamerScreenHeight.value_or(stageHeight(place_.host) - 80);
    HomeTower::Wiring towerWiring;
    towerWiring.driveToCampus = wiring_.driveToCampus;
    towerWiring.startAllWork = wiring_.startAllWork;
    homeTower = makeRef<HomeTower>(tower, records_.tables, screenHeight - layout.topbarHeight,
                                   std::move(towerWiring));
    homeTower->setY(layout.topbarHeight);
    // Under the bars, so that they stay on top of the tower.
    place_.host.addChildAt(homeTower, 0);
    initMaxNum_Floor_Staff(tower, records_.roster, tower.floorOpenInfoArray);
    const int32_t maxFloorNum = tower.currentMaxFloorNum;
    // The finishing step runs only when createFloorArt reports true for the highest floor.
    if (homeTower->createFloorArt(maxFloorNum)) wiring_.buildOfficeFinish(maxFloorNum);
    // The lobby keeps 1, 3 or 5 applicants by its upgrade level.
    const int32_t lobbyLevel =
        tower.officeUpgradeInfoArray.empty() ? 0 : textToInt(tower.officeUpgradeInfoArray[0]);
    // Level 0 or a missing entry keeps 1, level 1 keeps 3, and level 2 or higher keeps 5.
    maxKeepNum = lobbyLevel >= 2 ? 5 : lobbyLevel == 1 ? 3 : 1;
    homeFigures->createApplicantArt();
    homeFigures->createCustomerArt();

    homeFigures->createFloorParking(maxFloorNum);

    // This is only a first position: createMainAgain and, for a returning player, createUI set
    // their own afterwards.
    if (maxFloorNum > 1)
        homeTower->setVerticalScrollPosition(TowerGeometry::FLOOR_HEIGHT * maxFloorNum);
}

// Gathers the started projects of each floor, up to three, and shows them as one gauge. Projects
// the gauge reports as just finished are passed on only after that floor's gauge has been shown.
void Home::createProjectRedGageAndButton() {
    if (!homeTower || !homeTower->art()) return;
    const Tower& tower = records_.tower;
    for (int32_t floor = 1; floor <= tower.currentMaxFloorNum; ++floor) {
        int32_t staffOnFloor = 0;
        for (const StaffData& staff : records_.roster.slots)
            if (textToInt(staff.staffFloor) == floor) ++staffOnFloor;
        std::vector<ProjectClock> started;
        for (int32_t slot = 1; slot <= 3; ++slot) {
            // The floor and the slot count from 1 but the arrays from 0, with three slots to a
            // floor: floor 2, slot 3 gives 3 + 3 - 1 = 5.
            const int32_t k = (floor - 1) * 3 + slot - 1;
            // A start time of -1 marks a slot with no project started. Arrays shorter than the
            // floor count are treated the same way.
            if (k >= static_cast<int32_t>(tower.projectStartTimeArray.size()) ||
                tower.projectStartTimeArray[k] == -1)
                continue;
            const bool complete = k < static_cast<int32_t>(tower.projectCompleteArray.size()) &&
                                  tower.projectCompleteArray[k] == 1;
            // A complete project keeps both times at 0. For a running one the number of staff on
            // the floor goes into the calculation, which is why they are counted first.
            ProjectClock clock{k, complete, 0, 0};
            if (!complete && records_.tables) {
                const int32_t requireTime =
                    records_.tables->projectXML().row(k).int32Value("requireTime");
                const ProjectTimes times = wiring_.projectTimes(requireTime, staffOnFloor, k);
                clock.totalTime = times.projectOriginalTime;
                clock.remainingTime = times.projectRemainTime;
            }
            started.push_back(clock);
        }
        const ProjectGauge gauge = ProjectGauge::of(started);
        homeTower->art()->showGauge(floor, gauge);
        for (const int32_t k : gauge.finishedNow) wiring_.projectFinish(k);
    }
    homeTower->raiseGauges();
}

void Home::drawBottomBar() {
    bottomBar = makeRef<BottomBar>(stageHeight(place_.host),
                                   AppSettings::isAdOn ? PlayLayout::AD_HEIGHT : 0);
    place_.host.addChild(bottomBar);
}

// Can be called without a tower; then only the wings are hidden. Otherwise the scroll position and
// the figures must be saved before takeDown, while the tower still holds them.
void Home::removeMain() {
    if (homeFigures->beginnersWings) homeFigures->beginnersWings->setVisible(false);
    if (!homeTower) return;
    place_.layout.mainPositionY = homeTower->verticalScrollPosition();
    homeFigures->keepHomeFigures();
    homeFigures->forgetDeskMarkers();
    homeTower->takeDown();
    // Only taken off: a drive under way still ends and pays.
    if (homeFigures->floorParking) homeFigures->floorParking->removeFromParent();
    homeTower->removeFromParent(true);
    homeTower->removeHomeButtons();
    // The null tells the getters given to the figures, and the checks in this class, that no home
    // view is drawn.
    homeTower = nullptr;
}

void Home::createHomeButtons() {
    if (!homeTower) return;
    platform::display::Sprite& over = place_.host;
    // Without a bottom bar the buttons are placed from 0.
    const double barTop = bottomBar ? bottomBar->y() : 0;
    homeTower->createCafeBtn(over, barTop);
    const bool stockTutorialPending =
        Session::isTutorialOn == 2 && !services_.tutorialDirector.isStockTutorialEnd;
    const TradingEventState& event = records_.tradingEvent;
    // A closing time of 0 means no event. Otherwise the button stays for 86400 seconds, one day,
    // past the closing time: one of 1000000 shows it while the server's time is below 1086400.
    if (!stockTutorialPending && event.simulationEventClosingTime3 != 0 &&
        event.simulationEventClosingTime3 + 86400 > Session::timeStampFromServer)
        homeTower->createEventBtn(over, barTop);
    homeTower->createDriveToCampusBtn(over, barTop,
                                      isParkingFloorShown() && isVehicleOnParkingLot());
    homeTower->createAllWorkMoneyBtn(over, barTop);
}

// Does the work of createUI for a return: the bars are still there, so only the tower and what
// stands on it are drawn. The saved scroll position replaces the one drawFloors chose.
void Home::createMainAgain() {
    HomeFiguresState& figures = records_.figures;
    drawFloors();
    homeTower->drawQuestBadge();
    wiring_.checkQuestBadges();
    homeTower->drawMessageBadge();
    wiring_.checkMessageBadge();
    homeTower->setVerticalScrollPosition(place_.layout.mainPositionY);
    homeFigures->createStaffs();
    homeFigures->createSmoke();
    // The kept staff are cleared only after createStaffs and createSmoke have run, and the kept
    // spy and reporter only after createSpyAndReporter, so that those calls still find them.
    figures.beforeStaffArtArray.clear();
    figures.beforeStaffStateArray.clear();
    homeFigures->createSpyAndReporter();
    figures.beforeSpyArt.reset();
    figures.beforeReporterArt.reset();
    homeFigures->createGiftBox();
    createProjectRedGageAndButton();
    createHomeButtons();
}

void Home::removeHomeWindow() {
    if (place_.router.current() != HOME_WINDOW) return;
    // The frame listeners go first, so that no frame handler runs on a tower being taken apart.
    if (homeTower) homeTower->removeEventListeners(platform::display::Event::ENTER_FRAME);
    removeMain();
}

void Home::returnToHome() {
    wiring_.backAtHome();
    services_.sounds.buttonSoundPlay();
    TopBar& topBar = services_.topBar;
    using ObjectRef = platform::core::Ref<DisplayObject>;
    // Either piece may be missing, so each is tested before it is hidden.
    for (const ObjectRef& piece :
         {ObjectRef(topBar.simulationTopBar), ObjectRef(topBar.backOnTopBarForSimulation)})
        if (piece) piece->setVisible(false);
    if (bottomBar) bottomBar->showExitOnly(false);
    Tower& tower = records_.tower;
    if (place_.router.current() != HOME_WINDOW) {
        // The other window is taken down before home is drawn, and the router names home as
        // current only after that. A repeated call then takes the other branch and only scrolls.
        place_.router.takeDown();
        createMainAgain();
        // createMainAgain has just made the home buttons, so these two can be hidden only after
        // it.
        if (homeTower && homeTower->allWorkBtn) homeTower->allWorkBtn->setVisible(false);
        if (homeTower && homeTower->allMoneyGetBtn) homeTower->allMoneyGetBtn->setVisible(false);
        place_.router.setCurrent(HOME_WINDOW);
        tower.checkStaffNumOfPlacement(records_.roster);
    } else if (tower.currentMaxFloorNum > 1 && homeTower) {
        // Down to the lobby.
        homeTower->stopScrolling();
        // The target is the tower's full length less the part in view. With 5 floors that is 8
        // floor heights minus the tower's height, plus 36.
        homeTower->scrollToPosition(0,
                                    TowerGeometry::FLOOR_HEIGHT * (tower.currentMaxFloorNum + 3) -
                                        (homeTower->height() - 36),
                                    0.3);
    }
    // From here on both ways meet: the wings and the tutorial step follow whether home was rebuilt
    // or only scrolled.
    homeFigures->showBeginnersWingsAtHome();
    services_.tutorialDirector.tutorialStep(TutorialSite::HOME_BUTTON);
}

}  // namespace game::screens
