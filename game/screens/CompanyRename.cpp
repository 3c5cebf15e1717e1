/*
 * Shows the rename popup, sends the typed name to the server to be checked or changed, and turns
 * the numbered answer into a message line or a new company name. Presses arrive through onPress; a
 * check and a change are separate requests, and a change does not depend on an earlier check. The
 * callbacks hold the popup weakly, because it can be closed before the answer comes. An accepted
 * name is applied through a copied Company, so it needs no living popup.
 */
#include "game/screens/CompanyRename.hpp"

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

namespace {

// The accepted name into the record and the bar, and the player is told.
void takeNewName(const CompanyRename::Company& company, const ServerAnswer& answer) {
    // The record is held weakly; once it has gone, neither the bar nor the dialogs are touched.
    PlayerState* gamer = company.player.get();
    if (!gamer) return;
    // Read before the record is overwritten, since the message quotes both the old and the new
    // name.
    const std::string before = gamer->companyName.value_or("");
    gamer->companyName = answer.text("companyName");
    if (company.topBar.companyNameText)
        company.topBar.companyNameText->setText(answer.text("companyName"));
    company.dialogs.alert(Root::SYS_TXT["ALERT_COMP_NEW_COM_NAME_0"] + before +
                          Root::SYS_TXT["ALERT_COMP_NEW_COM_NAME_1"] + answer.text("companyName") +
                          Root::SYS_TXT["ALERT_COMP_NEW_COM_NAME_2"]);
}

}  // namespace

CompanyRename::CompanyRename(const StorePopupFrame::Layout& layout, Company company, Wiring wiring)
    : company_(std::move(company)), wiring_(std::move(wiring)) {
    setName("companyRename");
    Weak<CompanyRename> self(this);
    // The popup belongs to this object, so its callback holds a weak reference; a strong one would
    // form a cycle that keeps both alive.
    popup_ = makeRef<CompanyRenamePopup>(layout, [self](CompanyRenamePopup::Press press) {
        if (CompanyRename* rename = self.get()) rename->onPress(press);
    });
    addChild(popup_);
}

void CompanyRename::onPress(CompanyRenamePopup::Press press) {
    if (press == CompanyRenamePopup::Press::Cancel) {
        company_.sounds.buttonSoundPlay();
        wiring_.close();
    } else if (press == CompanyRenamePopup::Press::Check) {
        checkName(popup_->typedName());
    } else {
        change(popup_->typedName());
    }
}

void CompanyRename::change(const std::string& name) {
    // Checked before the busy indicator goes up, since without a request no answer would come to
    // lower it.
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<CompanyRename> self(this);
    // Company and the close function are captured by copy, so the answer can still use them when
    // this object has been destroyed, even by close itself.
    Root::netManager->tallowBrookNameChangeOnServer(
        *Session::userData, name,
        [self, company = company_, close = wiring_.close](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            CompanyRename* rename = self.get();
            if (answer.equals("success", 1)) {
                // The server has renamed the company: taken whether or not the popup is up.
                if (rename) close();
                takeNewName(company, answer);
            } else if (!rename) {
                // The remaining codes touch nothing but the popup's lines, so without a popup
                // there is nothing to do. Codes other than 1, 2 and 5 leave the lines as they
                // were.
                return;
            } else if (answer.equals("success", 2)) {
                rename->showOnlyLine(rename->popup_->enterNameLine());
            } else if (answer.equals("success", 5)) {
                rename->showOnlyLine(rename->popup_->takenLine());
            }
        });
}

void CompanyRename::checkName(const std::string& name) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<CompanyRename> self(this);
    Root::netManager->companyNameDuplicateCheckOnServer(
        *Session::userData, name, [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            CompanyRename* rename = self.get();
            // A check changes no record, so its answer is dropped once the popup has gone.
            if (!rename) return;
            const CompanyRenamePopup& popup = *rename->popup_;
            if (answer.equals("success", 1))
                rename->showOnlyLine(popup.freeLine());
            else if (answer.equals("success", 2))
                rename->showOnlyLine(popup.enterNameLine());
            else if (answer.equals("success", 5))
                rename->showOnlyLine(popup.takenLine());
        });
}

// Compares by identity and hides the others, so a name answered with 5 and then another with 1
// swaps the taken line for the free one. Lines that are null are skipped.
void CompanyRename::showOnlyLine(const CompanyRenamePopup::Line& shown) {
    for (const auto* line : {&popup_->takenLine(), &popup_->enterNameLine(), &popup_->freeLine()})
        if (*line) (*line)->setVisible(line->get() == shown.get());
}

}  // namespace game::screens
