// The floor above the top one: its construction from the lock to the open floor, the cube
// finish, and the notification that announces the end.
#include "game/screens/TowerWorks.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game::screens {

using platform::core::Weak;

namespace {

// From this many floors the tower stands on a parking floor.
constexpr int32_t kParkingFloors = 10;

// Takes any handle type that tests as a bool and may be empty; an empty one is skipped.
template <typename Ref>
void show(const Ref& object, bool shown) {
    if (object) object->setVisible(shown);
}

}  // namespace

TowerWorks::TowerWorks(Game game, Dialogs& dialogs, GameSounds& sounds, TutorialDirector& tutorial,
                       TopBar& topBar, Wiring wiring)
    : game_(game),
      dialogs_(dialogs),
      sounds_(sounds),
      tutorial_(tutorial),
      topBar_(topBar),
      wiring_(std::move(wiring)) {}

// Records and table rows count from 0 while floors count from 1, so `currentMaxFloorNum` is the
// index of the next floor: with 4 floors open, row 4 and record 4 describe floor 5.
int64_t TowerWorks::nextFloorRemainingTime() const {
    const Tower& tower = game_.tower;
    const int64_t total =
        game_.tables
            ? game_.tables->openOfficeXML().row(tower.currentMaxFloorNum).int64Value("requireTime")
            : 0;
    const bool known =
        tower.currentMaxFloorNum >= 0 &&
        static_cast<size_t>(tower.currentMaxFloorNum) < tower.floorOpenInfoArray.size();
    const int64_t start =
        known ? tower.floorOpenInfoArray[tower.currentMaxFloorNum].buildStartTime : -1;
    // A construction of 300 seconds started at 1000 has 100 left at 1200. The value falls below 0
    // when overdue, and callers that show it clamp it.
    return total - (Session::timeStampFromServer - start);
}

void TowerWorks::refreshNextFloorPanel() {
    const Tower& tower = game_.tower;
    // At the highest available floor, or without a record for the next one, there is no panel to
    // fill.
    if (tower.currentMaxFloorNum < 0 || tower.currentMaxFloorNum >= GameSetting::MAX_AVAIL_FLOOR ||
        static_cast<size_t>(tower.currentMaxFloorNum) >= tower.floorOpenInfoArray.size())
        return;
    HomeTower* homeTower = wiring_.homeTower();
    const FloorOpenInfo& next = tower.floorOpenInfoArray[tower.currentMaxFloorNum];
    // A start time of 0 or more marks a construction; -1 means none has begun.
    const bool building = next.buildStartTime >= 0;
    // A record already marked open must not reach the countdown, which would request its
    // completion again.
    if (building && next.isOfficeOpen == 1) {
        if (homeTower) homeTower->hideBuildFinish();
        return;
    }
    if (!building) {
        if (homeTower) homeTower->showNextFloorLocked();
        return;
    }
    const int64_t total =
        game_.tables
            ? game_.tables->openOfficeXML().row(tower.currentMaxFloorNum).int64Value("requireTime")
            : 0;
    const int64_t remain = std::max<int64_t>(nextFloorRemainingTime(), 0);
    if (homeTower) homeTower->showConstruction(remain, total);
    // Independent of the home tower: with home not built, the drawing is skipped but an overdue
    // construction is still completed.
    if (remain < 1) buildOfficeFinish(tower.currentMaxFloorNum);
}

void TowerWorks::buildNextOfficeStartOnServer(const ServerAnswer& answer) {
    // Comes before the success test, so a refused start releases the screen too.
    Root::showBusyIndicator(false);
    if (!answer.equals("success", 1)) {
        dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
        return;
    }
    Tower& tower = game_.tower;
    const int64_t started = answer.toInt64("serverTimeStamp");
    // The clock and the record below get the same server time, so the remainder computed further
    // down is the full construction time.
    Session::timeStampFromServer = started;
    if (game_.player) game_.player->money = answer.text("gamerMoney");
    if (topBar_.moneyNumText)
        topBar_.moneyNumText->setText(NumberFormat::style1(answer.text("gamerMoney")));
    if (tower.currentMaxFloorNum >= 0 &&
        static_cast<size_t>(tower.currentMaxFloorNum) < tower.floorOpenInfoArray.size())
        tower.floorOpenInfoArray[tower.currentMaxFloorNum].buildStartTime = started;
    sounds_.buildSoundPlay();
    tutorial_.tutorialStep(TutorialSite::BUILD_YES);
    const int32_t floor = tower.currentMaxFloorNum + 1;
    // Floor and remainder are taken before the panel refresh, which can itself request the
    // completion when no time is left.
    const int64_t remain = nextFloorRemainingTime();
    refreshNextFloorPanel();
    makeNotificationForBuildingOffice(floor, remain);
}

