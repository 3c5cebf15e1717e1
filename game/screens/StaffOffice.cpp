/*
 * Switches between the staff list, the seat picker, the staff card and the recruit window, and
 * sends the seating and clearing of desks to the server. The windows call back into the office
 * through weakly held closures, and the office picks the next window from the router's current id
 * and the stored floor and desk. Taking a staff window down leaves that id as it was, which is how
 * a closing card finds the window it came from. Roster seats are written in the answer handlers,
 * from the slot the server names, before the floor view is drawn again. The card, recruit window
 * and purchases are built at first use and dropped by endSession.
 */
#include "game/screens/StaffOffice.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/PersonalityIndex.hpp"
#include "game/view/figures/FigureMotion.hpp"
#include "game/view/figures/FigureState.hpp"
#include "game/view/tutorial/TutorialSite.hpp"

namespace game::screens {

using platform::core::Weak;

namespace {

// Resting the whole staff counts as the same quest type as a single vacation; the "allVacation"
// parameter tells the two apart.
constexpr int32_t kVacationQuest = 2;

}  // namespace

// The collaborators are kept by reference and must outlive the office. `player` is a reference to
// the owner's handle too, so a handle replaced later is seen here, while a StaffCard copies the
// handle when it is made. The blocker is declared before `wiring_`, so its closures copy
// `playArea` before the wiring is moved from.
StaffOffice::StaffOffice(platform::display::Sprite& host, StaffRoster& roster, Tower& tower,
                         HomeFiguresState& figures, HomeFigures& homeFigures,
                         const platform::core::Ref<PlayerState>& player, Dialogs& dialogs,
                         GameSounds& sounds, TopBar& topBar, TutorialDirector& tutorialDirector,
                         WindowRouter& windowRouter, Windows windows, Wiring wiring)
    // The blocker reads the play area through its own copy of the reading, so that it never
    // reaches back into the office that made it.
    : staffBlocker(
          host, [area = wiring.playArea] { return area().stageHeight; },
          [area = wiring.playArea] { return area().top; }),
      host_(host),
      roster_(roster),
      tower_(tower),
      figures_(figures),
      homeFigures_(homeFigures),
      player_(player),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      tutorialDirector_(tutorialDirector),
      windowRouter_(windowRouter),
      windows_(windows),
      wiring_(std::move(wiring)) {}

// Replaces whatever staff window is up, whichever kind it is, without touching the router. The
// floor and desk are copied into `place`, so a pick acts on the desk this window was drawn for
// even if the stored numbers change meanwhile.
void StaffOffice::drawStaffWindow() {
    if (staffWindow) staffWindow->removeFromParent(true);
    const StaffWindow::Place place{floorNumForPlacement, roomNumForPlacement};
    // The office owns the window and the window owns these closures, so a strong reference here
    // would keep both alive in a cycle.
    Weak<StaffOffice> self(this);
    StaffWindow::Wiring wiring{
        [self, place](int32_t slot, double scrolled) {
            StaffOffice* office = self.get();
            if (!office) return;
            // Stored before the window goes, since closing the card later scrolls the new grid
            // back to this position.
            office->selectStaffPositionY = scrolled;
            if (place.isPicker()) {
                office->removeSelectStaffWindow();
                office->showStaffPopup(slot, place.floorNum, place.roomNum, "placement");
                office->tutorialDirector_.tutorialStep(TutorialSite::SEAT_PICK_BOX);
            } else {
                office->removeStaffWindow();
                office->showStaffPopup(slot, -1, -1, "none");
            }
        },
        [self] {
            StaffOffice* office = self.get();
            if (!office) return;
            office->removeSelectStaffWindow();
            office->wiring_.uncoverFloorView();
        },
        [self] {
            if (StaffOffice* office = self.get()) office->showRecruitWindow();
        },
        [](const ServerText& word) { return personalityIndex(word); }};
    staffWindow = platform::core::makeRef<StaffWindow>(roster_, tower_, staffFilter, place,
                                                       wiring_.listLayout(), wiring_.isCubeSale(),
                                                       dialogs_, sounds_, std::move(wiring));
    host_.addChild(staffWindow);
}

// The router check keeps this from taking down a seat picker, which lives in the same
// `staffWindow` member. The current id stays on the staff list, so a card opened next can still
// tell where it came from.
void StaffOffice::removeStaffWindow() {
    if (windowRouter_.current() != windows_.staffList || !staffWindow) return;
    staffWindow->removeFromParent(true);
    staffWindow = nullptr;
}

void StaffOffice::removeSelectStaffWindow() {
    if (windowRouter_.current() != windows_.seatPicker || !staffWindow) return;
    staffWindow->removeFromParent(true);
    staffWindow = nullptr;
}

// A floor other than -1 keeps the stored desk, so the picker must already have had its desk set.
// The router's current id is not changed either.
void StaffOffice::refreshStaffListOnSort(int32_t floorNum) {
    floorNumForPlacement = floorNum;
    if (floorNum == -1) roomNumForPlacement = -1;
    drawStaffWindow();
}

void StaffOffice::showStaffList(bool scrolledBack) {
    // Slot numbers are used as indexes into `slots`, here and for the server's `staffOrder`, so
    // the records go back into slot order before the list is drawn. Records with equal orders keep
    // their relative places.
    std::stable_sort(roster_.slots.begin(), roster_.slots.end(),
                     [](const StaffData& a, const StaffData& b) { return a.order < b.order; });
    floorNumForPlacement = roomNumForPlacement = -1;
    // Both removals depend on the router's current window, so they have to run before the id is
    // set to the staff list below.
    wiring_.takeDownFloorView();
    removeStaffWindow();
    drawStaffWindow();
    windowRouter_.setCurrent(windows_.staffList);
    // Scrolling comes last because it needs the window just drawn; without `scrolledBack` the
    // stored position is left unused but kept.
    if (scrolledBack && staffWindow) staffWindow->scrollTo(selectStaffPositionY);
}

// Sends the seat request and redraws a floor on either outcome. With floor 3 requested, an
// accepted answer naming floor 5 stores and shows floor 5, while a refusal or a network failure
// shows floor 3 with the roster unchanged.
void StaffOffice::staffPlacementHandler(int32_t inventoryStaffOrder, int32_t selectFloorNum,
                                        int32_t selectRoomNum) {
    if (!Root::netManager || !Session::userData) return;
    // Up before the request leaves, so that a request that cannot leave takes it down again.
    Root::showBusyIndicator(true);
    Weak<StaffOffice> self(this);
    Root::netManager->staffPlacementHandler(
        *Session::userData, inventoryStaffOrder, selectFloorNum, selectRoomNum,
        [self, selectFloorNum](const ServerAnswer& answer) {
            // Lowered before the office is looked up, so the indicator goes away even if the
            // office ended while the request was under way.
            Root::showBusyIndicator(false);
            StaffOffice* office = self.get();
            if (!office) return;
            StaffRoster& roster = office->roster_;
            const int32_t slot = answer.toInt("staffOrder");
            // The answer's slot is checked before it is used as an index; a success with an
            // unknown slot is handled like a refusal.
            const bool known = inRange(roster.slots, slot);
            int32_t floorShown = selectFloorNum;
            if (answer.equals("success", 1) && known) {
                const auto at = static_cast<size_t>(slot);
                const ServerText floor = answer.text("staffFloor");
                const ServerText room = answer.text("staffRoom");
                roster.slots[at].staffFloor = floor;
                roster.slots[at].staffRoom = room;
                // The figure arrays are sized separately from the roster, hence a bounds check of
                // their own.
                if (at < office->figures_.staffStateArray.size())
                    office->figures_.staffStateArray[at] = FigureState::STOP;
                floorShown = textToInt(floor);
            }
            // A refused seat leaves the seats as they were; the floor view that the seat
            // picker hid comes back so that the player is not left without a window.
            office->wiring_.takeDownFloorView();
            office->wiring_.drawFloorView(floorShown);
            if (answer.equals("success", 1) && known)
                office->tutorialDirector_.tutorialStep(TutorialSite::PLACEMENT_BUTTON);
        },
        [self, selectFloorNum](const NetFailure&) {
            Root::showBusyIndicator(false);
            if (StaffOffice* office = self.get()) {
                office->wiring_.takeDownFloorView();
                office->wiring_.drawFloorView(selectFloorNum);
            }
        });
}

// Without a net manager or user data nothing is sent and the indicator stays down. The floor view
// is redrawn only after an accepted answer with a valid slot; a refusal leaves both the seat and
// the view as they are.
void StaffOffice::staffClearHandler(int32_t inventoryStaffOrder, int32_t floorNum) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<StaffOffice> self(this);
    Root::netManager->staffClear(*Session::userData, inventoryStaffOrder,
                                 [self, floorNum](const ServerAnswer& answer) {
                                     Root::showBusyIndicator(false);
                                     StaffOffice* office = self.get();
                                     if (!office || !answer.equals("success", 1)) return;
                                     const int32_t slot = answer.toInt("staffOrder");
                                     if (!inRange(office->roster_.slots, slot)) return;
                                     const auto at = static_cast<size_t>(slot);
                                     office->roster_.slots[at].staffFloor = "";
                                     office->roster_.slots[at].staffRoom = "";
                                     office->wiring_.takeDownFloorView();
                                     office->wiring_.drawFloorView(floorNum);
                                 });
}

