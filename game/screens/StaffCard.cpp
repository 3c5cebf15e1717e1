/*
 * Shows one staff member's card and carries out what is chosen on it. open() builds the modal and
 * sends the card's CHANGE events to onChange(), which handles seating directly, asks a question
 * before a promotion or a firing, and hides the card under a popup for education or a vacation.
 * The server's answers update the roster slot, the balances and the quests, and the Wiring
 * callbacks redraw the rest. popup_ and modal_ are set and cleared together. Callbacks carry the
 * slot number and check it against the roster again, since the list may have changed meanwhile.
 */
#include "game/screens/StaffCard.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/CeoForm.hpp"
#include "game/app/tables/EducationHold.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/app/tables/VacationHold.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/AnsweredBalance.hpp"
#include "game/state/Session.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/promotion/PromotionPopup.hpp"
#include "game/view/staff/EducationPopup.hpp"
#include "game/view/staff/VacationPopup.hpp"
#include "platform/display/Quad.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Ref;
using platform::core::Weak;
using platform::display::Event;
using platform::display::Quad;
using platform::display::Sprite;

namespace {

enum CardAnswer : int32_t { DONE = 1, NOT_ENOUGH_MONEY = 2 };
// These four numbers tell wiring_.staffQuest() which staff action was completed.
constexpr int32_t kEducationQuest = 1;
constexpr int32_t kVacationQuest = 2;
constexpr int32_t kPromotionQuest = 3;
constexpr int32_t kFiringQuest = 4;

}  // namespace

StaffCard::StaffCard(StaffRoster& roster, Ref<PlayerState> player, Dialogs& dialogs,
                     GameSounds& sounds, TopBar& topBar, StaffBlocker& blocker, Wiring wiring)
    : roster_(roster),
      player_(std::move(player)),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      blocker_(blocker),
      wiring_(std::move(wiring)) {}

void StaffCard::open(const Opening& opening) {
    // A second card is refused while one is up, so callers that want another have to close()
    // first.
    if (!inRange(roster_.slots, opening.slot) || popup_) return;
    const PlayArea area = wiring_.playArea();
    // The backdrop makes the card modal: a light veil over everything, black between the bars.
    auto modal = makeRef<Sprite>();
    modal->setName("staffPopupModal");
    auto veil = makeRef<Quad>(kStageWidth, area.stageHeight, 0x000000);
    veil->setAlpha(0.3);
    modal->addChild(veil);
    auto block = makeRef<Quad>(kStageWidth, area.bottom - area.top, 0x000000);
    block->setY(area.top);
    modal->addChild(block);

    StaffData& record = roster_.slots[static_cast<size_t>(opening.slot)];
    // The level is worked out from the stored experience; together with the member's rare value it
    // sets the highest rank the card offers.
    const int32_t level = StaffRules::levelOf(textToInt(record.staffExp));
    const StaffTableRow row = StaffTableRow::of(record.staffId);
    auto card =
        makeRef<StaffPopup>(opening.mode, record, StaffRules::availableRank(row.rare, level),
                            wiring_.isWorking(opening.slot));
    card->setY(area.panelTop(static_cast<int32_t>(StaffPopup::PANEL_HEIGHT)));
    modal->addChild(card);
    popup_ = card;
    modal_ = modal;

    Weak<StaffCard> self(this);
    // The opening and the name are copied into the listener, because the taps come long after
    // open() has returned and its locals are gone.
    card->addEventListener(Event::CHANGE, [self, opening, name = row.name.value_or("")](Event& e) {
        StaffCard* staffCard = self.get();
        // The pointer form of any_cast gives null for data of another type, so such a CHANGE event
        // is ignored instead of throwing.
        const auto* pressed = std::any_cast<std::string>(&e.data());
        if (staffCard && pressed) staffCard->onChange(*pressed, opening, name);
    });
    ModalStack::open(modal, area.stage, ModalStack::Veil::Own);
}

void StaffCard::close() {
    if (!modal_) return;
    // The local reference holds the modal through its removal. Both members are cleared first, so
    // a close() reached again from the removal finds nothing to do.
    Ref<Sprite> modal = modal_;
    modal_ = nullptr;
    popup_ = nullptr;
    ModalStack::close(modal.get());
    modal->removeFromParent(true);
}

