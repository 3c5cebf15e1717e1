// The customer's event project: slot 3 of a floor, offered by a customer in the lobby for an
// hour, taken only by a floor whose staff hold the ranks the project asks for.
#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/figures/FigureState.hpp"
#include "game/view/tower/EventProjectPopup.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

using platform::core::makeRef;

namespace {

// Slots 1 to 3 belong to each floor, and the event project takes the last. It starts only when all
// three are free.
constexpr int32_t kEventSlot = 3;
constexpr int64_t kOfferSeconds = 3600;
constexpr int32_t kTopRank = 5;
constexpr int32_t kFullStress = 99;

// The floor's staff in slot order; only the first four work and count.
std::vector<const StaffData*> countedStaff(const std::vector<StaffData>& slots, int32_t floor) {
    // The pointers lead into the roster's own slots, so the result must be used before the roster
    // changes and not kept.
    std::vector<const StaffData*> found;
    for (const StaffData& staff : slots)
        if (textToInt(staff.staffFloor) == floor) found.push_back(&staff);
    // Staff with equal order keep their roster order, so the cut to the first four always picks
    // the same people from the same roster.
    std::stable_sort(found.begin(), found.end(),
                     [](const StaffData* a, const StaffData* b) { return a->order < b->order; });
    if (found.size() > ProjectRules::DESKS_PER_FLOOR) found.resize(ProjectRules::DESKS_PER_FLOOR);
    return found;
}

// Saves the three fields of the offer together and flushes, so the save does not hold a customer
// without the floor or the time that belongs to him.
void saveOffer(const HomeFiguresState& figures) {
    auto& save = LocalSaveData::getData();
    save.setText("customerId", figures.customerId);
    save.setWhole("customerFloorNum", figures.customerFloorNum);
    save.setWhole("timeStampForCustomer", figures.timeStampForCustomer);
    save.flush();
}

// Changes only the state in memory; saveOffer has to follow for the save to agree. An empty
// customerId is what the other methods read as no offer.
void clearOffer(HomeFiguresState& figures) {
    figures.customerId.clear();
    figures.customerFloorNum = 0;
    figures.timeStampForCustomer = 0;
}

// Floors count from 1, while the condition table is read at floor - 1, so this test must pass
// before the table is touched.
bool isOfferedFloor(int32_t floor) {
    return floor >= 1 && floor <= GameSetting::CUSTOMER_FLOORS;
}

}  // namespace

// Shows the proposal for the customer's current offer. A popup already open is left alone, so
// repeated taps do not stack a second one, and without a valid offer nothing opens.
void HomeFigures::drawProposeEventProjectPopup() {
    if (proposeEventProjectPopup && ModalStack::isOpen(proposeEventProjectPopup.get())) return;
    // One taken down with every other modal (a logout) is let go of first.
    closeProposeEventProjectPopup();
    const int32_t f = figures.customerFloorNum;
    if (figures.customerId.empty() || !isOfferedFloor(f)) return;
    const EventProjectOffer project = wiring_.eventProjectOf(f);
    const auto& conditions = GameSetting::eventProjectConditionArray[f - 1];
    const auto& text = Root::SYS_TXT;

    std::string body = text["PROPOSE_CONDITION"] + " \n";
    // The ranks index the condition row directly from 1 to 5, and each adds its label and the
    // number of staff wanted, parted by commas.
    for (int32_t rank = 1; rank <= kTopRank; ++rank) {
        if (rank > 1) body += ", ";
        body += text["STAFF_RANK_" + std::to_string(rank)] + std::to_string(conditions[rank]) +
                text["STAFF_COUNT"];
    }
    body += " \n";
    body += text["MONEY_EQ"] + "-" + NumberFormat::style1(project.requireMoney) + "\n\n";
    body += text["PROPOSE_EXPLAIN"] + " \n" + project.description + "\n\n";
    body += text["PROPOSE_REWARD"] + " \n";
    body += text["MONEY_EQ"] + NumberFormat::style1(project.rewardMoney) +
            text["PROPOSE_EXP_TICKET_0"] + " \n\n";
    body += text["PROPOSE_EXP_TICKET_1"];

    // An offer made 600 seconds ago has 3000 left. One made 4000 seconds ago would give -400,
    // which is raised to 0.
    const int64_t left = std::max<int64_t>(
        kOfferSeconds - (Session::timeStampFromServer - figures.timeStampForCustomer), 0);
    platform::display::Sprite* overlay = home_.overlay();
    // The overlay's own stage is preferred, then the current one. With neither, the popup is sized
    // from the app settings.
    auto* onStage =
        overlay && overlay->stage() ? overlay->stage() : platform::display::Stage::current();
    const double width = onStage ? onStage->stageWidth() : AppSettings::width;
    const double height = onStage ? onStage->stageHeight() : AppSettings::height;
    auto popup = makeRef<EventProjectPopup>(
        "(" + std::to_string(f) + "F) " + project.title, body,
        text["REMAIN_TIME"] + NumberFormat::secondToHour(left), width, height, home_.topbarHeight,
        [this](EventProjectPopup::Choice choice) {
            sounds_.buttonSoundPlay();
            // The popup closes before the choice is acted on, so an alert raised below does not
            // stand over it. Only No ends the offer; Yes goes on to the checks, and a refusal
            // there leaves the offer as it was.
            closeProposeEventProjectPopup();
            if (choice == EventProjectPopup::Choice::No) sendCustomerAway();
            if (choice != EventProjectPopup::Choice::Yes) return;
            // The offer may have changed while the proposal was up.
            const int32_t floor = figures.customerFloorNum;
            if (figures.customerId.empty() || !isOfferedFloor(floor)) return;
            if (!checkStaffRankForEventProject(floor)) {
                dialogs_.alert(Root::SYS_TXT["ALERT_NOT_MATCH_STAFFRANK"]);
                return;
            }
            // Any one of the counted four can hold up the start: a stress of 99 still passes, 100
            // does not. Staff beyond the fourth are not looked at.
            for (const StaffData* member : countedStaff(roster.slots, floor))
                if (textToInt(member->staffStress) > kFullStress) {
                    dialogs_.alert(Root::SYS_TXT["ALERT_FULL_STRESS"]);
                    return;
                }
            eventProjectStart(floor);
        });
    proposeEventProjectPopup = popup;
    // This text belongs to the popup, so closeProposeEventProjectPopup must let go of it together
    // with the popup.
    remainTimeForCustomerText = popup->timeLeftText();
    ModalStack::open(popup, onStage, ModalStack::Veil::Own);
}

