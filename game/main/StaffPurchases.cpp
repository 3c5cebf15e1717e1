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

}  // namespace

void Main::allStaffStressOut(int32_t requiredMoney) {
    if (!Root::netManager || !userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->allStaffStressOut(*userData, requiredMoney, [self](const ServerAnswer& a) {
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
    applyBalance(answer, "gamerMoney", topBar.moneyNumText, &GamerData::money);
    const size_t slots = std::min<size_t>(std::max(LIMIT_STAFF_NUM, 0), allStaffDataArray.size());
    for (size_t i = 0; i < slots; ++i)
        if (allStaffDataArray[i].isFilled()) allStaffDataArray[i].staffStress = "0";
    currentSelectFloor = currentSelectPersonality = currentSelectClass = currentSelectRank = 0;
    showStaffList(false);
    alert(Root::SYS_TXT["ALERT_ALL_VACATION_COMP"]);
}

void Main::buyStaffBox(int32_t _param) {
    if (!Root::netManager || !userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->buyStaffBoxOnServer(*userData, _param, [self](const ServerAnswer& a) {
        Root::showBusyIndicator(false);
        if (Main* main = self.get()) main->onStaffBoxBought(a);
    });
}

void Main::onStaffBoxBought(const ServerAnswer& answer) {
    if (answer.equals("success", NOT_ENOUGH)) {
        alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
        return;
    }
    if (!answer.equals("success", DONE)) return;
    applyBalance(answer, "gamerCube", topBar.cubeNumText, &GamerData::cube);
    addStaffBox = textToInt(answer.text("add_staff_box"));
    appendStaffSlots(StaffRules::STAFF_BOX_SLOTS);
    maxStaffNum += StaffRules::STAFF_BOX_SLOTS;
    refreshStaffListOnSort(-1);
}

void Main::appendStaffSlots(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        StaffData empty;
        empty.order = LIMIT_STAFF_NUM + i;
        empty.staffId = "";
        for (ServerText* field :
             {&empty.staffExp, &empty.staffFloor, &empty.staffRoom, &empty.staffRank,
              &empty.staffClass, &empty.staffStress, &empty.staffPersonal})
            *field = "0";
        allStaffDataArray.push_back(empty);
    }
    LIMIT_STAFF_NUM += count;
    const auto slots = static_cast<size_t>(LIMIT_STAFF_NUM);
    for (auto* texts : {&staffIdArray, &staffExpArray, &staffFloorArray, &staffRoomArray,
                        &staffRankArray, &staffStressArray, &staffClassArray})
        texts->resize(slots, std::string());
    for (auto* counts : {&newStaffArray, &sleepingStaffArray, &beforeStaffStateArray})
        counts->resize(slots, 0);
    staffStateArray.resize(slots, STAFF_STOP);
    beforeStaffArtArray.resize(slots, 0);
    beforeStaffArtDirectionArray.resize(slots, FigureMotion::PIXEL_SCALE);
    for (auto* art : {&staffArtArray, &staffSitArtArray}) art->resize(slots);
    for (auto* pictures :
         {&newImgArray, &stressFaceOnList1Array, &stressFaceOnList2Array, &stressFaceOnList3Array})
        pictures->resize(slots);
    staffLevelTextArray.resize(slots);
}

}  // namespace game
