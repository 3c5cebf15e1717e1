// The item store's and the rename's place in the game: each opens centred in the play area, and
// a bought right opens the rename.
#include "game/screens/ItemStore.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/CompanyRename.hpp"
#include "game/utils/ModalStack.hpp"

namespace game {

namespace {

StorePopupFrame::Layout storeLayout(const Main& m, double stageHeight) {
    StorePopupFrame::Layout layout;
    layout.stageWidth = AppSettings::width;
    layout.stageHeight = stageHeight;
    layout.topbarHeight = m.playLayout.topbarHeight;
    layout.gamerScreenHeight = m.playLayout.gamerScreenHeight.value_or(stageHeight);
    layout.panelTop = m.playLayout.getPosYtoCenter(static_cast<int32_t>(
        ItemStorePopup::panelHeight(layout.gamerScreenHeight - layout.topbarHeight)));
    return layout;
}

}  // namespace

void Main::drawItemStorePopup() {
    // A store that logout took down with every other modal is gone, whatever the field says.
    if (itemStore && ModalStack::isOpen(itemStore.get())) return;
    screens::ItemStore::Wiring wiring;
    wiring.close = [this] { closeItemStorePopup(); };
    wiring.renameBought = [this] { drawCompanyNameChangePopup(); };
    itemStore = platform::core::makeRef<screens::ItemStore>(
        storeLayout(*this, playLayout.stageHeightNow()),
        screens::ItemStore::Balances{player, dialogs, sounds, topBar}, std::move(wiring));
    ModalStack::open(itemStore, stage(), ModalStack::Veil::Own);
}

void Main::closeItemStorePopup() {
    ModalStack::takeDown(itemStore);
}

void Main::drawCompanyNameChangePopup() {
    if (companyRename && ModalStack::isOpen(companyRename.get())) return;
    companyRename = platform::core::makeRef<screens::CompanyRename>(
        storeLayout(*this, playLayout.stageHeightNow()),
        screens::CompanyRename::Company{player, dialogs, sounds, topBar},
        screens::CompanyRename::Wiring{[this] { closeCompanyNameChangePopup(); }});
    ModalStack::open(companyRename, stage(), ModalStack::Veil::Own);
}

void Main::closeCompanyNameChangePopup() {
    ModalStack::takeDown(companyRename);
}

}  // namespace game
