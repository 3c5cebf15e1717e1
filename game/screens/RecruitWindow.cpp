/*
 * Runs a recruit as a loop: open() shows the channels, a tapped row posts the request under the
 * blocker, and an answer or a failure ends in backToRecruiting(), which opens the window again. A
 * success first updates the balances and the slot and plays a short show. popup_ and hireShow_
 * tell what is up at the moment; showTimer_ is made along with the request but started only on
 * success. The callbacks hold the object weakly, so a late answer does nothing once it is gone.
 */
#include "game/screens/RecruitWindow.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/RecruitChannels.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/AnsweredBalance.hpp"
#include "game/state/Session.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/display/Button.hpp"
#include "platform/runtime/App.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Ref;
using platform::core::Weak;
using platform::display::Event;

namespace {

constexpr double kHireShowSeconds = 1.2;
enum RecruitAnswer : int32_t {
    NO_FREE_SLOT = 0,
    RECRUITED = 1,
    NOT_ENOUGH_FAME = 2,
    NOT_ENOUGH_CUBES = 3,
    NOT_ENOUGH_TICKETS = 4
};

// Gives the text key for a refusal, or null when there is nothing to tell: code 3 gives the cube
// alert, while 1 or an unknown code gives null and the player returns to the window without an
// alert.
const char* refusalText(int32_t code) {
    switch (code) {
        case NO_FREE_SLOT:
            return "ALERT_FULL_STAFF";
        case NOT_ENOUGH_FAME:
            return "ALERT_NOT_ENOUGH_FAME_RECRUIT";
        case NOT_ENOUGH_CUBES:
            return "ALERT_NOT_ENOUGH_CUBE_RECRUIT";
        case NOT_ENOUGH_TICKETS:
            return "ALERT_NOT_ENOUGH_TICKET_RECRUIT";
        default:
            return nullptr;
    }
}

}  // namespace

RecruitWindow::RecruitWindow(const StaffRoster& roster, Ref<PlayerState> player, Dialogs& dialogs,
                             GameSounds& sounds, TopBar& topBar, StaffBlocker& blocker,
                             Wiring wiring)
    : roster_(roster),
      player_(std::move(player)),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      blocker_(blocker),
      wiring_(std::move(wiring)) {}

void RecruitWindow::open() {
    if (popup_) return;
    // Paired with the showStaffWindow(true) in close().
    wiring_.showStaffWindow(false);
    const PlayArea area = wiring_.playArea();
    RecruitPopup::Layout layout{
        area.stageHeight, area.top, area.bottom,
        static_cast<double>(area.panelTop(static_cast<int32_t>(RecruitPopup::PANEL_HEIGHT)))};
    // A missing player and a ticket field without a value both show as "0".
    const std::string tickets = !player_ ? "0" : player_->ticket.value_or("0");
    auto popup = makeRef<RecruitPopup>(layout, RecruitPopup::Offer{AppSettings::sysLanguage == "ko",
                                                                   wiring_.isCubeSale(), tickets});
    popup_ = popup;
    Weak<RecruitWindow> self(this);
    // One listener on the popup serves its buttons; the name of the pressed one decides in
    // onTap().
    popup->addEventListener(Event::TRIGGERED, [self](Event& e) {
        RecruitWindow* window = self.get();
        auto* pressed = dynamic_cast<platform::display::Button*>(e.target());
        if (window && pressed) window->onTap(pressed->name());
    });
    ModalStack::open(popup, area.stage, ModalStack::Veil::Own);
}

void RecruitWindow::onTap(const std::string& pressed) {
    if (!popup_) return;
    if (pressed == "closeBtn") {
        sounds_.buttonSoundPlay();
        close();
        return;
    }
    const int32_t row = RecruitPopup::rowOf(pressed);
    // A negative row means the name belongs to no channel, and a tap during a scroll does not
    // count as a choice.
    if (row < 0 || popup_->isScrolling()) return;
    // A full roster is caught before anything is posted: with 10 filled of 10 allowed the alert
    // comes and the window stays open.
    if (roster_.filledCount() >= roster_.maxStaffNum) {
        dialogs_.alert(Root::SYS_TXT["ALERT_FULL_STAFF"]);
        return;
    }
    recruit(row);
    // This has to come before close(), which shows the staff window again and then calls raise();
    // raise() moves only a blocker that already has a parent.
    blocker_.lay();
    close();
}

