// Recruiting through the paid channels: the recruit window over the staff list, the request
// under the staff blocker (it shows no busy sign), the short show of the new member, and the
// staff list drawn again under a fresh recruit window, so that the player can go on.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/RecruitChannels.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/staff/HireShow.hpp"
#include "game/view/staff/RecruitPopup.hpp"
#include "platform/display/Button.hpp"
#include "platform/runtime/App.hpp"

namespace game {

using platform::core::makeRef;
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

void Main::showRecruitWindow() {
    if (recruitPopup) return;
    if (staffWindow) staffWindow->setVisible(false);
    const double stageHeight = stageHeightNow();
    RecruitPopup::Layout layout{
        stageHeight, static_cast<double>(topbarHeight), gamerScreenHeight.value_or(stageHeight),
        static_cast<double>(
            getPosYtoCenterBelowTopBar(static_cast<int32_t>(RecruitPopup::PANEL_HEIGHT)))};
    const std::string tickets = !player ? "0" : player->ticket.value_or("0");
    auto popup = makeRef<RecruitPopup>(
        layout, RecruitPopup::Offer{AppSettings::sysLanguage == "ko", cubeSaleEvent == 1, tickets});
    recruitPopup = popup;
    platform::core::Weak<Main> self(this);
    popup->addEventListener(Event::TRIGGERED, [self](Event& e) {
        Main* main = self.get();
        auto* pressed = dynamic_cast<platform::display::Button*>(e.target());
        if (main && pressed) main->onRecruitWindowTap(pressed->name());
    });
    ModalStack::open(popup, stage(), ModalStack::Veil::Own);
}

void Main::onRecruitWindowTap(const std::string& pressed) {
    if (!recruitPopup) return;
    if (pressed == "closeBtn") {
        buttonSoundPlay();
        closeRecruitWindow();
        return;
    }
    const int32_t row = RecruitPopup::rowOf(pressed);
    if (row < 0 || recruitPopup->isScrolling()) return;
    if (currentNumOfStaff() >= roster.maxStaffNum) {
        alert(Root::SYS_TXT["ALERT_FULL_STAFF"]);
        return;
    }
    recruitStaff(row);
    layStaffBlocker();
    closeRecruitWindow();
}

void Main::closeRecruitWindow() {
    if (!recruitPopup) return;
    auto popup = recruitPopup;
    recruitPopup = nullptr;
    popup->removeEventListeners(Event::TRIGGERED);
    ModalStack::close(popup.get());
    popup->removeFromParent(true);
    if (staffWindow) staffWindow->setVisible(true);
    // The staff list stays under the blocker while a recruit is out.
    if (staffBlockQuad && staffBlockQuad->parent()) addChild(staffBlockQuad);
}

void Main::recruitStaff(int32_t listOrder) {
    const auto channel = RecruitChannels::of(listOrder, AppSettings::sysLanguage == "ko");
    if (!channel || !Root::netManager || !Session::userData) return;
    if (Root::app)
        recruitShowTimer =
            std::make_unique<platform::runtime::Timer>(Root::app->timers(), kHireShowSeconds, 1);
    platform::core::Weak<Main> self(this);
    Root::netManager->recruitStaff(
        *Session::userData, listOrder, channel->requiredType, channel->requiredNum,
        [self](const ServerAnswer& answer) {
            if (Main* main = self.get()) main->onStaffRecruited(answer);
        },
        [self](const NetFailure&) {
            if (Main* main = self.get()) main->backToRecruiting(nullptr);
        });
}

void Main::onStaffRecruited(const ServerAnswer& answer) {
    const int32_t slot = answer.toInt("hireStaffOrder");
    if (!answer.equals("success", RECRUITED) || !answer.has("hireStaffOrder") ||
        !inRange(roster.slots, slot)) {
        const char* refusal =
            answer.has("success") ? refusalText(answer.toInt("success")) : nullptr;
        backToRecruiting(refusal);
        return;
    }
    applyBalance(answer, "gamerCube", topBar.cubeNumText, &PlayerState::cube);
    applyBalance(answer, "gamerFame", topBar.fameNumText, &PlayerState::fame);
    applyBalance(answer, "gamerTicket", nullptr, &PlayerState::ticket);
    const std::string& hired = answer.text("hireStaffId");
    takeHiredStaff(slot, hired);
    takeStaffBook(answer);
    upSoundPlay();

    auto show = makeRef<HireShow>(hired, stageHeightNow());
    hireShow = show;
    ModalStack::open(show, stage(), ModalStack::Veil::Own);
    platform::core::Weak<Main> self(this);
    if (recruitShowTimer) {
        recruitShowTimer->onTimer([self] {
            if (Main* main = self.get()) main->endHireShow();
        });
        recruitShowTimer->start();
    }
    checkStaffQuest(0, slot, hired, "recruit");
    if (!recruitShowTimer) endHireShow();
}

void Main::endHireShow() {
    if (recruitShowTimer) recruitShowTimer->stop();
    Root::showBusyIndicator(true);
    if (hireShow) {
        auto show = hireShow;
        hireShow = nullptr;
        ModalStack::close(show.get());
        show->removeFromParent(true);
    }
    backToRecruiting(nullptr);
    Root::showBusyIndicator(false);
}

void Main::backToRecruiting(const char* refusal) {
    takeStaffBlockerDown();
    staffFilter = {};
    showStaffList(false);
    showRecruitWindow();
    if (refusal) alert(Root::SYS_TXT[refusal]);
}

}  // namespace game
