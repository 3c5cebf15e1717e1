// The staff card's place in the game: the window it opens over decides its mode, and what it
// sets off (seating, the way back, the quests, the CEO's new form) is the game's. Every action
// ends in the window the card came from.
#include <algorithm>

#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/StaffCard.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/utils/InRange.hpp"
#include "game/view/figures/FigureState.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::Weak;

// Ties the staff card to the windows it can open over: the staff list, the seat picker and a floor
// view. showStaffPopup picks the mode from the current window and opens the card, which
// ensureStaffCard builds on first use. The card reports back through its hooks, and these redraw
// the window it came from. floorNumForPlacement, roomNumForPlacement and the router's current
// window carry the place between those steps, so they must be set before a redraw depends on them.
screens::PlayArea Main::staffPlayArea() {
    const double stageHeight = playLayout.stageHeightNow();
    return {stage(), stageHeight, static_cast<double>(playLayout.topbarHeight),
            playLayout.gamerScreenHeight.value_or(stageHeight), [this](int32_t panelHeight) {
                return playLayout.getPosYtoCenterBelowTopBar(panelHeight);
            }};
}

// Main keeps the card and the card keeps these hooks, so they hold Main weakly; a strong reference
// would form a cycle and neither would be freed. Each hook does nothing, or gives a default, once
// Main is gone.
screens::StaffCard& Main::ensureStaffCard() {
    if (staffCard) return *staffCard;
    Weak<Main> self(this);
    // The window the card came from, drawn again after a promotion or a firing.
    auto backFromCard = [self](int32_t floor) {
        // Gives true only when the staff list was redrawn. Over a floor view it redraws that floor
        // and gives false, which tells promoted not to open the card again.
        Main* main = self.get();
        if (!main) return false;
        if (main->windowRouter.current() == screens::OFFICE_CONTROL_WINDOW) {
            main->removeOfficeControlWindow();
            main->drawOfficeControlView(floor);
            return false;
        }
        main->showStaffList(false);
        return true;
    };
    screens::StaffCard::Wiring wiring;
    wiring.playArea = [self] {
        Main* main = self.get();
        return main ? main->staffPlayArea() : screens::PlayArea{};
    };
    wiring.isWorking = [self](int32_t slot) {
        Main* main = self.get();
        // The slot is checked against the state list first, as a slot without an entry counts as
        // not working.
        if (!main || !inRange(main->figures.beforeStaffStateArray, slot)) return false;
        const int32_t state = main->figures.beforeStaffStateArray[static_cast<size_t>(slot)];
        return state == FigureState::RUN || state == FigureState::SIT;
    };
    wiring.takeOutOfVehicle = [self](int32_t slot) {
        if (Main* main = self.get()) main->takeVovorOutOfVehicle(slot);
    };
    wiring.clearSeat = [self](int32_t slot, int32_t floor) {
        if (Main* main = self.get()) main->staffClearHandler(slot, floor);
    };
    wiring.takeSeat = [self](int32_t slot, int32_t floor, int32_t room) {
        Main* main = self.get();
        if (!main) return;
        main->staffPlacementHandler(slot, floor, room);
        // The placement's answer replaces the floor view that waits under the seat picker.
        main->windowRouter.setCurrent(screens::OFFICE_CONTROL_WINDOW);
    };
    wiring.closed = [self](const screens::StaffCard::Opening& card) {
        Main* main = self.get();
        if (!main) return;
        // A placement card returns to the seat picker: the room is restored, the window drawn, and
        // only then scrolled, since scrollTo needs the new window.
        if (card.param == "placement") {
            main->roomNumForPlacement = card.roomNum;
            main->drawStaffWindow();
            main->windowRouter.setCurrent(screens::SELECT_STAFF_WINDOW);
            if (main->staffWindow) main->staffWindow->scrollTo(main->selectStaffPositionY);
        } else if (main->windowRouter.current() == screens::STAFF_WINDOW) {
            // Keeps the staff filter and the scroll position, whereas backToList clears the filter
            // and starts without scrolling.
            main->showStaffList(true);
        } else {
            main->removeOfficeControlWindow();
            main->drawOfficeControlView(card.floorNum);
        }
    };
    wiring.reopen = [self](int32_t slot) {
        // Uses the floor remembered by showStaffPopup, because the hook is given only the slot.
        if (Main* main = self.get()) main->showStaffPopup(slot, main->floorNumForPlacement);
    };
    wiring.backToList = [self] {
        if (Main* main = self.get()) {
            main->staffFilter = {};
            main->showStaffList(false);
        }
    };
    wiring.promoted = [self, backFromCard](int32_t slot, int32_t floor) {
        // Redrawing the list makes it the current window, so the reopened card comes up in staff
        // list mode again.
        if (backFromCard(floor))
            if (Main* main = self.get()) main->showStaffPopup(slot);
    };
    wiring.fired = [self, backFromCard](int32_t floor) {
        if (Main* main = self.get()) main->removeStaffWindow();
        backFromCard(floor);
    };
    wiring.staffQuest = [self](int32_t type) {
        if (Main* main = self.get()) main->questChecks.checkStaffQuest(type);
    };
    wiring.changeCeo = [self](int32_t grade) {
        if (Main* main = self.get()) main->projects->changeVovor(grade);
    };
    staffCard = platform::core::makeRef<screens::StaffCard>(roster, player, dialogs, sounds, topBar,
                                                            staffBlocker, std::move(wiring));
    return *staffCard;
}

