// Upgrades of a floor or the lobby (floor 0): from level 0 to 1 and from 1 to 2, each for money
// and time, with the same cube finish as a construction. Its area lives in the floor view and
// in the lobby window, and it finishes only while that view is on screen.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game {

namespace {

constexpr int32_t kGaugeWidth = 78;
// Levels 0 and 1 can still be raised; at 2 nothing is left to buy, and no table row is looked up
// for a next step.
constexpr int32_t kTopLevel = 2;

template <typename Ref>
void show(const Ref& object, bool shown) {
    if (object) object->setVisible(shown);
}

// The table row of a floor's next upgrade: office [floor], upgrade [level].
TableRow upgradeRow(const IXmlData* tables, int32_t floor, int32_t level) {
    // Without tables an empty row comes back, so callers can read values without a null test. For
    // floor 3 at level 1 the row is office 3, upgrade 1, which holds the step from 1 to 2.
    if (!tables) return TableRow();
    return tables->upgradeOfficeXML().row(floor).row(level);
}

}  // namespace

// The server callbacks below ask this before they redraw, because the player may have moved to
// another window while the answer was on its way.
bool Main::isUpgradeViewCurrent(int32_t floor) const {
    if (floor == 0) return windowRouter.current() == screens::LOBBY_APPLICANT_WINDOW;
    return isFloorViewShown(floor);
}

// An upgrade runs when the level is below the top, a start time other than -1 is stored and the
// complete flag is not 1. Level 1 with start 5000 and flag 0 is running; once finished, with start
// -1 and flag 1, it is not. A floor without a start entry is not running, while a missing level
// counts as 0.
bool Main::isOfficeUpgradeRunning(int32_t floor) const {
    const int32_t level = inRange(tower.officeUpgradeInfoArray, floor)
                              ? textToInt(tower.officeUpgradeInfoArray[floor])
                              : 0;
    return level < kTopLevel && inRange(tower.officeUpgradeStartTime, floor) &&
           tower.officeUpgradeStartTime[floor] != -1 &&
           !(inRange(tower.officeUpgradeComplete, floor) &&
             tower.officeUpgradeComplete[floor] == 1);
}

// The time required less the time passed on the server's clock: 600 required, started at 1000, now
// 1450 leaves 150, and at 1700 the result is -100. It has meaning only while the upgrade runs,
// since -1 stands for no start.
int64_t Main::upgradeRemainingTime(int32_t floor) const {
    const int32_t level = inRange(tower.officeUpgradeInfoArray, floor)
                              ? textToInt(tower.officeUpgradeInfoArray[floor])
                              : 0;
    const int64_t start =
        inRange(tower.officeUpgradeStartTime, floor) ? tower.officeUpgradeStartTime[floor] : -1;
    return upgradeRow(xmlData, floor, level).int64Value("requireTime") -
           (Session::timeStampFromServer - start);
}

void Main::refreshOfficeUpgradeArea() {
    // A floor's area is its view's; the lobby's, floor 0, lies in the lobby window.
    if (windowRouter.current() == screens::OFFICE_CONTROL_WINDOW && floorView)
        return floorView->showUpgrade();
    // With any window open other than the floor's or the lobby's, nothing is drawn.
    if (isUpgradeViewCurrent(0)) showOfficeUpgradeArea(0);
}

void Main::showOfficeUpgradeArea(int32_t f) {
    // A missing entry counts as the top level here, so a floor the list does not cover is offered
    // no upgrade.
    const int32_t level = inRange(tower.officeUpgradeInfoArray, f)
                              ? textToInt(tower.officeUpgradeInfoArray[f])
                              : kTopLevel;
    const bool upgrading = isOfficeUpgradeRunning(f);
    const int64_t total = upgrading ? upgradeRow(xmlData, f, level).int64Value("requireTime") : 0;
    // Held at 0 or above, so an overdue upgrade reaches the window as no time left, not as a
    // negative time.
    const int64_t remain = upgrading ? std::max<int64_t>(upgradeRemainingTime(f), 0) : 0;
    // A floor's area is drawn by its view; the lobby's by the lobby window.
    if (f == 0 && lobbyDesk->lobbyWindow)
        lobbyDesk->lobbyWindow->showUpgrade({level < kTopLevel, upgrading, total, remain});
    // Drawing the area is also what completes an upgrade whose time is up. The upgrading test is
    // needed because remain is 0 for an idle floor as well.
    if (upgrading && remain < 1) upgradeOfficeFinish(f);
}