// May be called with no popup up. The reference is taken out of the field first, and the local one
// holds the popup until it has been closed, removed and disposed.
void HomeFigures::closeProposeEventProjectPopup() {
    if (!proposeEventProjectPopup) return;
    const auto popup = std::move(proposeEventProjectPopup);
    remainTimeForCustomerText = nullptr;
    ModalStack::close(popup.get());
    popup->removeFromParent();
    popup->dispose();
}

// Ends the offer for good: the figure and its button go, and the emptied offer is saved so that
// the save no longer names the customer.
void HomeFigures::sendCustomerAway() {
    if (customerArt) {
        customerArt->removeFromParent(true);
        customerArt = nullptr;
    }
    figures.customerState = FigureState::STOP;
    if (auto* button = home_.eventProjectBtn()) button->setVisible(false);
    clearOffer(figures);
    saveOffer(figures);
}

// Compares the ranks of the same staff that countedStaff lets work, so a fifth person with a
// fitting rank does not help to meet the condition.
bool HomeFigures::checkStaffRankForEventProject(int32_t floorNum) {
    std::vector<int32_t> ranks;
    for (const StaffData* member : countedStaff(roster.slots, floorNum))
        ranks.push_back(textToInt(member->staffRank));
    return GameSetting::eventProjectConditionMet(floorNum, ranks);
}

// Checks the floor once more, then hands over to the wiring. Each refusal leaves the offer
// untouched.
void HomeFigures::eventProjectStart(int32_t floorNum) {
    if (!isOfferedFloor(floorNum)) return;
    for (int32_t slot = 1; slot <= kEventSlot; ++slot) {
        // Three entries to a floor: floor 2 has entries 3, 4 and 5, its slot 3 being entry 5. The
        // value -1 means not started, and an entry beyond the array counts as free.
        const size_t k = static_cast<size_t>((floorNum - 1) * 3 + slot - 1);
        if (k < tower.projectStartTimeArray.size() && tower.projectStartTimeArray[k] != -1) {
            dialogs_.alert(std::to_string(floorNum) + Root::SYS_TXT["ALERT_ALREADY_PROJ_STARTED"]);
            return;
        }
    }
    // The sums come from the floor's staff; a work sum of 0 means there is nobody to do the
    // project.
    const FloorWork work = wiring_.floorWorkOf(floorNum);
    if (work.sumOfWork == 0) {
        dialogs_.alert(Root::SYS_TXT["ALERT_NOT_SETTED_STAFF"]);
        return;
    }
    // The offer stays, with its customer and button, until the server has started it: a start
    // refused or lost leaves it to be taken again. The busy sign keeps a second start out.
    wiring_.projectStart(floorNum, kEventSlot, work.sumOfWork, work.sumOfSynergy);
}

}  // namespace game::screens
