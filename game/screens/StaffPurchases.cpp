/*
 * Runs the two staff purchases as round trips to the server. A public call raises the busy
 * indicator and sends the request, and the matching private handler runs when the answer arrives.
 * The handler tests the refusal code first, and only on DONE changes the roster, the player's
 * balance and the top bar.
 */
#include "game/screens/StaffPurchases.hpp"

#include "game/Root.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/AnsweredBalance.hpp"
#include "game/state/Session.hpp"

namespace game::screens {

using platform::core::Weak;

namespace {

// Codes the server puts in the answer's "success" field, compared in both handlers.
enum PurchaseAnswer : int32_t { DONE = 1, NOT_ENOUGH = 2 };
// A whole text rather than a literal: gcc 12 misreads the literal's copy into the optional text
// as an overlapping one and warns.
const ServerText kRested{std::string("0")};

}  // namespace

StaffPurchases::StaffPurchases(StaffRoster& roster, platform::core::Ref<PlayerState> player,
                               Dialogs& dialogs, TopBar& topBar, Wiring wiring)
    : roster_(roster),
      player_(std::move(player)),
      dialogs_(dialogs),
      topBar_(topBar),
      wiring_(std::move(wiring)) {}

void StaffPurchases::allStaffStressOut(int32_t requiredMoney) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    // The window may be gone before the answer comes, so the callback holds it weakly. The busy
    // indicator is lowered ahead of that check, or it would stay up once the window is gone.
    Weak<StaffPurchases> self(this);
    Root::netManager->allStaffStressOut(*Session::userData, requiredMoney,
                                        [self](const ServerAnswer& a) {
                                            Root::showBusyIndicator(false);
                                            if (StaffPurchases* shop = self.get())
                                                shop->onAllStaffRested(a);
                                        });
}

void StaffPurchases::onAllStaffRested(const ServerAnswer& answer) {
    if (answer.equals("success", NOT_ENOUGH)) {
        dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
        return;
    }
    if (!answer.equals("success", DONE)) return dialogs_.alertRefused();
    wiring_.allRestedQuest();
    takeBalance(answer, "gamerMoney", player_.get(), &PlayerState::money, topBar_.moneyNumText);
    // Only filled slots are set to rested; an empty slot keeps its stress text as it was.
    const size_t slots = roster_.countedSlots();
    for (size_t i = 0; i < slots; ++i)
        if (roster_.slots[i].isFilled()) roster_.slots[i].staffStress = kRested;
    // The list comes back after the stress values are written, so that it is drawn with the rested
    // faces.
    wiring_.backToList();
    dialogs_.alert(Root::SYS_TXT["ALERT_ALL_VACATION_COMP"]);
}

void StaffPurchases::buyStaffBox(int32_t cubes) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<StaffPurchases> self(this);
    Root::netManager->buyStaffBoxOnServer(*Session::userData, cubes, [self](const ServerAnswer& a) {
        Root::showBusyIndicator(false);
        if (StaffPurchases* shop = self.get()) shop->onStaffBoxBought(a);
    });
}

void StaffPurchases::onStaffBoxBought(const ServerAnswer& answer) {
    if (answer.equals("success", NOT_ENOUGH)) {
        dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
        return;
    }
    if (!answer.equals("success", DONE)) return;
    takeBalance(answer, "gamerCube", player_.get(), &PlayerState::cube, topBar_.cubeNumText);
    // The box count is taken over from the answer, while the slot limit below grows locally by
    // STAFF_BOX_SLOTS.
    roster_.addStaffBox = textToInt(answer.text("add_staff_box"));
    wiring_.addSlots(StaffRules::STAFF_BOX_SLOTS);
    roster_.maxStaffNum += StaffRules::STAFF_BOX_SLOTS;
    // Redrawing comes last because the list draws its empty places up to maxStaffNum.
    wiring_.redrawList();
}

}  // namespace game::screens