// Builds the window once and returns the same one until endSession drops it. Its closures hold the
// office weakly because the office owns it, and the readings fall back to an empty play area or
// false once the office is gone.
RecruitWindow& StaffOffice::ensureRecruitWindow() {
    if (recruitWindow) return *recruitWindow;
    Weak<StaffOffice> self(this);
    RecruitWindow::Wiring wiring;
    wiring.playArea = [self] {
        StaffOffice* office = self.get();
        return office ? office->wiring_.playArea() : PlayArea{};
    };
    wiring.showStaffWindow = [self](bool shown) {
        // The staff window may have been taken down by now, so it is checked along with the
        // office.
        if (StaffOffice* office = self.get(); office && office->staffWindow)
            office->staffWindow->setVisible(shown);
    };
    wiring.isCubeSale = [self] {
        StaffOffice* office = self.get();
        return office && office->wiring_.isCubeSale();
    };
    wiring.hired = [self](const ServerAnswer& answer, int32_t slot, const std::string& staffId) {
        if (StaffOffice* office = self.get()) {
            // The roster takes the new member into his slot first, then the answer's staff book is
            // passed on outside.
            office->roster_.takeHiredStaff(slot, staffId);
            office->wiring_.takeStaffBook(answer);
        }
    };
    wiring.staffQuest = [self](int32_t slot, const std::string& staffId) {
        if (StaffOffice* office = self.get())
            office->wiring_.staffQuest(0, slot, staffId, "recruit");
    };
    wiring.backToList = [self] {
        if (StaffOffice* office = self.get()) {
            // The filters are cleared before the list is drawn, so a newly hired member cannot be
            // hidden by an earlier choice.
            office->staffFilter = {};
            office->showStaffList(false);
        }
    };
    recruitWindow = platform::core::makeRef<RecruitWindow>(
        roster_, player_, dialogs_, sounds_, topBar_, staffBlocker, std::move(wiring));
    return *recruitWindow;
}

