// Upgrades of a floor or the lobby (floor 0): from level 0 to 1 and from 1 to 2, each for money
// and time, with the same cube finish as a construction. Its area lives in the floor view and
// in the lobby window, and it finishes only while that view is on screen.
#include <algorithm>

#include "game/Root.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/state/Session.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game::screens {

using platform::core::Weak;

namespace {

// Levels run from 0 to this one; at the top there is no next upgrade to offer or run.
constexpr int32_t kTopLevel = 2;

// The table row of a floor's next upgrade: office [floor], upgrade [level].
TableRow upgradeRow(const IXmlData* tables, int32_t floor, int32_t level) {
    // Without tables an empty row is returned, so callers can read a column without a check of
    // their own.
    if (!tables) return TableRow();
    return tables->upgradeOfficeXML().row(floor).row(level);
}

}  // namespace

bool TowerWorks::isUpgradeViewCurrent(int32_t floor) const {
    // The lobby has no floor view, so floor 0 is decided by the lobby window alone.
    if (floor == 0) return wiring_.lobbyShown();
    const FloorView* view = wiring_.shownFloorView();
    return view && view->floor() == floor;
}

bool TowerWorks::isOfficeUpgradeRunning(int32_t floor) const {
    const Tower& tower = game_.tower;
    // A floor without a level entry counts as level 0 here; the start time test below still has to
    // find an entry before anything counts as running.
    const int32_t level = inRange(tower.officeUpgradeInfoArray, floor)
                              ? textToInt(tower.officeUpgradeInfoArray[floor])
                              : 0;
    // Three things must hold: a level is left to gain, a start time other than -1 is recorded, and
    // the completion mark is not 1.
    return level < kTopLevel && inRange(tower.officeUpgradeStartTime, floor) &&
           tower.officeUpgradeStartTime[floor] != -1 &&
           !(inRange(tower.officeUpgradeComplete, floor) &&
             tower.officeUpgradeComplete[floor] == 1);
}

int64_t TowerWorks::upgradeRemainingTime(int32_t floor) const {
    const Tower& tower = game_.tower;
    const int32_t level = inRange(tower.officeUpgradeInfoArray, floor)
                              ? textToInt(tower.officeUpgradeInfoArray[floor])
                              : 0;
    // With no start recorded, -1 goes into the subtraction and the result is no real remainder, so
    // check `isOfficeUpgradeRunning` first.
    const int64_t start =
        inRange(tower.officeUpgradeStartTime, floor) ? tower.officeUpgradeStartTime[floor] : -1;
    // Required time less the time elapsed on the server's clock: 600 required, started at 1000 and
    // now 1450 leaves 150. The result goes negative once the time has passed; the caller clamps it
    // for display.
    return upgradeRow(game_.tables, floor, level).int64Value("requireTime") -
           (Session::timeStampFromServer - start);
}

void TowerWorks::refreshOfficeUpgradeArea() {
    // A floor's area is its view's; the lobby's, floor 0, lies in the lobby window.
    if (FloorView* view = wiring_.shownFloorView()) return view->showUpgrade();
    if (isUpgradeViewCurrent(0)) showOfficeUpgradeArea(0);
}

void TowerWorks::showOfficeUpgradeArea(int32_t f) {
    const Tower& tower = game_.tower;
    // A missing entry counts as the top level here, so the lobby is told that no upgrade is
    // available.
    const int32_t level = inRange(tower.officeUpgradeInfoArray, f)
                              ? textToInt(tower.officeUpgradeInfoArray[f])
                              : kTopLevel;
    const bool upgrading = isOfficeUpgradeRunning(f);
    // The row is picked by the current level, which stays unchanged until the finish is confirmed,
    // so total and remainder come from the same row.
    const int64_t total =
        upgrading ? upgradeRow(game_.tables, f, level).int64Value("requireTime") : 0;
    const int64_t remain = upgrading ? std::max<int64_t>(upgradeRemainingTime(f), 0) : 0;
    // A floor's area is drawn by its view; the lobby's by the lobby window.
    LobbyWindow* lobby = f == 0 ? wiring_.lobbyWindow() : nullptr;
    if (lobby) lobby->showUpgrade({level < kTopLevel, upgrading, total, remain});
    // Runs for any floor, drawn here or not. The finish is only requested at this point; the
    // stored state changes when the server answers.
    if (upgrading && remain < 1) upgradeOfficeFinish(f);
}

void TowerWorks::askOfficeUpgrade(int32_t floor) {
    const Tower& tower = game_.tower;
    if (!inRange(tower.officeUpgradeInfoArray, floor)) return;
    const int32_t level = textToInt(tower.officeUpgradeInfoArray[floor]);
    // A negative level has no row to price, the top level has no next one, and a running upgrade
    // must end before another is offered.
    if (level < 0 || level >= kTopLevel || isOfficeUpgradeRunning(floor)) return;
    const int64_t price = upgradeRow(game_.tables, floor, level).int64Value("requireMoney");
    // The floor travels inside the question, so a Yes can start the upgrade on the floor that was
    // asked about.
    dialogs_.alertQuestion(Root::SYS_TXT["MONEY"] + " " + NumberFormat::style1(price) +
                               Root::SYS_TXT["ALERT_Q_UPGRADE_OFFICE"],
                           Dialogs::Question{UPGRADE_QUESTION, floor, "", -1, {}});
}

