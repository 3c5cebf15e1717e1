// The staff window's two purchases: a vacation for everyone at twice the salaries, and four
// more staff slots for four cubes. The server decides whether the player can pay; the window
// is drawn again from its answer.
#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/view/figures/FigureMotion.hpp"

namespace game {

namespace {

enum PurchaseAnswer : int32_t { DONE = 1, NOT_ENOUGH = 2 };
constexpr int32_t kVacationQuest = 2;
// A whole text rather than a literal: gcc 12 misreads the literal's copy into the optional text
// as an overlapping one and warns.
const ServerText kRested{std::string("0")};

}  // namespace

void Main::allStaffStressOut(int32_t requiredMoney) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->allStaffStressOut(*Session::userData, requiredMoney,
                                        [self](const ServerAnswer& a) {
                                            Root::showBusyIndicator(false);
                                            if (Main* main = self.get()) main->onAllStaffRested(a);
                                        });
}

void Main::onAllStaffRested(const ServerAnswer& answer) {
    if (answer.equals("success", NOT_ENOUGH)) {
        alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
        return;
    }
    if (!answer.equals("success", DONE)) return alertRefused();
    checkStaffQuest(kVacationQuest, -1, "0000", "allVacation");
    applyBalance(answer, "gamerMoney", topBar.moneyNumText, &PlayerState::money);
    const size_t slots = roster.countedSlots();
    for (size_t i = 0; i < slots; ++i)
        if (roster.slots[i].isFilled()) roster.slots[i].staffStress = kRested;
    staffFilter = {};
    showStaffList(false);
    alert(Root::SYS_TXT["ALERT_ALL_VACATION_COMP"]);
}

void Main::buyStaffBox(int32_t _param) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->buyStaffBoxOnServer(*Session::userData, _param,
                                          [self](const ServerAnswer& a) {
                                              Root::showBusyIndicator(false);
                                              if (Main* main = self.get())
                                                  main->onStaffBoxBought(a);
                                          });
}

void Main::onStaffBoxBought(const ServerAnswer& answer) {
    if (answer.equals("success", NOT_ENOUGH)) {
        alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
        return;
    }
    if (!answer.equals("success", DONE)) return;
    applyBalance(answer, "gamerCube", topBar.cubeNumText, &PlayerState::cube);
    roster.addStaffBox = textToInt(answer.text("add_staff_box"));
    appendStaffSlots(StaffRules::STAFF_BOX_SLOTS);
    roster.maxStaffNum += StaffRules::STAFF_BOX_SLOTS;
    refreshStaffListOnSort(-1);
}

void Main::appendStaffSlots(int32_t count) {
    roster.appendEmptySlots(count);
    const auto slots = static_cast<size_t>(roster.slotLimit);
    for (auto* counts : {&tower.sleepingStaffArray, &figures.beforeStaffStateArray})
        counts->resize(slots, 0);
    figures.staffStateArray.resize(slots, FigureState::STOP);
    figures.beforeStaffArtArray.resize(slots, 0);
    figures.beforeStaffArtDirectionArray.resize(slots, FigureMotion::PIXEL_SCALE);
    for (auto* art : {&homeFigures->staffArtArray, &homeFigures->staffSitArtArray})
        art->resize(slots);
    for (auto* pictures :
         {&stressFaceOnList1Array, &stressFaceOnList2Array, &stressFaceOnList3Array})
        pictures->resize(slots);
    staffLevelTextArray.resize(slots);
}

}  // namespace game