void StaffCard::onChange(const std::string& pressed, const Opening& opening,
                         const std::string& name) {
    const int32_t slot = opening.slot;
    if (pressed == "clearBtn") {
        sounds_.buttonSoundPlay();
        // The member leaves a vehicle before the seat is cleared, and likewise before a new one is
        // taken below.
        wiring_.takeOutOfVehicle(slot);
        wiring_.clearSeat(slot, opening.floorNum);
        close();
    } else if (pressed == "placementBtn") {
        wiring_.takeOutOfVehicle(slot);
        sounds_.buttonSoundPlay();
        // Closed before takeSeat(), so popup_ is already empty if taking the seat leads to another
        // open().
        close();
        wiring_.takeSeat(slot, opening.floorNum, opening.roomNum);
    } else if (pressed == "closeBtnOnAlert") {
        sounds_.buttonSoundPlay();
        close();
        wiring_.closed(opening);
    } else if (pressed == "educationBtn" || pressed == "vacationBtn") {
        // Hidden, not closed: the popup's close handler finds the card through popup_, refreshes
        // it and shows it again. Closing it here would leave nothing to return to.
        if (popup_) popup_->setVisible(false);
        sounds_.buttonSoundPlay();
        if (pressed == "educationBtn")
            educate(slot);
        else
            vacation(slot);
    } else if (pressed == "promotionBtn") {
        sounds_.buttonSoundPlay();
        // The blocker covers the staff windows while the question is up, since the card itself
        // closes just below.
        blocker_.lay();
        const int32_t price = StaffRules::PROMOTION_PRICE;
        // The question carries the slot and the price, the two values promote() takes, so the card
        // is not needed for the answer.
        dialogs_.alertQuestion(Root::SYS_TXT["MONEY"] + " " + std::to_string(price) +
                                   Root::SYS_TXT["ALERT_Q_PROMOTE_0"] + name +
                                   Root::SYS_TXT["ALERT_Q_PROMOTE_1"],
                               Dialogs::Question{PROMOTE_QUESTION, slot, "", price, {}});
        close();
    } else if (pressed == "fireBtn") {
        sounds_.buttonSoundPlay();
        blocker_.lay();
        // fire() takes only the slot, so -1 stands where the promotion question has its price.
        dialogs_.alertQuestion(name + Root::SYS_TXT["ALERT_Q_FIRE"],
                               Dialogs::Question{FIRE_QUESTION, slot, "", -1, {}});
        close();
    }
}

void StaffCard::promote(int32_t slot, int32_t requiredMoney) {
    if (!Root::netManager || !Session::userData) return;
    Weak<StaffCard> self(this);
    Root::showBusyIndicator(true);
    // A request that never gets an answer takes the staff blocker down too and brings the card
    // back, so the screen is not left dark.
    Root::netManager->promoteStaff(
        *Session::userData, slot, requiredMoney,
        [self, slot](const ServerAnswer& answer) {
            // The busy sign and the blocker are handled in onPromoted() for an answer, but in the
            // failure handler when none comes.
            if (StaffCard* card = self.get()) card->onPromoted(answer, slot);
        },
        [self, slot](const NetFailure&) {
            Root::showBusyIndicator(false);
            if (StaffCard* card = self.get()) {
                card->blocker_.takeDown();
                card->wiring_.reopen(slot);
            }
        });
}

void StaffCard::onPromoted(const ServerAnswer& answer, int32_t slot) {
    Root::showBusyIndicator(false);
    // Taken down before the result is looked at, so that each of the three ways out below leaves
    // the staff windows uncovered.
    blocker_.takeDown();
    if (answer.equals("success", NOT_ENOUGH_MONEY)) {
        // The list is drawn first, then the card over it, and the alert last.
        wiring_.backToList();
        wiring_.reopen(slot);
        dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
        return;
    }
    // Any other refusal, or a slot outside the list, leaves the card as it was.
    if (!answer.equals("success", DONE) || !inRange(roster_.slots, slot)) {
        wiring_.reopen(slot);
        return;
    }
    wiring_.staffQuest(kPromotionQuest);
    takeBalance(answer, "gamerMoney", player_.get(), &PlayerState::money, topBar_.moneyNumText);
    takeBalance(answer, "gamerFame", player_.get(), &PlayerState::fame, topBar_.fameNumText);
    // A reference into the roster, so the new rank is stored in the slot itself.
    StaffData& record = roster_.slots[static_cast<size_t>(slot)];
    record.staffRank = answer.text("promoteStaffRank");
    // Read now and captured by value, so that promoted() gets the floor the member had at the
    // promotion.
    const int32_t floor = textToInt(record.staffFloor);

    const StaffTableRow row = StaffTableRow::of(record.staffId);
    // A member whose table name equals the VOVOR text is shown under the player's own ceoName;
    // without a player the table name stays.
    const std::string name = row.name == Root::SYS_TXT["VOVOR"] && player_
                                 ? player_->ceoName.value_or("")
                                 : row.name.value_or("");
    // Only the text key is clamped, so that it names a rank from 0 to CEO_RANK; the record keeps
    // the server's value. A rank of 2 gives the name, "..", the STAFF_RANK_2 text, the PROMOTION
    // text and "!".
    const int32_t rank = std::clamp(textToInt(record.staffRank), 0, StaffRules::CEO_RANK);
    const std::string title = name + ".." + Root::SYS_TXT["STAFF_RANK_" + std::to_string(rank)] +
                              Root::SYS_TXT["PROMOTION"] + "!";
    const PlayArea area = wiring_.playArea();
    PromotionPopup::Layout layout{area.stageHeight, area.top, area.bottom};
    Weak<StaffCard> self(this);
    // promoted() is called from the popup's callback and not here, so what it sets off waits for
    // the popup.
    auto popup =
        makeRef<PromotionPopup>(record.staffId.value_or(""), title, layout, [self, slot, floor]() {
            if (StaffCard* card = self.get()) card->wiring_.promoted(slot, floor);
        });
    ModalStack::open(popup, area.stage, ModalStack::Veil::Own);
    sounds_.clapSoundPlay();
}

