/*
 * Opens and closes the cube store, the item store and the rename popup, each through ModalStack
 * and each held in a public field while it is up. The four cube store entries differ only in the
 * shelf they pass to openStore(). That store also hides the window's content, so it has to be
 * closed through closeStoreWindow() for the content to return; the other two popups leave the
 * window alone.
 */
#include "game/screens/Stores.hpp"

#include "game/utils/ModalStack.hpp"

namespace game::screens {

using platform::core::makeRef;

Stores::Stores(int32_t& chipBuyCount, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
               Wiring wiring)
    : chipBuyCount_(chipBuyCount),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      wiring_(std::move(wiring)) {}

void Stores::openStore(CubeStore::Shelf shelf) {
    // A second call while a store is up does nothing, even for another shelf.
    if (cubeStore) return;
    auto* stage = wiring_.stage() ? wiring_.stage() : platform::display::Stage::current();
    if (!stage) return;
    // Hidden only after both early returns, so the content never disappears without a store whose
    // closing brings it back.
    wiring_.showWindowContent(false);
    CubeStore::Wiring wiring;
    // The callback holds a bare this, so Stores has to outlive the store it opens.
    wiring.close = [this] { closeStoreWindow(); };
    wiring.isVideoReady = wiring_.isVideoReady;
    wiring.playVideo = wiring_.playVideo;
    cubeStore = makeRef<CubeStore>(
        shelf, CubeStore::Balances{wiring_.player(), chipBuyCount_, dialogs_, sounds_, topBar_},
        CubeStore::Layout{stage->stageWidth(), stage->stageHeight(), wiring_.topbarHeight()},
        std::move(wiring));
    ModalStack::open(cubeStore, stage, ModalStack::Veil::Own);
}

void Stores::showMoneyStoreWindow() {
    openStore(CubeStore::Shelf::Money);
}

void Stores::showChipStoreWindow() {
    openStore(CubeStore::Shelf::Chips);
}

void Stores::showTradeTicketStoreWindow() {
    openStore(CubeStore::Shelf::TradeTickets);
}

void Stores::showCubeStoreWindow() {
    openStore(CubeStore::Shelf::Cubes);
}

void Stores::closeStoreWindow() {
    if (!cubeStore) return;
    // Taking the reference out of the field first lets a new store open later, while the local one
    // keeps this store alive until the modal stack and its parent have let go.
    const auto store = std::move(cubeStore);
    ModalStack::close(store.get());
    store->removeFromParent(true);
    wiring_.showWindowContent(true);
}

void Stores::forgetCubeStore() {
    // Only the reference is dropped: unlike closeStoreWindow(), this neither touches the modal
    // stack nor shows the window's content.
    cubeStore = nullptr;
}

void Stores::drawItemStorePopup() {
    // A store that logout took down with every other modal is gone, whatever the field says.
    if (itemStore && ModalStack::isOpen(itemStore.get())) return;
    ItemStore::Wiring wiring;
    wiring.close = [this] { closeItemStorePopup(); };
    // A bought right leads straight to the rename popup; the item store is not closed here.
    wiring.renameBought = [this] { drawCompanyNameChangePopup(); };
    itemStore = makeRef<ItemStore>(
        wiring_.popupLayout(), ItemStore::Balances{wiring_.player(), dialogs_, sounds_, topBar_},
        std::move(wiring));
    ModalStack::open(itemStore, wiring_.stage(), ModalStack::Veil::Own);
}

void Stores::closeItemStorePopup() {
    ModalStack::takeDown(itemStore);
}

void Stores::drawCompanyNameChangePopup() {
    // As with the item store, a popup the modal stack no longer holds counts as closed and is
    // replaced by a new one.
    if (companyRename && ModalStack::isOpen(companyRename.get())) return;
    companyRename = makeRef<CompanyRename>(
        wiring_.popupLayout(), CompanyRename::Company{wiring_.player(), dialogs_, sounds_, topBar_},
        CompanyRename::Wiring{[this] { closeCompanyNameChangePopup(); }});
    ModalStack::open(companyRename, wiring_.stage(), ModalStack::Veil::Own);
}

void Stores::closeCompanyNameChangePopup() {
    ModalStack::takeDown(companyRename);
}

}  // namespace game::screens