// Does nothing for a slot out of range or while a card is already up. The current window outranks
// _param: over the staff list the mode is the list's even for "placement", and
// floorNumForPlacement is left untouched.
void Main::showStaffPopup(int32_t _staffOrder, int32_t floorNum, int32_t roomNum,
                          const std::string& _param) {
    screens::StaffCard& card = ensureStaffCard();
    if (!inRange(roster.slots, _staffOrder) || card.popup()) return;
    int32_t mode = StaffPopup::MODE_FLOOR;
    if (windowRouter.current() == screens::STAFF_WINDOW) {
        removeStaffWindow();
        mode = StaffPopup::MODE_STAFF_LIST;
    } else if (_param == "placement") {
        floorNumForPlacement = floorNum;
        mode = StaffPopup::MODE_PLACEMENT;
    } else {
        floorNumForPlacement = floorNum;
    }
    card.open({_staffOrder, floorNum, roomNum, _param, mode});
}

// This and the next three calls go through ensureStaffCard, so the card exists even if
// showStaffPopup was never called.
void Main::promoteStaff(int32_t _staffOrder, int32_t _requireMoney) {
    ensureStaffCard().promote(_staffOrder, _requireMoney);
}

void Main::fireStaff(int32_t _staffOrder) {
    ensureStaffCard().fire(_staffOrder);
}

void Main::educateStaff(int32_t _staffOrder) {
    ensureStaffCard().educate(_staffOrder);
}

void Main::vacationStaff(int32_t _staffOrder) {
    ensureStaffCard().vacation(_staffOrder);
}

void Main::takeVovorOutOfVehicle(int32_t slot) {
    // Only slot 0 can be in the vehicle, and without floorParking there is none to leave.
    if (slot != 0 || !homeFigures->floorParking) return;
    // A state of 0 is kept; any other becomes MOVE.
    if (!figures.staffStateArray.empty() && figures.staffStateArray[0] != 0)
        figures.staffStateArray[0] = FigureState::MOVE;
    toggleVovorInVehicle("");
    if (!homeFigures->staffArtArray.empty() && homeFigures->staffArtArray[0])
        homeFigures->staffArtArray[0]->setVisible(true);
}

// Sorts the roster by order, with equal orders keeping their places, then rebuilds the window from
// nothing. Slot numbers held from before the sort may point at someone else if the order had
// changed.
void Main::showStaffList(bool scrolledBack) {
    std::stable_sort(roster.slots.begin(), roster.slots.end(),
                     [](const StaffData& a, const StaffData& b) { return a.order < b.order; });
    // With -1 in both, no seat choice from an earlier placement carries over into the list.
    floorNumForPlacement = roomNumForPlacement = -1;
    removeOfficeControlWindow();
    removeStaffWindow();
    drawStaffWindow();
    windowRouter.setCurrent(screens::STAFF_WINDOW);
    // Scrolling comes last because drawStaffWindow has just replaced the window.
    if (scrolledBack && staffWindow) staffWindow->scrollTo(selectStaffPositionY);
}

}  // namespace game