void StaffOffice::showRecruitWindow() {
    ensureRecruitWindow().open();
}

// Relies on the router still naming the window under the card. Only the floor view is redrawn as
// itself; any other current window leads to the staff list. The result tells the promotion handler
// whether to open the card again.
bool StaffOffice::backFromCard(int32_t floor) {
    if (windowRouter_.current() == windows_.floorView) {
        wiring_.takeDownFloorView();
        wiring_.drawFloorView(floor);
        return false;
    }
    showStaffList(false);
    return true;
}

// Made once per session and reused for each slot; the slot comes with every call. The card shares
// `staffBlocker` with the recruit window.
StaffCard& StaffOffice::ensureStaffCard() {
    if (staffCard) return *staffCard;
    Weak<StaffOffice> self(this);
    StaffCard::Wiring wiring;
    wiring.playArea = [self] {
        StaffOffice* office = self.get();
        return office ? office->wiring_.playArea() : PlayArea{};
    };
    wiring.isWorking = [self](int32_t slot) {
        StaffOffice* office = self.get();
        // A slot beyond the state array counts as not working, as does a missing office.
        if (!office || !inRange(office->figures_.beforeStaffStateArray, slot)) return false;
        const int32_t state = office->figures_.beforeStaffStateArray[static_cast<size_t>(slot)];
        return state == FigureState::RUN || state == FigureState::SIT;
    };
    wiring.takeOutOfVehicle = [self](int32_t slot) {
        if (StaffOffice* office = self.get()) office->takeVovorOutOfVehicle(slot);
    };
    wiring.clearSeat = [self](int32_t slot, int32_t floor) {
        if (StaffOffice* office = self.get()) office->staffClearHandler(slot, floor);
    };
    wiring.takeSeat = [self](int32_t slot, int32_t floor, int32_t room) {
        StaffOffice* office = self.get();
        if (!office) return;
        office->staffPlacementHandler(slot, floor, room);
        // The placement's answer replaces the floor view that waits under the seat picker.
        office->windowRouter_.setCurrent(office->windows_.floorView);
    };
    wiring.closed = [self](const StaffCard::Opening& card) {
        StaffOffice* office = self.get();
        if (!office) return;
        if (card.param == "placement") {
            // The floor was already stored when the card opened in picker mode, so restoring the
            // desk is enough for drawStaffWindow to build the picker again rather than the list.
            office->roomNumForPlacement = card.roomNum;
            office->drawStaffWindow();
            office->windowRouter_.setCurrent(office->windows_.seatPicker);
            if (office->staffWindow) office->staffWindow->scrollTo(office->selectStaffPositionY);
        } else if (office->windowRouter_.current() == office->windows_.staffList) {
            office->showStaffList(true);
        } else {
            office->wiring_.takeDownFloorView();
            office->wiring_.drawFloorView(card.floorNum);
        }
    };
    wiring.reopen = [self](int32_t slot) {
        // The stored floor is -1 for a card from the list and the floor given to showStaffPopup
        // otherwise. The previous popup must be gone first, as showStaffPopup returns at once
        // while one is open.
        if (StaffOffice* office = self.get())
            office->showStaffPopup(slot, office->floorNumForPlacement, -1, "none");
    };
    wiring.backToList = [self] {
        if (StaffOffice* office = self.get()) {
            office->staffFilter = {};
            office->showStaffList(false);
        }
    };
    wiring.promoted = [self](int32_t slot, int32_t floor) {
        StaffOffice* office = self.get();
        // Over the list the card is opened again on the promoted member; over a floor view the
        // redrawn floor is enough. The office is looked up a second time because the redraw runs
        // outside code in between.
        if (office && office->backFromCard(floor))
            if (StaffOffice* still = self.get()) still->showStaffPopup(slot, -1, -1, "none");
    };
    wiring.fired = [self](int32_t floor) {
        StaffOffice* office = self.get();
        if (!office) return;
        // Does something only when the staff list is current; backFromCard then draws the list or
        // the floor anew.
        office->removeStaffWindow();
        office->backFromCard(floor);
    };
    wiring.staffQuest = [self](int32_t type) {
        if (StaffOffice* office = self.get()) office->wiring_.staffQuest(type, -1, "0000", "");
    };
    wiring.changeCeo = [self](int32_t grade) {
        if (StaffOffice* office = self.get()) office->wiring_.changeCeo(grade);
    };
    staffCard = platform::core::makeRef<StaffCard>(roster_, player_, dialogs_, sounds_, topBar_,
                                                   staffBlocker, std::move(wiring));
    return *staffCard;
}

