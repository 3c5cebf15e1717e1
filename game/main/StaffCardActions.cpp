// The staff card's owner: opens the card in the mode of the window it came from, acts on the
// button it reports, and sends the promotion and the firing that its questions confirm. Every
// action ends in the window the card came from.
#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/promotion/PromotionPopup.hpp"
#include "game/view/staff/StaffPopup.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Event;
using platform::display::Quad;
using platform::display::Sprite;

namespace {

enum CardAnswer : int32_t { DONE = 1, NOT_ENOUGH_MONEY = 2 };

}  // namespace

int32_t Main::staffAvailableRank(int32_t _starNum, int32_t _staffLevel) {
    return StaffRules::availableRank(_starNum, _staffLevel);
}

double Main::stageHeightNow() const {
    return stage() ? stage()->stageHeight() : AppSettings::height;
}

void Main::showStaffPopup(int32_t _staffOrder, int32_t floorNum, int32_t roomNum,
                          const std::string& _param) {
    if (!inRange(roster.slots, _staffOrder) || staffPopupContainer) return;
    int32_t mode = StaffPopup::MODE_FLOOR;
    if (windowRouter.current() == STAFF_WINDOW) {
        removeStaffWindow();
        mode = StaffPopup::MODE_STAFF_LIST;
    } else if (_param == "placement") {
        floorNumForPlacement = floorNum;
        mode = StaffPopup::MODE_PLACEMENT;
    } else {
        floorNumForPlacement = floorNum;
    }

    // The backdrop makes the card modal: a light veil over everything, black between the bars.
    auto modal = makeRef<Sprite>();
    modal->setName("staffPopupModal");
    const double screenBottom = gamerScreenHeight.value_or(stageHeightNow());
    auto veil = makeRef<Quad>(kStageWidth, stageHeightNow(), 0x000000);
    veil->setAlpha(0.3);
    modal->addChild(veil);
    auto block = makeRef<Quad>(kStageWidth, screenBottom - topbarHeight, 0x000000);
    block->setY(topbarHeight);
    modal->addChild(block);

    StaffData& record = roster.slots[static_cast<size_t>(_staffOrder)];
    const int32_t level = StaffRules::levelOf(textToInt(record.staffExp));
    const StaffTableRow row = StaffTableRow::of(record.staffId);
    const bool working =
        inRange(figures.beforeStaffStateArray, _staffOrder) &&
        (figures.beforeStaffStateArray[static_cast<size_t>(_staffOrder)] == FigureState::RUN ||
         figures.beforeStaffStateArray[static_cast<size_t>(_staffOrder)] == FigureState::SIT);
    auto card = makeRef<StaffPopup>(mode, record, staffAvailableRank(row.rare, level), working);
    card->setY(getPosYtoCenterBelowTopBar(static_cast<int32_t>(StaffPopup::PANEL_HEIGHT)));
    modal->addChild(card);
    staffPopupContainer = card;
    staffPopupModal = modal;

    const std::string name = row.name.value_or("");
    platform::core::Weak<Main> self(this);
    card->addEventListener(
        Event::CHANGE, [self, _staffOrder, floorNum, roomNum, _param, name](Event& e) {
            Main* main = self.get();
            const auto* pressed = std::any_cast<std::string>(&e.data());
            if (main && pressed)
                main->onStaffPopupChange(*pressed, {_staffOrder, floorNum, roomNum, _param, name});
        });
    ModalStack::open(modal, stage(), ModalStack::Veil::Own);
}

void Main::closeStaffPopup() {
    if (!staffPopupModal) return;
    Ref<Sprite> modal = staffPopupModal;
    staffPopupModal = nullptr;
    staffPopupContainer = nullptr;
    ModalStack::close(modal.get());
    modal->removeFromParent(true);
}

void Main::takeVovorOutOfVehicle(int32_t slot) {
    if (slot != 0 || !homeFigures->floorParking) return;
    if (!figures.staffStateArray.empty() && figures.staffStateArray[0] != 0)
        figures.staffStateArray[0] = FigureState::MOVE;
    toggleVovorInVehicle("");
    if (!homeFigures->staffArtArray.empty() && homeFigures->staffArtArray[0])
        homeFigures->staffArtArray[0]->setVisible(true);
}

