// The staff window's purchases in the game: the quest, the staff list drawn again and the new
// slots' places on the floors are the game's.
#include "game/screens/StaffPurchases.hpp"
#include "game/Main.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/view/figures/FigureMotion.hpp"
#include "game/view/figures/FigureState.hpp"

namespace game {

using platform::core::Weak;

namespace {

constexpr int32_t kVacationQuest = 2;

}  // namespace

// Made at the first purchase and then kept, so later calls reuse the same object and its wiring.
// Main owns it through staffPurchases_, and the weak self in the callbacks keeps that from
// becoming a circle of references.
screens::StaffPurchases& Main::ensureStaffPurchases() {
    if (staffPurchases_) return *staffPurchases_;
    Weak<Main> self(this);
    screens::StaffPurchases::Wiring wiring;
    // The quest concerns the whole staff, so slot -1 and the id "0000" stand where a single
    // member's would be.
    wiring.allRestedQuest = [self] {
        if (Main* main = self.get())
            main->questChecks.checkStaffQuest(kVacationQuest, -1, "0000", "allVacation");
    };
    wiring.backToList = [self] {
        if (Main* main = self.get()) {
            // The filter is emptied before the list is shown, so the list does not open narrowed
            // by an earlier choice.
            main->staffFilter = {};
            main->showStaffList(false);
        }
    };
    wiring.addSlots = [self](int32_t count) {
        if (Main* main = self.get()) main->appendStaffSlots(count);
    };
    // The -1 makes refreshStaffListOnSort drop the room too, which draws the plain list and not
    // the picker for a desk.
    wiring.redrawList = [self] {
        if (Main* main = self.get()) main->refreshStaffListOnSort(-1);
    };
    staffPurchases_ = platform::core::makeRef<screens::StaffPurchases>(roster, player, dialogs,
                                                                       topBar, std::move(wiring));
    return *staffPurchases_;
}

void Main::allStaffStressOut(int32_t requiredMoney) {
    ensureStaffPurchases().allStaffStressOut(requiredMoney);
}

void Main::buyStaffBox(int32_t _param) {
    ensureStaffPurchases().buyStaffBox(_param);
}

// Lengthens the arrays that run parallel to the roster. The limit is read after appendEmptySlots,
// so they take the new length; resize leaves the entries of existing slots alone.
void Main::appendStaffSlots(int32_t count) {
    roster.appendEmptySlots(count);
    const auto slots = static_cast<size_t>(roster.slotLimit);
    for (auto* counts : {&tower.sleepingStaffArray, &figures.beforeStaffStateArray})
        counts->resize(slots, 0);
    // STOP is the resting state for the added slots, while the 0 in the kept arrays means that
    // nothing was kept for them.
    figures.staffStateArray.resize(slots, FigureState::STOP);
    figures.beforeStaffArtArray.resize(slots, 0);
    figures.beforeStaffArtDirectionArray.resize(slots, FigureMotion::PIXEL_SCALE);
    // The new entries are null, as an empty slot has no figure yet.
    for (auto* art : {&homeFigures->staffArtArray, &homeFigures->staffSitArtArray})
        art->resize(slots);
}

}  // namespace game