void TowerWorks::usingCubeForBuild(int32_t cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<TowerWorks> self(this);
    Root::netManager->useCubeForBuild(
        *Session::userData, cubeNum, [self](const ServerAnswer& answer) {
            TowerWorks* works = self.get();
            // The busy sign belongs to the whole game, so it has to be hidden even when the works
            // no longer exist.
            if (!works) return Root::showBusyIndicator(false);
            if (answer.equals("success", 1)) {
                if (works->game_.player) works->game_.player->cube = answer.text("gamerCube");
                if (works->topBar_.cubeNumText)
                    works->topBar_.cubeNumText->setText(
                        NumberFormat::style1(answer.text("gamerCube")));
                // The index is read when the answer arrives, not captured when the request was
                // sent.
                works->buildOfficeFinish(works->game_.tower.currentMaxFloorNum);
            } else {
                // The alert lies over the secretary's box, so the player can close it.
                works->tutorial_.tutorialFinishRefused(TutorialSite::BUILD_FINISH_YES);
                if (answer.equals("success", 2))
                    works->dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
            }
            // After the finish has shown its own wait, so the screen never comes free in between.
            Root::showBusyIndicator(false);
        });
}

void TowerWorks::buildOfficeFinish(int32_t x) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<TowerWorks> self(this);
    // The server takes the floor number, one above the record index: index 4 is sent as floor 5.
    Root::netManager->buildOfficeComplete(*Session::userData, x + 1,
                                          [self, x](const ServerAnswer& answer) {
                                              Root::showBusyIndicator(false);
                                              if (TowerWorks* works = self.get())
                                                  works->onFloorOpened(x, answer);
                                          });
}

void TowerWorks::onFloorOpened(int32_t x, const ServerAnswer& answer) {
    Tower& tower = game_.tower;
    const int32_t opened = answer.toInt("openFloorNum");
    // The number in the answer is checked before it becomes an index: below 1 would give a
    // negative index, while a number equal to the record count is still valid because 1 is
    // subtracted.
    if (!answer.equals("success", 1) || opened < 1 ||
        static_cast<size_t>(opened) > tower.floorOpenInfoArray.size())
        return;
    tower.floorOpenInfoArray[opened - 1].isOfficeOpen = 1;
    // Back to -1, so the record no longer counts as a construction.
    tower.floorOpenInfoArray[opened - 1].buildStartTime = -1;
    // The same number the notification was left under, record index plus one. Cubes can finish the
    // floor early, and the announcement would then still be pending.
    cancelNotificationForBuildingOffice(x + 1);
    // The records are already updated, so another window loses nothing; only the sound, the
    // rebuild and the tutorial step depend on home being shown.
    if (wiring_.homeShown()) {
        sounds_.buildFinishSoundPlay();
        wiring_.rebuildHome();
        // Asked for after the rebuild, since a pointer taken earlier could belong to the tower
        // that was replaced.
        if (HomeTower* homeTower = wiring_.homeTower()) {
            show(homeTower->allWorkBtn, false);
            show(homeTower->allMoneyGetBtn, false);
        }
        tutorial_.tutorialFinished(TutorialSite::BUILD_FINISH_YES);
    }
    // Equality, not a minimum, so floor 11 does not repeat the message. It appears whichever
    // window is current.
    if (opened == kParkingFloors) dialogs_.alert(Root::SYS_TXT["ALERT_GET_PARKINGLOT"]);
}

void TowerWorks::makeNotificationForBuildingOffice(int32_t floor, int64_t seconds) {
    // Without a player record or a name, the text is built with an empty name.
    const std::string ceo = game_.player ? game_.player->ceoName.value_or("") : "";
    wiring_.leaveNotification(DeviceNotification::floorBuilt(Root::SYS_TXT, floor, ceo), seconds);
}

void TowerWorks::cancelNotificationForBuildingOffice(int32_t floor) {
    // Each floor has its own id: floor 5 is taken back as `FLOOR_BUILT_BASE` + 5, which leaves the
    // notifications of other floors in place.
    wiring_.takeBackNotification(DeviceNotification::FLOOR_BUILT_BASE + floor);
}

}  // namespace game::screens
