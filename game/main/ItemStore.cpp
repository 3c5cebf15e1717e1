// The item store of the more-menu and the company rename it sells. The store closes with any
// tap; a bought right opens the rename popup, which stays until a name is accepted or the
// player puts it away, keeping the right on the server for another time.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/SmallStoreRules.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/store/CompanyRenamePopup.hpp"
#include "game/view/store/ItemStorePopup.hpp"
#include "platform/display/Stage.hpp"

namespace game {

namespace {

StorePopupFrame::Layout storeLayout(const Main& m, double stageHeight) {
    StorePopupFrame::Layout layout;
    layout.stageWidth = AppSettings::width;
    layout.stageHeight = stageHeight;
    layout.topbarHeight = m.topbarHeight;
    layout.gamerScreenHeight = m.gamerScreenHeight.value_or(stageHeight);
    layout.panelTop = m.getPosYtoCenter(static_cast<int32_t>(
        ItemStorePopup::panelHeight(layout.gamerScreenHeight - layout.topbarHeight)));
    return layout;
}

}  // namespace

void Main::drawItemStorePopup() {
    // A store that logout took down with every other modal is gone, whatever the field says.
    if (itemStorePopup && ModalStack::isOpen(itemStorePopup.get())) return;
    itemStorePopup = platform::core::makeRef<ItemStorePopup>(
        storeLayout(*this, stageHeightNow()), [this](ItemStorePopup::Press press, int32_t row) {
            if (press == ItemStorePopup::Press::Close) {
                buttonSoundPlay();
                closeItemStorePopup();
                return;
            }
            closeItemStorePopup();
            buyItemOnStore(row);
        });
    ModalStack::open(itemStorePopup, stage(), ModalStack::Veil::Own);
}

void Main::closeItemStorePopup() {
    ModalStack::takeDown(itemStorePopup);
}

void Main::buyItemOnStore(int32_t order) {
    if (order != ItemStorePopup::RENAME_ROW || !Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->buyCompanyNameChangeOnServer(
        *Session::userData, SmallStoreRules::RENAME_PRICE_CUBES,
        [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m) return;
            if (answer.equals("success", 1)) {
                if (m->player) m->player->cube = answer.text("gamerCube");
                if (m->topBar.cubeNumText)
                    m->topBar.cubeNumText->setText(numberFormat(answer.text("gamerCube")));
                m->drawCompanyNameChangePopup();
            } else if (answer.equals("success", 2)) {
                m->alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
            }
        });
}

void Main::drawCompanyNameChangePopup() {
    if (companyRenamePopup && ModalStack::isOpen(companyRenamePopup.get())) return;
    companyRenamePopup = platform::core::makeRef<CompanyRenamePopup>(
        storeLayout(*this, stageHeightNow()), [this](CompanyRenamePopup::Press press) {
            if (press == CompanyRenamePopup::Press::Cancel) {
                buttonSoundPlay();
                closeCompanyNameChangePopup();
            } else if (press == CompanyRenamePopup::Press::Check) {
                companyNameDuplicateCheck(companyRenamePopup->typedName());
            } else if (Root::netManager && Session::userData) {
                Root::showBusyIndicator(true);
                platform::core::Weak<Main> self(this);
                Root::netManager->tallowBrookNameChangeOnServer(
                    *Session::userData, companyRenamePopup->typedName(),
                    [self](const ServerAnswer& answer) {
                        Root::showBusyIndicator(false);
                        if (Main* m = self.get()) m->onCompanyNameChanged(answer);
                    });
            }
        });
    duplicateShowText = companyRenamePopup->takenLine();
    duplicateShowText2 = companyRenamePopup->enterNameLine();
    duplicateShowText3 = companyRenamePopup->freeLine();
    ModalStack::open(companyRenamePopup, stage(), ModalStack::Veil::Own);
}

void Main::closeCompanyNameChangePopup() {
    duplicateShowText = duplicateShowText2 = duplicateShowText3 = nullptr;
    ModalStack::takeDown(companyRenamePopup);
}

void Main::onCompanyNameChanged(const ServerAnswer& answer) {
    if (answer.equals("success", 2)) {
        showOnlyNameLine(duplicateShowText2);
    } else if (answer.equals("success", 5)) {
        showOnlyNameLine(duplicateShowText);
    } else if (answer.equals("success", 1)) {
        closeCompanyNameChangePopup();
        if (!player) return;
        PlayerState& gamer = *player;
        const std::string before = gamer.companyName.value_or("");
        gamer.companyName = answer.text("companyName");
        if (topBar.companyNameText) topBar.companyNameText->setText(answer.text("companyName"));
        alert(Root::SYS_TXT["ALERT_COMP_NEW_COM_NAME_0"] + before +
              Root::SYS_TXT["ALERT_COMP_NEW_COM_NAME_1"] + answer.text("companyName") +
              Root::SYS_TXT["ALERT_COMP_NEW_COM_NAME_2"]);
    }
}

void Main::companyNameDuplicateCheck(const std::string& _companyName) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->companyNameDuplicateCheckOnServer(
        *Session::userData, _companyName, [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m) return;
            if (answer.equals("success", 1))
                m->showOnlyNameLine(m->duplicateShowText3);
            else if (answer.equals("success", 2))
                m->showOnlyNameLine(m->duplicateShowText2);
            else if (answer.equals("success", 5))
                m->showOnlyNameLine(m->duplicateShowText);
        });
}

void Main::showOnlyNameLine(const TextRef& shown) {
    for (const TextRef* line : {&duplicateShowText, &duplicateShowText2, &duplicateShowText3})
        if (*line) (*line)->setVisible(line->get() == shown.get());
}

}  // namespace game