void Main::layStaffBlocker() {
    if (!staffBlockQuad) {
        staffBlockQuad = makeRef<Quad>(kStageWidth, stageHeightNow() - topbarHeight, 0x000000);
        staffBlockQuad->setName("staffBlockQuad");
    }
    staffBlockQuad->setY(topbarHeight);
    addChild(staffBlockQuad);
}

void Main::onStaffPopupChange(const std::string& pressed, const OpenCard& card) {
    const int32_t slot = card.slot;
    if (pressed == "clearBtn") {
        buttonSoundPlay();
        takeVovorOutOfVehicle(slot);
        staffClearHandler(slot, card.floorNum);
        closeStaffPopup();
    } else if (pressed == "placementBtn") {
        takeVovorOutOfVehicle(slot);
        buttonSoundPlay();
        closeStaffPopup();
        staffPlacementHandler(slot, card.floorNum, card.roomNum);
        // The placement's answer replaces the floor view that waits under the seat picker.
        windowRouter.setCurrent(OFFICE_CONTROL_WINDOW);
    } else if (pressed == "closeBtnOnAlert") {
        buttonSoundPlay();
        closeStaffPopup();
        if (card.param == "placement") {
            roomNumForPlacement = card.roomNum;
            drawStaffWindow();
            windowRouter.setCurrent(SELECT_STAFF_WINDOW);
            if (staffWindow) staffWindow->scrollTo(selectStaffPositionY);
        } else if (windowRouter.current() == STAFF_WINDOW) {
            showStaffList(true);
        } else {
            removeOfficeControlWindow();
            drawOfficeControlView(card.floorNum);
        }
    } else if (pressed == "educationBtn" || pressed == "vacationBtn") {
        if (staffPopupContainer) staffPopupContainer->setVisible(false);
        buttonSoundPlay();
        if (pressed == "educationBtn")
            educateStaff(slot);
        else
            vacationStaff(slot);
    } else if (pressed == "promotionBtn") {
        buttonSoundPlay();
        layStaffBlocker();
        const int32_t price = StaffRules::PROMOTION_PRICE;
        alertQuestion(Root::SYS_TXT["MONEY"] + " " + std::to_string(price) +
                          Root::SYS_TXT["ALERT_Q_PROMOTE_0"] + card.name +
                          Root::SYS_TXT["ALERT_Q_PROMOTE_1"],
                      110, slot, "", price);
        closeStaffPopup();
    } else if (pressed == "fireBtn") {
        buttonSoundPlay();
        layStaffBlocker();
        alertQuestion(card.name + Root::SYS_TXT["ALERT_Q_FIRE"], 100, slot);
        closeStaffPopup();
    }
}

void Main::showStaffList(bool scrolledBack) {
    std::stable_sort(roster.slots.begin(), roster.slots.end(),
                     [](const StaffData& a, const StaffData& b) { return a.order < b.order; });
    floorNumForPlacement = roomNumForPlacement = -1;
    removeOfficeControlWindow();
    removeStaffWindow();
    drawStaffWindow();
    windowRouter.setCurrent(STAFF_WINDOW);
    if (scrolledBack && staffWindow) staffWindow->scrollTo(selectStaffPositionY);
}

void Main::promoteStaff(int32_t _staffOrder, int32_t _requireMoney) {
    if (!Root::netManager || !Session::userData) return;
    platform::core::Weak<Main> self(this);
    Root::showBusyIndicator(true);
    // A request that never gets an answer takes the staff blocker down too and brings the card
    // back, so the screen is not left dark.
    Root::netManager->promoteStaff(
        *Session::userData, _staffOrder, _requireMoney,
        [self, _staffOrder](const ServerAnswer& answer) {
            if (Main* main = self.get()) main->onStaffPromoted(answer, _staffOrder);
        },
        [self, _staffOrder](const NetFailure&) {
            Root::showBusyIndicator(false);
            if (Main* main = self.get()) {
                main->takeStaffBlockerDown();
                main->showStaffPopup(_staffOrder, main->floorNumForPlacement);
            }
        });
}