// The current window decides the mode before `_param` does: with the staff list current, even
// "placement" opens in list mode. Called for slot 4 and floor 7 over a floor view, it opens in
// floor mode and stores 7, which a reopened card then gets back. A slot out of range or a card
// already open changes nothing.
void StaffOffice::showStaffPopup(int32_t _staffOrder, int32_t floorNum, int32_t roomNum,
                                 const std::string& _param) {
    StaffCard& card = ensureStaffCard();
    if (!inRange(roster_.slots, _staffOrder) || card.popup()) return;
    int32_t mode = StaffPopup::MODE_FLOOR;
    if (windowRouter_.current() == windows_.staffList) {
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

// This and the next three calls go through ensureStaffCard, so they work even if no card has been
// opened in the session.
void StaffOffice::promoteStaff(int32_t _staffOrder, int32_t _requireMoney) {
    ensureStaffCard().promote(_staffOrder, _requireMoney);
}

void StaffOffice::fireStaff(int32_t _staffOrder) {
    ensureStaffCard().fire(_staffOrder);
}

void StaffOffice::educateStaff(int32_t _staffOrder) {
    ensureStaffCard().educate(_staffOrder);
}

void StaffOffice::vacationStaff(int32_t _staffOrder) {
    ensureStaffCard().vacation(_staffOrder);
}

// Slot 0 is the CEO; other slots, and a CEO who is not parked, are left alone. A state of 0 is
// kept, and any other becomes MOVE before the vehicle is toggled. The art entry may be missing or
// null, so both are checked before it is shown.
void StaffOffice::takeVovorOutOfVehicle(int32_t slot) {
    if (slot != 0 || !homeFigures_.floorParking) return;
    if (!figures_.staffStateArray.empty() && figures_.staffStateArray[0] != 0)
        figures_.staffStateArray[0] = FigureState::MOVE;
    homeFigures_.toggleVovorInVehicle("");
    if (!homeFigures_.staffArtArray.empty() && homeFigures_.staffArtArray[0])
        homeFigures_.staffArtArray[0]->setVisible(true);
}

// Built on the same weak-reference pattern as the card and the recruit window, because the office
// owns it.
StaffPurchases& StaffOffice::ensureStaffPurchases() {
    if (staffPurchases_) return *staffPurchases_;
    Weak<StaffOffice> self(this);
    StaffPurchases::Wiring wiring;
    wiring.allRestedQuest = [self] {
        if (StaffOffice* office = self.get())
            office->wiring_.staffQuest(kVacationQuest, -1, "0000", "allVacation");
    };
    wiring.backToList = [self] {
        if (StaffOffice* office = self.get()) {
            office->staffFilter = {};
            office->showStaffList(false);
        }
    };
    wiring.addSlots = [self](int32_t count) {
        if (StaffOffice* office = self.get()) office->appendStaffSlots(count);
    };
    wiring.redrawList = [self] {
        // Unlike `backToList`, this keeps the player's filters and does not set the current
        // window.
        if (StaffOffice* office = self.get()) office->refreshStaffListOnSort(-1);
    };
    staffPurchases_ = platform::core::makeRef<StaffPurchases>(roster_, player_, dialogs_, topBar_,
                                                              std::move(wiring));
    return *staffPurchases_;
}

void StaffOffice::allStaffStressOut(int32_t requiredMoney) {
    ensureStaffPurchases().allStaffStressOut(requiredMoney);
}

void StaffOffice::buyStaffBox(int32_t _param) {
    ensureStaffPurchases().buyStaffBox(_param);
}

// Grows the roster first, then sizes the parallel per-slot arrays to its slot limit, so one slot
// number indexes them all. Existing entries keep their values: going from 6 to 8 slots fills only
// entries 6 and 7. An array added per slot elsewhere has to be resized here too.
void StaffOffice::appendStaffSlots(int32_t count) {
    roster_.appendEmptySlots(count);
    const auto slots = static_cast<size_t>(roster_.slotLimit);
    for (auto* counts : {&tower_.sleepingStaffArray, &figures_.beforeStaffStateArray})
        counts->resize(slots, 0);
    figures_.staffStateArray.resize(slots, FigureState::STOP);
    figures_.beforeStaffArtArray.resize(slots, 0);
    figures_.beforeStaffArtDirectionArray.resize(slots, FigureMotion::PIXEL_SCALE);
    // New art entries are default-made, without a figure, so readers have to check an entry before
    // using it.
    for (auto* art : {&homeFigures_.staffArtArray, &homeFigures_.staffSitArtArray})
        art->resize(slots);
}

// Dropping the three helpers makes the next session build new ones, with the card taking the
// player handle of that time. The filters and the grid position are not reset here.
void StaffOffice::endSession() {
    floorNumForPlacement = -1;
    roomNumForPlacement = -1;
    staffCard = nullptr;
    recruitWindow = nullptr;
    staffPurchases_ = nullptr;
}

}  // namespace game::screens
