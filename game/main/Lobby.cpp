// The lobby window's wiring, and the game's side of its hiring and renewing: the server learns
// of an applicant only when he is hired, and the hire's money, slot and staff book are the
// game's.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game {

namespace {

enum HireAnswer : int32_t { STAFF_LIST_FULL = 0, HIRED = 1, NOT_ENOUGH = 2 };

}  // namespace

int32_t Main::lobbyLevel() const {
    return tower.lobbyLevel();
}

void Main::drawLobbyApplicantsList() {
    const double top = topbarHeight;
    const double height = gamerScreenHeight.value_or(AppSettings::height) - top;
    lobbyWindow = platform::core::makeRef<screens::LobbyWindow>(
        applicants, tower, dialogs, sounds, top, height,
        screens::LobbyWindow::Wiring{
            [this](TutorialSite site) { tutorialDirector.tutorialStep(site); },
            [this] { askOfficeUpgrade(0); },
            [this] { return towerWorks->upgradeRemainingTime(0); }});
    addChild(lobbyWindow);
    towerWorks->showOfficeUpgradeArea(0);
}

void Main::questionForHireApplicant(const std::string& staffId, int32_t applicantOrder) {
    if (lobbyWindow) lobbyWindow->askHire(staffId, applicantOrder);
}

void Main::hireApplicant(int32_t cost, const std::string& staffId, int32_t applicantOrder) {
    // The applicant asked about may have left while the question was up (the special one's hour
    // ran out): the one who waits there now is not hired in his place.
    const bool stillWaits =
        applicantOrder == -1
            ? applicants.keepSpecialApplicantId == staffId
            : inRange(applicants.keepApplicantIdArray, applicantOrder) &&
                  applicants.keepApplicantIdArray[static_cast<size_t>(applicantOrder)] == staffId;
    if (!stillWaits) return dialogs.alertRefused();
    if (currentNumOfStaff() >= roster.maxStaffNum) {
        dialogs.alert(Root::SYS_TXT["ALERT_FULL_STAFF"]);
        return;
    }
    if (!Root::netManager || !Session::userData) return;
    platform::core::Weak<Main> self(this);
    Root::netManager->hireApplicant(*Session::userData, cost, staffId,
                                    [self, applicantOrder](const ServerAnswer& answer) {
                                        Root::showBusyIndicator(false);
                                        if (Main* main = self.get())
                                            main->onApplicantHired(answer, applicantOrder);
                                    });
    Root::showBusyIndicator(true);
}

void Main::onApplicantHired(const ServerAnswer& answer, int32_t applicantOrder) {
    if (answer.equals("success", STAFF_LIST_FULL))
        return dialogs.alert(Root::SYS_TXT["ALERT_FULL_STAFF"]);
    if (answer.equals("success", NOT_ENOUGH))
        return dialogs.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
    const int32_t k = answer.toInt("hireApplicantOrder");
    // A slot outside the list would be a broken answer: nothing of it is taken.
    if (!answer.equals("success", HIRED) || !answer.has("hireApplicantOrder") || k < 0 ||
        static_cast<size_t>(k) >= roster.slots.size())
        return;

    const std::string& money = answer.text("gamerMoney");
    if (player) player->money = money;
    if (topBar.moneyNumText)
        topBar.moneyNumText->setText(numberFormat(answer.number("gamerMoney").value_or(0)));

    const std::string& hired = answer.text("hireStaffId");
    takeHiredStaff(k, hired);

    if (applicantOrder == -1) {
        applicants.clearSpecial();
    } else if (applicantOrder >= 0 &&
               static_cast<size_t>(applicantOrder) < applicants.keepApplicantIdArray.size()) {
        applicants.keepApplicantIdArray.erase(applicants.keepApplicantIdArray.begin() +
                                              applicantOrder);
        applicants.saveWaiting();
    }
    if (lobbyWindow) lobbyWindow->redraw();

    takeStaffBook(answer);
    checkStaffQuest(0, k, hired, "applicant");
    tutorialDirector.tutorialStep(TutorialSite::HIRE_YES);
}

void Main::takeHiredStaff(int32_t slot, const std::string& staffId) {
    if (!inRange(roster.slots, slot)) return;
    const auto at = static_cast<size_t>(slot);
    const StaffTableRow row = StaffTableRow::of(staffId);
    StaffData& record = roster.slots[at];
    record.staffId = staffId;
    record.staffClass = row.job;
    record.staffPersonal = row.personality;
    if (at < roster.newMarks.size()) roster.newMarks[at] = 5;
}

void Main::takeStaffBook(const ServerAnswer& answer) {
    for (auto [list, field] : {std::pair{&collectBookArray1, "collectBook1"},
                               std::pair{&collectBookArray2, "collectBook2"},
                               std::pair{&collectBookArray3, "collectBook3"},
                               std::pair{&collectBookArray4, "collectBook4"},
                               std::pair{&collectBookArray5, "collectBook5"}})
        *list = ServerAnswer::split(answer.text(field), ',');
}

void Main::usingCubeForSpecialApplicant(int32_t cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    platform::core::Weak<Main> self(this);
    // The renewal runs without the busy sign, so its answer has none to take down.
    Root::netManager->useCubeForSpecialApplicant(
        *Session::userData, cubeNum, [self](const ServerAnswer& answer) {
            Main* main = self.get();
            if (!main) return;
            if (answer.equals("success", NOT_ENOUGH))
                return main->dialogs.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
            if (!answer.equals("success", HIRED)) return;
            if (main->player) main->player->cube = answer.text("gamerCube");
            if (main->topBar.cubeNumText)
                main->topBar.cubeNumText->setText(
                    numberFormat(answer.number("gamerCube").value_or(0)));
            main->applicants.clearSpecial();
            if (main->lobbyWindow) main->lobbyWindow->redraw();
        });
}

}  // namespace game
