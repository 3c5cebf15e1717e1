/*
 * Stands between the lobby window and the server: it puts the window up, checks a hire before
 * sending it, and applies the answers to the player's record, the roster, the waiting list and the
 * top bar. A hire runs from questionForHireApplicant through the window's question to
 * hireApplicant, and the list changes only in onApplicantHired, once the server has agreed. A
 * renewal takes the same path through usingCubeForSpecialApplicant and onSpecialApplicantRenewed.
 * The window's callbacks and the server's hold the desk weakly, so a late one finds no desk and
 * does nothing to it.
 */
#include "game/screens/LobbyDesk.hpp"

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/tutorial/TutorialSite.hpp"

namespace game::screens {

using platform::core::Weak;

namespace {

// The values of the answer's "success" field. The renewal answer is read with the same names:
// there HIRED means renewed and NOT_ENOUGH means too few cubes.
enum HireAnswer : int32_t { STAFF_LIST_FULL = 0, HIRED = 1, NOT_ENOUGH = 2 };

}  // namespace

LobbyDesk::LobbyDesk(platform::display::Sprite& host, Applicants& applicants, Tower& tower,
                     StaffRoster& roster, const platform::core::Ref<PlayerState>& player,
                     Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
                     TutorialDirector& tutorialDirector, Wiring wiring)
    : host_(host),
      applicants_(applicants),
      tower_(tower),
      roster_(roster),
      player_(player),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      tutorialDirector_(tutorialDirector),
      wiring_(std::move(wiring)) {}

void LobbyDesk::removeLobbyApplicantWindow() {
    if (!wiring_.isShown() || !lobbyWindow) return;
    lobbyWindow->removeFromParent(true);
    lobbyWindow = nullptr;
}

void LobbyDesk::drawLobbyApplicantsList() {
    const Layout layout = wiring_.layout();
    // The desk owns the window and the window keeps these callbacks, so a strong reference to the
    // desk would close a cycle.
    Weak<LobbyDesk> self(this);
    lobbyWindow = platform::core::makeRef<LobbyWindow>(
        applicants_, tower_, dialogs_, sounds_, layout.top, layout.height,
        LobbyWindow::Wiring{[self](TutorialSite site) {
                                if (LobbyDesk* desk = self.get())
                                    desk->tutorialDirector_.tutorialStep(site);
                            },
                            [self] {
                                if (LobbyDesk* desk = self.get()) desk->wiring_.askUpgrade();
                            },
                            [self] {
                                LobbyDesk* desk = self.get();
                                return desk ? desk->wiring_.upgradeRemaining() : int64_t{0};
                            }});
    host_.addChild(lobbyWindow);
    // A fresh window starts with neither the upgrade button nor the upgrade panel visible, so the
    // present state is asked for as soon as the window is in place.
    wiring_.showUpgradeArea();
}

void LobbyDesk::questionForHireApplicant(const std::string& staffId, int32_t applicantOrder) {
    if (lobbyWindow) lobbyWindow->askHire(staffId, applicantOrder);
}

// Sends the hire only if the same id still stands at the same place and the roster has room. With
// two waiting, order 1 is the second; if the list has shrunk to one, order 1 is out of range and
// the hire is refused.
void LobbyDesk::hireApplicant(int32_t cost, const std::string& staffId, int32_t applicantOrder) {
    // The applicant asked about may have left while the question was up (the special one's hour
    // ran out): the one who waits there now is not hired in his place.
    const bool stillWaits =
        applicantOrder == -1
            ? applicants_.keepSpecialApplicantId == staffId
            : inRange(applicants_.keepApplicantIdArray, applicantOrder) &&
                  applicants_.keepApplicantIdArray[static_cast<size_t>(applicantOrder)] == staffId;
    if (!stillWaits) return dialogs_.alertRefused();
    // This spares a request that cannot succeed. The server may still answer that the list is
    // full, and onApplicantHired handles that as well.
    if (roster_.filledCount() >= roster_.maxStaffNum) {
        dialogs_.alert(Root::SYS_TXT["ALERT_FULL_STAFF"]);
        return;
    }
    if (!Root::netManager || !Session::userData) return;
    Weak<LobbyDesk> self(this);
    Root::netManager->hireApplicant(*Session::userData, cost, staffId,
                                    [self, applicantOrder](const ServerAnswer& answer) {
                                        // Taken down before the desk is looked up, so the sign
                                        // goes even if the desk no longer exists.
                                        Root::showBusyIndicator(false);
                                        if (LobbyDesk* desk = self.get())
                                            desk->onApplicantHired(answer, applicantOrder);
                                    });
    Root::showBusyIndicator(true);
}

void LobbyDesk::onApplicantHired(const ServerAnswer& answer, int32_t applicantOrder) {
    if (answer.equals("success", STAFF_LIST_FULL))
        return dialogs_.alert(Root::SYS_TXT["ALERT_FULL_STAFF"]);
    if (answer.equals("success", NOT_ENOUGH))
        return dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
    // k is used only after the checks below have shown a success that carries a slot inside the
    // roster.
    const int32_t k = answer.toInt("hireApplicantOrder");
    // A slot outside the list would be a broken answer: nothing of it is taken.
    if (!answer.equals("success", HIRED) || !answer.has("hireApplicantOrder") ||
        !inRange(roster_.slots, k))
        return;

    // The record keeps the server's text as it came, while the top bar shows it formatted, or 0
    // when it does not read as a number. The cost is not subtracted here.
    if (player_) player_->money = answer.text("gamerMoney");
    if (topBar_.moneyNumText)
        topBar_.moneyNumText->setText(
            NumberFormat::style1(answer.number("gamerMoney").value_or(0)));

    const std::string& hired = answer.text("hireStaffId");
    roster_.takeHiredStaff(k, hired);

    // The applicant leaves the waiting list only now, so a refused hire leaves him where he was.
    // The order dates from the question, hence the second range check before the erase.
    if (applicantOrder == -1) {
        applicants_.clearSpecial();
    } else if (inRange(applicants_.keepApplicantIdArray, applicantOrder)) {
        applicants_.keepApplicantIdArray.erase(applicants_.keepApplicantIdArray.begin() +
                                               applicantOrder);
        applicants_.saveWaiting();
    }
    // The cards are built from the waiting list, so they must be rebuilt after it changes.
    if (lobbyWindow) lobbyWindow->redraw();

    wiring_.takeStaffBook(answer);
    wiring_.staffQuest(k, hired);
    tutorialDirector_.tutorialStep(TutorialSite::HIRE_YES);
}

void LobbyDesk::usingCubeForSpecialApplicant(int32_t cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    Weak<LobbyDesk> self(this);
    // The renewal runs without the busy sign, so its answer has none to take down.
    Root::netManager->useCubeForSpecialApplicant(*Session::userData, cubeNum,
                                                 [self](const ServerAnswer& answer) {
                                                     if (LobbyDesk* desk = self.get())
                                                         desk->onSpecialApplicantRenewed(answer);
                                                 });
}

// Too few cubes brings an alert and any other failure passes silently; both leave the special
// applicant and the balance as they were. On success the new cube balance is taken first, then the
// special applicant is cleared and the window rebuilt.
void LobbyDesk::onSpecialApplicantRenewed(const ServerAnswer& answer) {
    if (answer.equals("success", NOT_ENOUGH))
        return dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
    if (!answer.equals("success", HIRED)) return;
    if (player_) player_->cube = answer.text("gamerCube");
    if (topBar_.cubeNumText)
        topBar_.cubeNumText->setText(NumberFormat::style1(answer.number("gamerCube").value_or(0)));
    applicants_.clearSpecial();
    if (lobbyWindow) lobbyWindow->redraw();
}

}  // namespace game::screens