void TowerWorks::startUpgradeOffice(int32_t floor) {
    const Tower& tower = game_.tower;
    if (!Root::netManager || !Session::userData || !inRange(tower.officeUpgradeInfoArray, floor))
        return;
    // Tested again because an upgrade may have started while the question was open.
    if (isOfficeUpgradeRunning(floor)) return;
    const int32_t level = textToInt(tower.officeUpgradeInfoArray[floor]);
    const int32_t price = upgradeRow(game_.tables, floor, level).int32Value("requireMoney");
    Root::showBusyIndicator(true);
    Weak<TowerWorks> self(this);
    Root::netManager->upgradeOfficeStart(*Session::userData, floor, price,
                                         [self, floor](const ServerAnswer& answer) {
                                             // Hidden before the weak handle is tested, so the
                                             // busy sign goes away even when the works are gone by
                                             // then.
                                             Root::showBusyIndicator(false);
                                             if (TowerWorks* works = self.get())
                                                 works->onUpgradeStarted(floor, answer);
                                         });
}

void TowerWorks::onUpgradeStarted(int32_t floor, const ServerAnswer& answer) {
    // A refusal returns before any state is written: balance, start time and completion mark stay
    // as they were.
    if (!answer.equals("success", 1)) {
        dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
        return;
    }
    Tower& tower = game_.tower;
    // The session clock is set first and the start time copied from it, so elapsed time is 0 and
    // the countdown begins at the full required time.
    Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
    if (game_.player) game_.player->money = answer.text("gamerMoney");
    if (topBar_.moneyNumText)
        topBar_.moneyNumText->setText(NumberFormat::style1(answer.text("gamerMoney")));
    if (inRange(tower.officeUpgradeStartTime, floor))
        tower.officeUpgradeStartTime[floor] = Session::timeStampFromServer;
    // The upgrade from 0 to 1 leaves this mark at 1. Without the reset the one from 1 to 2 would
    // never count as running.
    if (inRange(tower.officeUpgradeComplete, floor)) tower.officeUpgradeComplete[floor] = 0;
    // Elsewhere only the state changes; the view shows it when it is next built.
    if (isUpgradeViewCurrent(floor)) refreshOfficeUpgradeArea();
}

void TowerWorks::usingCubeForUpgrade(int32_t floor, int32_t cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    Weak<TowerWorks> self(this);
    // This request shows no busy sign, so it has none to hide.
    Root::netManager->useCubeForUpgrade(
        *Session::userData, cubeNum, [self, floor](const ServerAnswer& answer) {
            TowerWorks* works = self.get();
            if (!works) return;
            // Answer 1 means the cubes are paid, and the finish then needs a request of its own.
            // Answer 2 means too few cubes; other answers change nothing.
            if (answer.equals("success", 1)) {
                if (works->game_.player) works->game_.player->cube = answer.text("gamerCube");
                if (works->topBar_.cubeNumText)
                    works->topBar_.cubeNumText->setText(
                        NumberFormat::style1(answer.text("gamerCube")));
                works->upgradeOfficeFinish(floor);
            } else if (answer.equals("success", 2)) {
                works->dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
            }
        });
}

void TowerWorks::upgradeOfficeFinish(int32_t floor) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<TowerWorks> self(this);
    Root::netManager->upgradeOfficeComplete(*Session::userData, floor,
                                            [self, floor](const ServerAnswer& answer) {
                                                Root::showBusyIndicator(false);
                                                if (TowerWorks* works = self.get())
                                                    works->onUpgradeFinished(floor, answer);
                                            });
}

void TowerWorks::onUpgradeFinished(int32_t floor, const ServerAnswer& answer) {
    // After a refusal the upgrade still counts as running, so the next draw of its area with no
    // time left asks again.
    if (!answer.equals("success", 1)) return;
    Tower& tower = game_.tower;
    sounds_.buildFinishSoundPlay();
    // Start time and completion mark are both settled before the redraw below, which would
    // otherwise still find the upgrade running.
    if (inRange(tower.officeUpgradeStartTime, floor)) tower.officeUpgradeStartTime[floor] = -1;
    if (inRange(tower.officeUpgradeComplete, floor)) tower.officeUpgradeComplete[floor] = 1;
    const std::vector<std::string> levels = answer.items("officeUpgradeInfo", '/');
    // The answer lists levels by floor from the lobby on: "1/0/2" gives the lobby 1, floor 1 level
    // 0 and floor 2 level 2. A shorter list leaves the remaining floors alone, and surplus entries
    // are ignored.
    for (size_t f = 0; f < levels.size() && f < tower.officeUpgradeInfoArray.size(); ++f)
        tower.officeUpgradeInfoArray[f] = levels[f];
    if (isUpgradeViewCurrent(floor)) refreshOfficeUpgradeArea();
}

}  // namespace game::screens