// Nothing is paid or started here; the floor travels with the question. The level is checked first
// because it picks the price row, and a floor at level 2 or already under way gets no question.
void Main::askOfficeUpgrade(int32_t floor) {
    if (!inRange(tower.officeUpgradeInfoArray, floor)) return;
    const int32_t level = textToInt(tower.officeUpgradeInfoArray[floor]);
    if (level < 0 || level >= kTopLevel || isOfficeUpgradeRunning(floor)) return;
    const int64_t price = upgradeRow(xmlData, floor, level).int64Value("requireMoney");
    alertQuestion(Root::SYS_TXT["MONEY"] + " " + numberFormat(price) +
                      Root::SYS_TXT["ALERT_Q_UPGRADE_OFFICE"],
                  80, floor);
}

void Main::startUpgradeOffice(int32_t floor) {
    if (!Root::netManager || !Session::userData || !inRange(tower.officeUpgradeInfoArray, floor))
        return;
    // Tested again, although askOfficeUpgrade did so, because the state may have changed while the
    // question was open.
    if (isOfficeUpgradeRunning(floor)) return;
    const int32_t level = textToInt(tower.officeUpgradeInfoArray[floor]);
    const int32_t price = upgradeRow(xmlData, floor, level).int32Value("requireMoney");
    Root::showBusyIndicator(true);
    Root::netManager->upgradeOfficeStart(
        *Session::userData, floor, price, [this, floor](const ServerAnswer& answer) {
            // Hidden before the result is looked at, so a refusal cannot leave the sign up.
            Root::showBusyIndicator(false);
            if (!answer.equals("success", 1)) {
                dialogs.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
                return;
            }
            // The clock is set before the start time is copied from it, so the time passed begins
            // at 0 and the full required time remains.
            Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
            // The balance is the server's; nothing is subtracted on the device.
            if (player) player->money = answer.text("gamerMoney");
            if (topBar.moneyNumText)
                topBar.moneyNumText->setText(numberFormat(answer.text("gamerMoney")));
            if (inRange(tower.officeUpgradeStartTime, floor))
                tower.officeUpgradeStartTime[floor] = Session::timeStampFromServer;
            // The first upgrade leaves this flag at 1, and unless it is cleared
            // isOfficeUpgradeRunning would deny that the second one runs.
            if (inRange(tower.officeUpgradeComplete, floor)) tower.officeUpgradeComplete[floor] = 0;
            // Elsewhere only the state changes; the view shows it when it is next built.
            if (isUpgradeViewCurrent(floor)) refreshOfficeUpgradeArea();
        });
}

// The cubes are paid first, and only a paid answer goes on to upgradeOfficeFinish. The payment
// request does not name the floor, so the callback carries it to the finish.
void Main::usingCubeForUpgrade(int32_t floor, int32_t cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    // This request shows no busy sign, so it has none to hide.
    Root::netManager->useCubeForUpgrade(
        *Session::userData, cubeNum, [this, floor](const ServerAnswer& answer) {
            if (answer.equals("success", 1)) {
                if (player) player->cube = answer.text("gamerCube");
                if (topBar.cubeNumText)
                    topBar.cubeNumText->setText(numberFormat(answer.text("gamerCube")));
                upgradeOfficeFinish(floor);
            } else if (answer.equals("success", 2)) {
                dialogs.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
            }
        });
}

// Reached when the time runs out or after a cube payment. The local state changes only on success
// 1, so a refused finish leaves the upgrade running as before.
void Main::upgradeOfficeFinish(int32_t floor) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Root::netManager->upgradeOfficeComplete(
        *Session::userData, floor, [this, floor](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            if (!answer.equals("success", 1)) return;
            sounds.buildFinishSoundPlay();
            // The start time and the flag must both change before the refresh below: a lobby
            // upgrade still counted as running with no time left would be finished again from
            // showOfficeUpgradeArea.
            if (inRange(tower.officeUpgradeStartTime, floor))
                tower.officeUpgradeStartTime[floor] = -1;
            if (inRange(tower.officeUpgradeComplete, floor)) tower.officeUpgradeComplete[floor] = 1;
            const std::vector<std::string> levels = answer.items("officeUpgradeInfo", '/');
            // An answer of "1/2/0" sets floors 0, 1 and 2 to levels 1, 2 and 0. Extra levels are
            // ignored, and floors beyond a shorter answer keep what they had.
            for (size_t f = 0; f < levels.size() && f < tower.officeUpgradeInfoArray.size(); ++f)
                tower.officeUpgradeInfoArray[f] = levels[f];
            if (isUpgradeViewCurrent(floor)) refreshOfficeUpgradeArea();
        });
}

}  // namespace game
