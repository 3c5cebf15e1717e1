// The staff card's vacation and education popups: the card steps aside while one is up and
// comes back refreshed when it closes; each release of a hold saves what it gave, and a long
// enough hold counts toward the staff quests.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/CeoForm.hpp"
#include "game/app/tables/EducationHold.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/app/tables/VacationHold.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/staff/EducationPopup.hpp"
#include "game/view/staff/VacationPopup.hpp"

namespace game {

using platform::core::makeRef;

namespace {

// The types handed to checkStaffQuest: 2 when a vacation has been saved, 1 for education.
constexpr int32_t kVacationQuest = 2;
constexpr int32_t kEducationQuest = 1;

}  // namespace

// Built anew for each popup, so a changed stage height is taken up. Without a gamerScreenHeight
// the stage's height serves, and the last value centres a panel as high as the staff card below
// the top bar.
StaffHoldPopup::Layout Main::holdPopupLayout() const {
    return {stageHeightNow(), static_cast<double>(topbarHeight),
            gamerScreenHeight.value_or(stageHeightNow()),
            static_cast<double>(
                getPosYtoCenterBelowTopBar(static_cast<int32_t>(StaffPopup::PANEL_HEIGHT)))};
}

void Main::vacationStaff(int32_t _staffOrder) {
    if (!inRange(roster.slots, _staffOrder)) return;
    StaffData& record = roster.slots[static_cast<size_t>(_staffOrder)];
    // The popup's callbacks may run after Main is gone. They hold it weakly, so they neither keep
    // it alive nor reach a dead object.
    platform::core::Weak<Main> self(this);
    auto popup = makeRef<VacationPopup>(record, holdPopupLayout(), [self, _staffOrder](int32_t n) {
        if (Main* main = self.get()) main->saveVacation(_staffOrder, n);
    });
    // The callback carries the slot number and not the record, and looks the record up again:
    // slots may have been added meanwhile, which can move the vector's elements.
    popup->onClose([self, _staffOrder] {
        Main* main = self.get();
        if (!main || !main->staffPopupContainer || !inRange(main->roster.slots, _staffOrder))
            return;
        main->staffPopupContainer->setVisible(true);
        main->staffPopupContainer->refresh(main->roster.slots[static_cast<size_t>(_staffOrder)]);
    });
    ModalStack::open(popup, stage(), ModalStack::Veil::Own);
}

// Sends the stress as it stands in the roster, so the popup must have written its change into the
// record before calling this.
void Main::saveVacation(int32_t slot, int32_t questCount) {
    vacationQuestCount_ = questCount;
    if (!Root::netManager || !Session::userData || !inRange(roster.slots, slot)) return;
    const int32_t stress = textToInt(roster.slots[static_cast<size_t>(slot)].staffStress);
    platform::core::Weak<Main> self(this);
    Root::netManager->saveStaffStressIndexOnServer(
        *Session::userData, slot, stress, [self](const ServerAnswer& answer) {
            // The quest is checked only after the server has confirmed the save. The count is read
            // from the member when the answer arrives, so it is that of the latest release.
            Main* main = self.get();
            if (main && answer.equals("success", 1) &&
                VacationHold::countsForQuest(main->vacationQuestCount_))
                main->checkStaffQuest(kVacationQuest);
        });
}

// Needs the player as well as the slot, because the lessons are paid from the player's money.
void Main::educateStaff(int32_t _staffOrder) {
    if (!inRange(roster.slots, _staffOrder) || !player) return;
    StaffData& record = roster.slots[static_cast<size_t>(_staffOrder)];
    platform::core::Weak<Main> self(this);
    EducationPopup::Hooks hooks;
    hooks.onSave = [self, _staffOrder](int32_t n) {
        if (Main* main = self.get()) main->saveEducation(_staffOrder, n);
    };
    hooks.showMoney = [self](int64_t money) {
        if (Main* main = self.get(); main && main->topBar.moneyNumText)
            main->topBar.moneyNumText->setText(numberFormat(money));
    };
    hooks.onNoMoney = [self] {
        if (Main* main = self.get()) main->alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
    };
    auto popup = makeRef<EducationPopup>(record, player, StaffTableRow::of(record.staffId).rare,
                                         holdPopupLayout(), std::move(hooks));
    // A strong reference here would be held by the popup's own close callback, so popup and
    // callback would keep each other alive.
    platform::core::Weak<EducationPopup> closed(popup.get());
    // The grade is taken at opening, while the level is asked of the popup at closing, after the
    // lessons have raised it.
    const int32_t grade = popup->grade();
    popup->onClose([self, _staffOrder, grade, closed] {
        Main* main = self.get();
        EducationPopup* popup = closed.get();
        if (main && popup) main->onEducationClosed(_staffOrder, grade, popup->shownLevel());
    });
    ModalStack::open(popup, stage(), ModalStack::Veil::Own);
}

// Experience and money go out in one call, so what was gained and what it cost are saved together.
// Unset money is sent as "0".
void Main::saveEducation(int32_t slot, int32_t questCount) {
    educationQuestCount_ = questCount;
    if (!Root::netManager || !Session::userData || !inRange(roster.slots, slot) || !player) return;
    const StaffData& record = roster.slots[static_cast<size_t>(slot)];
    platform::core::Weak<Main> self(this);
    Root::netManager->saveMoneyAndStaffExpOnServer(
        *Session::userData, slot, textToInt(record.staffExp), player->money.value_or("0"),
        [self](const ServerAnswer& answer) {
            Main* main = self.get();
            if (main && answer.equals("success", 1) &&
                EducationHold::countsForQuest(main->educationQuestCount_))
                main->checkStaffQuest(kEducationQuest);
        });
}

// Refreshes the card after a lesson and, for the CEO, changes his form when the level has reached
// another grade. The record is used again after changeVovor, so that call must not move the
// roster's elements.
void Main::onEducationClosed(int32_t slot, int32_t grade, int32_t level) {
    if (!staffPopupContainer || !inRange(roster.slots, slot)) return;
    StaffData& record = roster.slots[static_cast<size_t>(slot)];
    StaffPopup& card = *staffPopupContainer;
    card.refresh(record, staffAvailableRank(grade, level));
    // Cleared on each close, so the flag tells only whether this lesson changed the form.
    isChangeVovor = false;
    if (textToInt(record.staffRank) == StaffRules::CEO_RANK && level >= CeoForm::LEVELS_PER_GRADE) {
        const int32_t form = CeoForm::gradeOfLevel(level);
        // Comparing ids keeps the change from being made again when the CEO already has the form
        // his level calls for.
        if (record.staffId != CeoForm::idOfGrade(form)) {
            changeVovor(form);
            isChangeVovor = true;
        }
    }
    if (isChangeVovor && !roster.slots.empty()) {
        // Read after changeVovor, so the star and the picture are those of the new id in slot 0.
        const std::string ceo = roster.slots[0].staffId.value_or("");
        card.changeVovorStar(StaffTableRow::of(ceo).rare);
        card.changeVovorArt(ceo);
    }
    // Shown only after the star and the picture are replaced, so the card does not appear with the
    // former ones.
    card.setVisible(true);
    card.updateAblityText(record);
}

}  // namespace game