// Posts the firing; the slot is emptied only in onFired(), once the server has agreed, so a
// refusal or a lost request leaves the roster as it was.
void StaffCard::fire(int32_t slot) {
    if (!Root::netManager || !Session::userData) return;
    Weak<StaffCard> self(this);
    Root::showBusyIndicator(true);
    // Without an answer the card comes back, so that the player is not left without a window.
    Root::netManager->fireStaff(
        *Session::userData, slot,
        [self, slot](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            if (StaffCard* card = self.get()) card->onFired(answer, slot);
        },
        [self, slot](const NetFailure&) {
            Root::showBusyIndicator(false);
            if (StaffCard* card = self.get()) card->wiring_.reopen(slot);
        });
}

void StaffCard::onFired(const ServerAnswer& answer, int32_t slot) {
    // A refusal brings the card back and says so.
    if (!answer.equals("success", DONE) || !inRange(roster_.slots, slot)) {
        wiring_.reopen(slot);
        dialogs_.alertRefused();
        return;
    }
    wiring_.staffQuest(kFiringQuest);
    takeBalance(answer, "gamerFame", player_.get(), &PlayerState::fame, topBar_.fameNumText);
    const auto at = static_cast<size_t>(slot);
    // The floor has to be read before clearSlot() empties the record, as fired() needs to know
    // which floor lost its member.
    const int32_t floor = textToInt(roster_.slots[at].staffFloor);
    roster_.clearSlot(at);
    wiring_.fired(floor);
}

// Uses the card's own panel height, so that an education or vacation popup gets the same top as
// the card it covers.
StaffHoldPopup::Layout StaffCard::holdPopupLayout() const {
    const PlayArea area = wiring_.playArea();
    return {area.stageHeight, area.top, area.bottom,
            static_cast<double>(area.panelTop(static_cast<int32_t>(StaffPopup::PANEL_HEIGHT)))};
}

void StaffCard::vacation(int32_t slot) {
    if (!inRange(roster_.slots, slot)) return;
    StaffData& record = roster_.slots[static_cast<size_t>(slot)];
    Weak<StaffCard> self(this);
    // The popup works on the roster's own record, so saveVacation() can read the stress from the
    // slot instead of being handed it.
    auto popup = makeRef<VacationPopup>(record, holdPopupLayout(), [self, slot](int32_t n) {
        if (StaffCard* card = self.get()) card->saveVacation(slot, n);
    });
    popup->onClose([self, slot] {
        StaffCard* card = self.get();
        // The card may have been closed or the roster changed while the popup was up, so both are
        // checked before the card is shown with fresh figures.
        if (!card || !card->popup_ || !inRange(card->roster_.slots, slot)) return;
        card->popup_->setVisible(true);
        card->popup_->refresh(card->roster_.slots[static_cast<size_t>(slot)]);
    });
    ModalStack::open(popup, wiring_.playArea().stage, ModalStack::Veil::Own);
}

void StaffCard::saveVacation(int32_t slot, int32_t questCount) {
    // Kept in a member because the answer arrives later and decides from it whether the vacation
    // counts for the quest.
    vacationQuestCount_ = questCount;
    if (!Root::netManager || !Session::userData || !inRange(roster_.slots, slot)) return;
    // The slot's stress at this moment is sent as a whole value, not as a difference, so the
    // record has to be up to date before the save is called.
    const int32_t stress = textToInt(roster_.slots[static_cast<size_t>(slot)].staffStress);
    Weak<StaffCard> self(this);
    Root::netManager->saveStaffStressIndexOnServer(
        *Session::userData, slot, stress, [self](const ServerAnswer& answer) {
            StaffCard* card = self.get();
            if (card && answer.equals("success", 1) &&
                VacationHold::countsForQuest(card->vacationQuestCount_))
                card->wiring_.staffQuest(kVacationQuest);
        });
}

