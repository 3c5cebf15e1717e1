// The floor above the top one: its construction from the lock to the open floor, the cube
// finish, and the notification that announces the end.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game {

namespace {

// From this many floors the tower stands on a parking floor.
constexpr int32_t kParkingFloors = 10;

template <typename Ref>
void show(const Ref& object, bool shown) {
    if (object) object->setVisible(shown);
}

}  // namespace

// Seconds left on the floor under construction. currentMaxFloorNum counts the open floors and, as
// a zero-based index, also points at the next one: with 3 floors, index 3 is floor 4. With a
// requireTime of 3600, a start at 1000 and a clock at 1600, 3000 remain. The result goes below
// zero once the term is over, and it means something only while the floor is being built, as a
// start of -1 subtracts the whole clock.
int64_t Main::nextFloorRemainingTime() const {
    const int64_t total =
        xmlData ? xmlData->openOfficeXML().row(tower.currentMaxFloorNum).int64Value("requireTime")
                : 0;
    const bool known =
        tower.currentMaxFloorNum >= 0 &&
        static_cast<size_t>(tower.currentMaxFloorNum) < tower.floorOpenInfoArray.size();
    const int64_t start =
        known ? tower.floorOpenInfoArray[tower.currentMaxFloorNum].buildStartTime : -1;
    return total - (Session::timeStampFromServer - start);
}

// Shows the next floor as locked, under construction or finished, judged by its start time, where
// a negative one means not begun. At the highest floor there is no next one and the panel is left
// alone.
void Main::refreshNextFloorPanel() {
    if (tower.currentMaxFloorNum < 0 || tower.currentMaxFloorNum >= GameSetting::MAX_AVAIL_FLOOR ||
        static_cast<size_t>(tower.currentMaxFloorNum) >= tower.floorOpenInfoArray.size())
        return;
    const FloorOpenInfo& next = tower.floorOpenInfoArray[tower.currentMaxFloorNum];
    const bool building = next.buildStartTime >= 0;
    if (building && next.isOfficeOpen == 1) {
        if (homeTower) homeTower->hideBuildFinish();
        return;
    }
    if (!building) {
        if (homeTower) homeTower->showNextFloorLocked();
        return;
    }
    const int64_t total =
        xmlData ? xmlData->openOfficeXML().row(tower.currentMaxFloorNum).int64Value("requireTime")
                : 0;
    // Held at zero for the panel when the clock has passed the end: 5 seconds late gives 0, not
    // -5, and the check below then asks the server to complete the floor.
    const int64_t remain = std::max<int64_t>(nextFloorRemainingTime(), 0);
    if (homeTower) homeTower->showConstruction(remain, total);
    if (remain < 1) buildOfficeFinish(tower.currentMaxFloorNum);
}

void Main::buildNextOfficeStartOnServer(const ServerAnswer& answer) {
    Root::showBusyIndicator(false);
    if (!answer.equals("success", 1)) {
        dialogs.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
        return;
    }
    // The same server time becomes both the clock and the floor's start, so the remaining time
    // taken below begins at the full requireTime. Both have to be set before
    // nextFloorRemainingTime() is called.
    const int64_t started = answer.toInt64("serverTimeStamp");
    Session::timeStampFromServer = started;
    if (player) player->money = answer.text("gamerMoney");
    if (topBar.moneyNumText) topBar.moneyNumText->setText(numberFormat(answer.text("gamerMoney")));
    if (tower.currentMaxFloorNum >= 0 &&
        static_cast<size_t>(tower.currentMaxFloorNum) < tower.floorOpenInfoArray.size())
        tower.floorOpenInfoArray[tower.currentMaxFloorNum].buildStartTime = started;
    sounds.buildSoundPlay();
    tutorialDirector.tutorialStep(TutorialSite::BUILD_YES);
    // The notification goes by floor number, one more than the index. buildOfficeFinish() cancels
    // it under the same number, x + 1.
    const int32_t floor = tower.currentMaxFloorNum + 1;
    const int64_t remain = nextFloorRemainingTime();
    refreshNextFloorPanel();
    makeNotificationForBuildingOffice(floor, remain);
}

// Finishing with cubes takes two requests: the first pays, and only when it is accepted does
// buildOfficeFinish() ask for the floor to be opened. The new cube balance is taken from the
// answer, not worked out here.
void Main::usingCubeForBuild(int32_t cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Root::netManager->useCubeForBuild(
        *Session::userData, cubeNum, [this](const ServerAnswer& answer) {
            if (answer.equals("success", 1)) {
                if (player) player->cube = answer.text("gamerCube");
                if (topBar.cubeNumText)
                    topBar.cubeNumText->setText(numberFormat(answer.text("gamerCube")));
                buildOfficeFinish(tower.currentMaxFloorNum);
            } else {
                // The alert lies over the secretary's box, so the player can close it.
                tutorialDirector.tutorialFinishRefused(TutorialSite::BUILD_FINISH_YES);
                // Only code 2 is reported as too few cubes; other refusals raise no alert.
                if (answer.equals("success", 2))
                    dialogs.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
            }
            // After the finish has shown its own wait, so the screen never comes free in between.
            Root::showBusyIndicator(false);
        });
}

// Takes the floor's index and asks the server for floor x + 1. The answer decides which floor
// opens: an openFloorNum of 4 marks index 3. A refusal, or a number outside 1 to the array's size,
// changes nothing.
void Main::buildOfficeFinish(int32_t x) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Root::netManager->buildOfficeComplete(
        *Session::userData, x + 1, [this, x](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            const int32_t opened = answer.toInt("openFloorNum");
            if (!answer.equals("success", 1) || opened < 1 ||
                static_cast<size_t>(opened) > tower.floorOpenInfoArray.size())
                return;
            tower.floorOpenInfoArray[opened - 1].isOfficeOpen = 1;
            // A start of -1 takes the floor out of construction, so refreshNextFloorPanel() no
            // longer counts it down. The notification goes too, as a cube finish can come before
            // it was due.
            tower.floorOpenInfoArray[opened - 1].buildStartTime = -1;
            cancelNotificationForBuildingOffice(x + 1);
            // Home is rebuilt only while it is the current window, so a floor that finishes
            // elsewhere does not pull the player out of what is open.
            if (windowRouter.current() == screens::HOME_WINDOW) {
                sounds.buildFinishSoundPlay();
                removeMain();
                createMainAgain();
                if (homeTower) {
                    show(homeTower->allWorkBtn, false);
                    show(homeTower->allMoneyGetBtn, false);
                }
                tutorialDirector.tutorialFinished(TutorialSite::BUILD_FINISH_YES);
            }
            // Tested for equality, so the parking alert comes with the tenth floor and not with
            // later ones, whichever window is open.
            if (opened == kParkingFloors) dialogs.alert(Root::SYS_TXT["ALERT_GET_PARKINGLOT"]);
        });
}

}  // namespace game