void RecruitWindow::close() {
    if (!popup_) return;
    // The local reference keeps the popup alive while it is taken down, and the cleared popup_
    // makes a second close() return at once and lets open() work again.
    auto popup = popup_;
    popup_ = nullptr;
    popup->removeEventListeners(Event::TRIGGERED);
    ModalStack::close(popup.get());
    popup->removeFromParent(true);
    wiring_.showStaffWindow(true);
    // The staff list stays under the blocker while a recruit is out.
    blocker_.raise();
}

void RecruitWindow::recruit(int32_t listOrder) {
    const auto channel = RecruitChannels::of(listOrder, AppSettings::sysLanguage == "ko");
    if (!channel || !Root::netManager || !Session::userData) return;
    // Made now but not started, so that the show's time does not run while the answer is awaited.
    if (Root::app)
        showTimer_ =
            std::make_unique<platform::runtime::Timer>(Root::app->timers(), kHireShowSeconds, 1);
    Weak<RecruitWindow> self(this);
    Root::netManager->recruitStaff(
        *Session::userData, listOrder, channel->requiredType, channel->requiredNum,
        [self](const ServerAnswer& answer) {
            if (RecruitWindow* window = self.get()) window->onRecruited(answer);
        },
        [self](const NetFailure&) {
            if (RecruitWindow* window = self.get()) window->backToRecruiting(nullptr);
        });
}

void RecruitWindow::onRecruited(const ServerAnswer& answer) {
    const int32_t slot = answer.toInt("hireStaffOrder");
    // Code 1 alone is not enough: the slot must be present and inside the roster, or it could not
    // be filled. An answer of 1 with a slot out of range goes back without an alert.
    if (!answer.equals("success", RECRUITED) || !answer.has("hireStaffOrder") ||
        !inRange(roster_.slots, slot)) {
        const char* refusal =
            answer.has("success") ? refusalText(answer.toInt("success")) : nullptr;
        backToRecruiting(refusal);
        return;
    }
    takeBalance(answer, "gamerCube", player_.get(), &PlayerState::cube, topBar_.cubeNumText);
    takeBalance(answer, "gamerFame", player_.get(), &PlayerState::fame, topBar_.fameNumText);
    takeBalance(answer, "gamerTicket", player_.get(), &PlayerState::ticket, nullptr);
    const std::string& hired = answer.text("hireStaffId");
    wiring_.hired(answer, slot, hired);
    sounds_.upSoundPlay();

    const PlayArea area = wiring_.playArea();
    auto show = makeRef<HireShow>(hired, area.stageHeight);
    hireShow_ = show;
    ModalStack::open(show, area.stage, ModalStack::Veil::Own);
    Weak<RecruitWindow> self(this);
    if (showTimer_) {
        showTimer_->onTimer([self] {
            if (RecruitWindow* window = self.get()) window->endHireShow();
        });
        showTimer_->start();
    }
    // The quest is counted while the show is up, before the return to the list below or from the
    // timer.
    wiring_.staffQuest(slot, hired);
    // Without a timer nothing else would end the show, so it ends here at once.
    if (!showTimer_) endHireShow();
}

void RecruitWindow::endHireShow() {
    if (showTimer_) showTimer_->stop();
    Root::showBusyIndicator(true);
    if (hireShow_) {
        auto show = hireShow_;
        hireShow_ = nullptr;
        ModalStack::close(show.get());
        show->removeFromParent(true);
    }
    backToRecruiting(nullptr);
    Root::showBusyIndicator(false);
}

void RecruitWindow::backToRecruiting(const char* refusal) {
    blocker_.takeDown();
    wiring_.backToList();
    // open() returns early while popup_ is set, so it relies on close() having run before the
    // request's answer. The refusal comes after it, once the new window is up.
    open();
    if (refusal) dialogs_.alert(Root::SYS_TXT[refusal]);
}

}  // namespace game::screens