void Main::onStaffPromoted(const ServerAnswer& answer, int32_t slot) {
    Root::showBusyIndicator(false);
    takeStaffBlockerDown();
    if (answer.equals("success", NOT_ENOUGH_MONEY)) {
        staffFilter = {};
        showStaffList(false);
        showStaffPopup(slot);
        alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
        return;
    }
    // Any other refusal, or a slot outside the list, leaves the card as it was.
    if (!answer.equals("success", DONE) || !inRange(roster.slots, slot)) {
        showStaffPopup(slot, floorNumForPlacement);
        return;
    }
    checkStaffQuest(3);
    applyBalance(answer, "gamerMoney", topBar.moneyNumText, &PlayerState::money);
    applyBalance(answer, "gamerFame", topBar.fameNumText, &PlayerState::fame);
    StaffData& record = roster.slots[static_cast<size_t>(slot)];
    record.staffRank = answer.text("promoteStaffRank");
    const int32_t floor = textToInt(record.staffFloor);

    const StaffTableRow row = StaffTableRow::of(record.staffId);
    const std::string name = row.name == Root::SYS_TXT["VOVOR"] && player
                                 ? player->ceoName.value_or("")
                                 : row.name.value_or("");
    const int32_t rank = std::clamp(textToInt(record.staffRank), 0, StaffRules::CEO_RANK);
    const std::string title = name + ".." + Root::SYS_TXT["STAFF_RANK_" + std::to_string(rank)] +
                              Root::SYS_TXT["PROMOTION"] + "!";
    PromotionPopup::Layout layout{stageHeightNow(), static_cast<double>(topbarHeight),
                                  gamerScreenHeight.value_or(stageHeightNow())};
    platform::core::Weak<Main> self(this);
    auto popup =
        makeRef<PromotionPopup>(record.staffId.value_or(""), title, layout, [self, slot, floor]() {
            if (Main* main = self.get()) main->onPromotionPopupClosed(slot, floor);
        });
    ModalStack::open(popup, stage(), ModalStack::Veil::Own);
    clapSoundPlay();
}

void Main::onPromotionPopupClosed(int32_t slot, int32_t floor) {
    if (windowRouter.current() == OFFICE_CONTROL_WINDOW) {
        removeOfficeControlWindow();
        drawOfficeControlView(floor);
        return;
    }
    showStaffList(false);
    showStaffPopup(slot);
}

void Main::fireStaff(int32_t _staffOrder) {
    if (!Root::netManager || !Session::userData) return;
    platform::core::Weak<Main> self(this);
    Root::showBusyIndicator(true);
    // Without an answer the card comes back, so that the player is not left without a window.
    Root::netManager->fireStaff(
        *Session::userData, _staffOrder,
        [self, _staffOrder](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            if (Main* main = self.get()) main->onStaffFired(answer, _staffOrder);
        },
        [self, _staffOrder](const NetFailure&) {
            Root::showBusyIndicator(false);
            if (Main* main = self.get())
                main->showStaffPopup(_staffOrder, main->floorNumForPlacement);
        });
}

void Main::onStaffFired(const ServerAnswer& answer, int32_t slot) {
    // A refusal brings the card back and says so.
    if (!answer.equals("success", DONE) || !inRange(roster.slots, slot)) {
        showStaffPopup(slot, floorNumForPlacement);
        alertRefused();
        return;
    }
    checkStaffQuest(4);
    applyBalance(answer, "gamerFame", topBar.fameNumText, &PlayerState::fame);
    const auto at = static_cast<size_t>(slot);
    const int32_t floor = textToInt(roster.slots[at].staffFloor);
    roster.clearSlot(at);

    removeStaffWindow();
    if (windowRouter.current() == OFFICE_CONTROL_WINDOW) {
        removeOfficeControlWindow();
        drawOfficeControlView(floor);
    } else {
        showStaffList(false);
    }
}

void Main::applyBalance(const ServerAnswer& answer, const char* field, const TextRef& shown,
                        ServerText PlayerState::*balance) {
    if (!answer.has(field)) return;
    if (player) (*player).*balance = answer.text(field);
    if (shown) shown->setText(numberFormat(answer.number(field).value_or(0)));
}

}  // namespace game