void StaffCard::educate(int32_t slot) {
    // Education also needs the player, whose money the popup works with and saveEducation() posts.
    if (!inRange(roster_.slots, slot) || !player_) return;
    StaffData& record = roster_.slots[static_cast<size_t>(slot)];
    Weak<StaffCard> self(this);
    EducationPopup::Hooks hooks;
    hooks.onSave = [self, slot](int32_t n) {
        if (StaffCard* card = self.get()) card->saveEducation(slot, n);
    };
    // Changes only the figure in the top bar; the player's record is not touched here.
    hooks.showMoney = [self](int64_t money) {
        if (StaffCard* card = self.get(); card && card->topBar_.moneyNumText)
            card->topBar_.moneyNumText->setText(NumberFormat::style1(money));
    };
    hooks.onNoMoney = [self] {
        if (StaffCard* card = self.get())
            card->dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
    };
    // The hooks are moved into the popup, so they have to be filled in before this line.
    auto popup = makeRef<EducationPopup>(record, player_, StaffTableRow::of(record.staffId).rare,
                                         holdPopupLayout(), std::move(hooks));
    // The close handler belongs to the popup itself; a strong reference in it would form a cycle
    // and keep the popup alive.
    Weak<EducationPopup> closed(popup.get());
    // The grade is taken at the opening and the level at the close, and onEducationClosed() works
    // out the available rank from the two.
    const int32_t grade = popup->grade();
    popup->onClose([self, slot, grade, closed] {
        StaffCard* card = self.get();
        EducationPopup* popup = closed.get();
        if (card && popup) card->onEducationClosed(slot, grade, popup->shownLevel());
    });
    ModalStack::open(popup, wiring_.playArea().stage, ModalStack::Veil::Own);
}

void StaffCard::saveEducation(int32_t slot, int32_t questCount) {
    educationQuestCount_ = questCount;
    if (!Root::netManager || !Session::userData || !inRange(roster_.slots, slot) || !player_)
        return;
    const StaffData& record = roster_.slots[static_cast<size_t>(slot)];
    Weak<StaffCard> self(this);
    // Experience and money go in one request, both as current totals, so the two must already be
    // changed in the records. Money without a value is sent as "0".
    Root::netManager->saveMoneyAndStaffExpOnServer(
        *Session::userData, slot, textToInt(record.staffExp), player_->money.value_or("0"),
        [self](const ServerAnswer& answer) {
            StaffCard* card = self.get();
            // The quest counts only after the server has accepted the save and only if the kept
            // count qualifies.
            if (card && answer.equals("success", 1) &&
                EducationHold::countsForQuest(card->educationQuestCount_))
                card->wiring_.staffQuest(kEducationQuest);
        });
}

void StaffCard::onEducationClosed(int32_t slot, int32_t grade, int32_t level) {
    if (!popup_ || !inRange(roster_.slots, slot)) return;
    StaffData& record = roster_.slots[static_cast<size_t>(slot)];
    // An own reference keeps the card alive to the end of this method, even if changeCeo() leads
    // to popup_ being cleared.
    const Ref<StaffPopup> shown = popup_;
    StaffPopup& card = *shown;
    // Refreshed with the level just reached, so a rank that the education opened up is offered at
    // once.
    card.refresh(record, StaffRules::availableRank(grade, level));
    isChangeVovor = false;
    // Only a member of CEO_RANK changes form, and not below LEVELS_PER_GRADE. From there the level
    // gives the form, and changeCeo() runs only if the record does not have that form's id yet, so
    // closing the popup again at the same form changes nothing.
    if (textToInt(record.staffRank) == StaffRules::CEO_RANK && level >= CeoForm::LEVELS_PER_GRADE) {
        const int32_t form = CeoForm::gradeOfLevel(level);
        if (record.staffId != CeoForm::idOfGrade(form)) {
            wiring_.changeCeo(form);
            isChangeVovor = true;
        }
    }
    if (isChangeVovor && !roster_.slots.empty()) {
        // Read after changeCeo(), and from slot 0 rather than the taught slot, so the star and the
        // art follow the id that slot holds now.
        const std::string ceo = roster_.slots[0].staffId.value_or("");
        card.changeVovorStar(StaffTableRow::of(ceo).rare);
        card.changeVovorArt(ceo);
    }
    // Shown only now, so that the card does not come back with the former star and art.
    card.setVisible(true);
    card.updateAblityText(record);
}

}  // namespace game::screens
