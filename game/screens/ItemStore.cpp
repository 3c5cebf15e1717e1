/*
 * Turns a press on the popup into a close or a purchase request, and ends by closing the store
 * either way. The request's callback works on its own copies of the balances and of the rename
 * callback, because the answer may come when the store is already gone.
 */
#include "game/screens/ItemStore.hpp"

#include "game/Root.hpp"
#include "game/app/tables/SmallStoreRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

ItemStore::ItemStore(const StorePopupFrame::Layout& layout, Balances balances, Wiring wiring)
    : balances_(std::move(balances)), wiring_(std::move(wiring)) {
    setName("itemStore");
    // The store holds the popup, so the popup's callback holds the store weakly; a strong
    // reference would keep both alive for good.
    Weak<ItemStore> self(this);
    popup_ = makeRef<ItemStorePopup>(layout, [self](ItemStorePopup::Press press, int32_t row) {
        if (ItemStore* store = self.get()) store->onPress(press, row);
    });
    addChild(popup_);
}

void ItemStore::onPress(ItemStorePopup::Press press, int32_t row) {
    if (press == ItemStorePopup::Press::Close) {
        balances_.sounds.buttonSoundPlay();
        wiring_.close();
        return;
    }
    buy(row);
    // The store goes with the press: nothing of it is touched after this.
    wiring_.close();
}

void ItemStore::buy(int32_t row) {
    // Another row, no connection or no session data sends nothing, yet onPress still closes the
    // store.
    if (row != ItemStorePopup::RENAME_ROW || !Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Root::netManager->buyCompanyNameChangeOnServer(
        *Session::userData, SmallStoreRules::RENAME_PRICE_CUBES,
        [b = balances_, renameBought = wiring_.renameBought](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            PlayerState* gamer = b.player.get();
            // The busy sign is already down here, so it does not stay up when the record has gone.
            if (!gamer) return;
            if (answer.equals("success", 1)) {
                gamer->cube = answer.text("gamerCube");
                if (b.topBar.cubeNumText)
                    b.topBar.cubeNumText->setText(NumberFormat::style1(answer.text("gamerCube")));
                renameBought();
            } else if (answer.equals("success", 2)) {
                b.dialogs.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
            }
        });
}

}  // namespace game::screens
