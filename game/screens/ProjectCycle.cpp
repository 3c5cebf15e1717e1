/*
 * Runs a floor's projects from start through finish to reward, sending each step to the server and
 * changing the tower's arrays only once it has agreed. A start writes a time into
 * projectStartTimeArray, a finish sets projectCompleteArray, and collecting clears both, so that
 * the floor can be idle again. The answers also set Session::timeStampFromServer, from which
 * remaining times are worked out. Callbacks hold the cycle weakly, since an answer may come after
 * it is gone, and the busy sign raised for a request has to be lowered on every way out.
 */
#include "game/screens/ProjectCycle.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/BeginnersWingsRules.hpp"
#include "game/app/tables/CeoForm.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/figures/FigureState.hpp"
#include "game/view/floor/FloorTeam.hpp"

namespace game::screens {

using platform::core::Weak;

namespace {

// Projects lie in flat arrays, three to a floor: slot s (1 to 3) of floor f has index (f - 1) * 3
// + s - 1. Floor 2's third slot is index 5, and index 5 gives back floor 5 / 3 + 1 = 2 and slot 5
// % 3 + 1 = 3.
constexpr int32_t kSlots = 3;
constexpr int32_t kDesks = ProjectRules::DESKS_PER_FLOOR;
// The highest stress at which a floor still joins work-all; one member at 100 holds the whole
// floor back.
constexpr int32_t kWorkableStress = 99;
// The staffRank by which getProjectReward knows the CEO, whose form follows his level.
constexpr int32_t kCeoRank = 6;
constexpr const char* kRunningSound = "RunningSoundLink";

// An empty reference is passed over, so callers need not check whether a button or figure has been
// built.
template <typename Ref>
void setShown(const Ref& object, bool shown) {
    if (object) object->setVisible(shown);
}

void setText(const platform::core::Ref<platform::display::TextField>& field,
             const std::string& text) {
    if (field) field->setText(text);
}

template <typename Number>
std::string numberFormat(Number number) {
    return NumberFormat::style1(number);
}

// Commas go between the items only: 1, 3 and 4 become "1,3,4", and an empty list gives an empty
// text.
std::string joined(const std::vector<int32_t>& items) {
    std::string text;
    for (const int32_t item : items) {
        if (!text.empty()) text += ',';
        text += std::to_string(item);
    }
    return text;
}

// Roster slots index the state array directly. A slot past its end is skipped; the array is not
// grown.
void setFigureStates(const std::vector<size_t>& staff, int32_t state,
                     std::vector<int32_t>& states) {
    for (const size_t slot : staff)
        if (inRange(states, slot)) states[slot] = state;
}

}  // namespace

// Records and Home are bundles of references, so the copies stay bound to their owners' variables:
// a player, tower or table replaced later is seen at the next read. Those variables must outlive
// the cycle.
ProjectCycle::ProjectCycle(Records records, Home home, Dialogs& dialogs, GameSounds& sounds,
                           TopBar& topBar, TutorialDirector& tutorialDirector, Wiring wiring)
    : records_(records),
      home_(home),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      tutorialDirector_(tutorialDirector),
      wiring_(std::move(wiring)) {}

// Gives positions in the roster, not staff ids. Their order counts, since getProjectReward numbers
// its staff fields by it and stops after kDesks of them.
std::vector<size_t> ProjectCycle::staffOnFloor(int32_t floor) const {
    std::vector<size_t> slots;
    for (size_t i = 0; i < records_.roster.slots.size(); ++i)
        if (textToInt(records_.roster.slots[i].staffFloor) == floor) slots.push_back(i);
    return slots;
}

// A floor without staff gives false, so projectStartAll checks for staff separately.
bool ProjectCycle::anyWornOut(int32_t floor) const {
    for (const size_t slot : staffOnFloor(floor))
        if (textToInt(records_.roster.slots[slot].staffStress) > kWorkableStress) return true;
    return false;
}

// A start time of -1 marks an unused slot. A finished project keeps its start time until
// getProjectReward clears it, so a floor with an uncollected reward is not idle. An index past the
// array's end counts as unused.
bool ProjectCycle::isFloorIdle(int32_t floor) const {
    const Tower& tower = records_.tower;
    for (int32_t s = 0; s < kSlots; ++s) {
        const int32_t k = (floor - 1) * kSlots + s;
        if (inRange(tower.projectStartTimeArray, k) && tower.projectStartTimeArray[k] != -1)
            return false;
    }
    return true;
}

// Takes the zero-based index and turns it into a slot for the table row, as 4 % 3 + 1 = 2. The
// start time and the clock must be stored before the call, because the remaining time is worked
// out from the tower and Session::timeStampFromServer.
void ProjectCycle::announceStart(int32_t floor, int32_t projectIndex) {
    const ProjectRow row = getProjectRequiredMoneyAndTime(floor, projectIndex % kSlots + 1);
    const std::vector<size_t> staff = staffOnFloor(floor);
    makeNotification(
        floor, getProjectTimes(row.requireTime, static_cast<int32_t>(staff.size()), projectIndex)
                   .projectRemainTime);
    setFigureStates(staff, FigureState::RUN, records_.figures.staffStateArray);
}

// The player's record keeps the server's text unformatted, since projectStartAll parses it as a
// number; only the label gets the formatted one. Without a player record neither changes.
void ProjectCycle::takeMoney(const ServerAnswer& answer) {
    if (!records_.player) return;
    records_.player->money = answer.text("gamerMoney");
    setText(topBar_.moneyNumText, numberFormat(answer.text("gamerMoney")));
}

// Desks are numbered through the whole tower, so a floor owns the kDesks entries from (floor - 1)
// * kDesks on. The sleep flags are cleared whichever window is up, while bubbles and smoke buttons
// are touched only when home is current.
void ProjectCycle::wakeFloor(int32_t floor) {
    Tower& tower = records_.tower;
    bool changed = false;
    const bool onHome = wiring_.isHomeCurrent();
    for (int32_t d = (floor - 1) * kDesks; d < floor * kDesks; ++d) {
        if (!inRange(tower.sleepingStaffArray, d) || tower.sleepingStaffArray[d] != 1) continue;
        tower.sleepingStaffArray[d] = 0;
        changed = true;
        if (!onHome || !home_.figures) continue;
        HomeFigures& figures = *home_.figures;
        if (inRange(figures.sleepingBubbleArray, d))
            setShown(figures.sleepingBubbleArray[d], false);
        // A woken desk whose PC is broken keeps its smoke button, as waking the sleeper does not
        // mend the PC.
        const bool broken = inRange(tower.brokenPCArray, d) && tower.brokenPCArray[d] == 1;
        if (!broken && inRange(figures.smokeBtnArray, d)) setShown(figures.smokeBtnArray[d], false);
    }
    // Without a sleeper the saved list is still right, so nothing is written.
    if (!changed) return;
    auto& save = LocalSaveData::getData();
    save.setList("sleepingStaffArray", nlohmann::json(tower.sleepingStaffArray));
    save.flush();
}

// Only the alpha is set: a button that hideHomeButtons has hidden stays hidden.
void ProjectCycle::restoreCollectAll() {
    if (home_.tower && home_.tower->allMoneyGetBtn) home_.tower->allMoneyGetBtn->setAlpha(1);
}

void ProjectCycle::keepTimeBonusRatio(int32_t projectIndex, const ServerAnswer& answer) {
    if (inRange(records_.tower.projectTimeBonusRatioArray, projectIndex))
        records_.tower.projectTimeBonusRatioArray[projectIndex] =
            BeginnersWingsRules::knownRatio(answer.toInt64("projectTimeBonusRatio"));
}

void ProjectCycle::hideHomeButtons() {
    if (!home_.tower) return;
    setShown(home_.tower->allWorkBtn, false);
    setShown(home_.tower->allMoneyGetBtn, false);
}

void ProjectCycle::makeNotification(int32_t _floorNum, int32_t _remainTime) {
    const std::string ceoName = !records_.player ? "" : records_.player->ceoName.value_or("");
    wiring_.leave(DeviceNotification::projectDone(Root::SYS_TXT, _floorNum, ceoName), _remainTime);
}

// The id comes from the floor alone, so the caller need not know which of the three slots was
// running.
void ProjectCycle::cancelNotification(int32_t _floorNum) {
    wiring_.takeBack(DeviceNotification::PROJECT_DONE_BASE + _floorNum);
}

ProjectRow ProjectCycle::getProjectRequiredMoneyAndTime(int32_t _floorNum,
                                                        int32_t _projectNum) const {
    return ProjectRow::of(records_.tables, _floorNum, _projectNum);
}

int32_t ProjectCycle::getProjectRequireTime(int32_t floor, int32_t slot) const {
    return getProjectRequiredMoneyAndTime(floor, slot).requireTime;
}

// The clock handed on is the one in Session, which the answers set to the server's time, so no
// device clock enters here.
ProjectTimes ProjectCycle::getProjectTimes(int32_t projectRequireTime, int32_t countStaff,
                                           int32_t projectOrder, int32_t tempSum) const {
    return ProjectTimes::of(records_.tower, Session::timeStampFromServer,
                            wiring_.isBeginnersWingsEnabled(), projectRequireTime, countStaff,
                            projectOrder, tempSum);
}

// Worked out anew from the roster at each call, so the sums follow the staff as they stand.
ProjectCycle::FloorWork ProjectCycle::floorWorkOf(int32_t floorNum) const {
    const FloorTeam team = FloorTeam::of(records_.roster.slots, records_.roster.slotLimit, floorNum,
                                         FloorTeam::gameLookups());
    return {team.workSum, team.synergy};
}

// The order sent here counts from 1: floor 2, room 3 gives 3 + 3 = 6. The answer's projectOrder is
// read on the same count, hence p - 1 = 5 as the array index. projectFinish and getProjectReward
// use the zero-based index instead, so the two must not be mixed.
void ProjectCycle::projectStart(int32_t floorNum, int32_t roomNum, int32_t sumOfWork,
                                int32_t sumOfSynergy) {
    if (!Root::netManager || !Session::userData) return;
    const int32_t order = (floorNum - 1) * kSlots + roomNum;
    const ProjectRow row = getProjectRequiredMoneyAndTime(floorNum, roomNum);
    Root::showBusyIndicator(true);
    Weak<ProjectCycle> self(this);
    // Slot 3 is the customer's project and sends his time stamp; slots 1 and 2 send 0.
    Root::netManager->projectStarTtime(
        *Session::userData, order, sumOfWork, sumOfSynergy, row.requireMoney,
        roomNum == kSlots ? records_.figures.timeStampForCustomer : 0,
        [self, floorNum, roomNum](const ServerAnswer& answer) {
            ProjectCycle* c = self.get();
            if (!c) return Root::showBusyIndicator(false);
            // Tested before the general refusal, so that a lack of money gets its own text.
            if (answer.equals("success", 2)) {
                c->dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY_PROJ"]);
                return Root::showBusyIndicator(false);
            }
            Tower& tower = c->records_.tower;
            const int32_t p = answer.toInt("projectOrder");
            if (!answer.equals("success", 1) || !inRange(tower.projectStartTimeArray, p - 1)) {
                c->dialogs_.alertRefused();
                return Root::showBusyIndicator(false);
            }
            // The clock comes first: the start time below is copied from it, and announceStart
            // later measures the remaining time against it.
            Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
            c->takeMoney(answer);
            c->wiring_.projectQuest(p - 1);
            c->wiring_.questBadge();
            if (inRange(tower.sumOfWorkArray, p - 1))
                tower.sumOfWorkArray[p - 1] = answer.toInt("sumOfWork");
            tower.projectStartTimeArray[p - 1] = Session::timeStampFromServer;
            c->keepTimeBonusRatio(p - 1, answer);

            // Home is built anew before its buttons are hidden; in the other order the fresh
            // tower's buttons would be left as they were built. The third slot counts as the
            // customer's project.
            c->wiring_.rebuildHome(roomNum == kSlots);
            c->hideHomeButtons();
            c->announceStart(floorNum, p - 1);
            c->sounds_.playEffect(kRunningSound);
            c->tutorialDirector_.tutorialStep(TutorialSite::PROJECT_START);
            Root::showBusyIndicator(false);
        });
}

// Picks the floors from the lowest up and sends them in one request. The three lists run in step:
// entry i of works and synergies belongs to entry i of floors, so a floor has to be added to all
// of them or to none.
void ProjectCycle::projectStartAll(int32_t, int32_t roomNum) {
    if (!Root::netManager || !Session::userData || !records_.player) return;
    const Tower& tower = records_.tower;
    const double money = LooseNumber::parse(records_.player->money.value_or("")).value_or(0);
    std::vector<int32_t> floors, works, synergies;
    double total = 0;
    for (int32_t f = 1; f <= tower.currentMaxFloorNum; ++f) {
        // This array is indexed by the floor number itself, unlike the project arrays, where floor
        // 1 starts at index 0.
        if (!inRange(tower.isStaffExistOnFloorArray, f) || tower.isStaffExistOnFloorArray[f] != 1)
            continue;
        if (anyWornOut(f)) continue;
        const FloorWork work = floorWorkOf(f);
        if (!isFloorIdle(f) || work.sumOfWork == 0) continue;
        // Only slot 2 has its price counted; for slot 1 the total sent stays 0. With 100 in hand
        // and prices of 60, 50 and 40, the first floor fits, the second would make 110 and is
        // skipped, and the third brings the total to exactly 100.
        if (roomNum == 2) {
            // A floor that does not fit is passed over; a cheaper one above may still fit.
            const double cost = getProjectRequiredMoneyAndTime(f, 2).requireMoney;
            if (total + cost > money) continue;
            total += cost;
        }
        floors.push_back(f);
        works.push_back(work.sumOfWork);
        synergies.push_back(work.sumOfSynergy);
    }
    if (floors.empty()) {
        // No request goes out, so no answer will set the button's alpha back; it is done here.
        if (home_.tower && home_.tower->allWorkBtn) home_.tower->allWorkBtn->setAlpha(1);
        if (roomNum == 2) dialogs_.alert(Root::SYS_TXT["ALERT_CHECK_MONEY_STRESS"]);
        return;
    }
    Root::showBusyIndicator(true);
    Weak<ProjectCycle> self(this);
    Root::netManager->workTogether(
        *Session::userData, roomNum, joined(floors), joined(works), joined(synergies), total,
        [self, roomNum, floors, works](const ServerAnswer& answer) {
            // Lowered before the cycle is looked up, so the sign goes even if the cycle is gone.
            Root::showBusyIndicator(false);
            ProjectCycle* c = self.get();
            if (!c) return;
            const platform::core::Ref<HomeTower>& home = c->home_.tower;
            if (home && home->allWorkBtn) home->allWorkBtn->setAlpha(1);
            if (!answer.equals("success", 1)) {
                c->dialogs_.alert(Root::SYS_TXT["ALERT_ERR_RETRY"]);
                return;
            }
            c->takeMoney(answer);
            Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
            Tower& tower = c->records_.tower;
            // Goes through the captured copies of the lists sent, not the present roster, which
            // may have changed while the request was out. For slot 2 of floor 3 the index is 2 * 3
            // + 1 = 7.
            for (size_t i = 0; i < floors.size(); ++i) {
                const int32_t k = (floors[i] - 1) * kSlots + (roomNum - 1);
                if (!inRange(tower.projectStartTimeArray, k) || !inRange(tower.sumOfWorkArray, k))
                    continue;
                c->wiring_.projectQuest(k);
                // The answer carries no sums: each floor keeps the one it was started with.
                tower.sumOfWorkArray[k] = works[i];
                tower.projectStartTimeArray[k] = Session::timeStampFromServer;
                c->keepTimeBonusRatio(k, answer);
                c->announceStart(floors[i], k);
            }
            c->wiring_.questBadge();
            c->sounds_.playEffect(kRunningSound);
            c->hideHomeButtons();
            c->wiring_.makeHomeCurrent();
        });
}

// A refusal raises no alert and leaves projectCompleteArray as it was, so the tick can ask again.
// On success the flag is set before the floor view is redrawn, because that view shows the reward
// button for a finished project.
void ProjectCycle::projectFinish(int32_t _projectNum) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<ProjectCycle> self(this);
    Root::netManager->projectImmediateComplete(
        *Session::userData, _projectNum, [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            ProjectCycle* c = self.get();
            if (!c) return;
            // Done ahead of the success check, so a refused report can correct the clock too.
            if (answer.number("currentTime"))
                Session::timeStampFromServer = answer.toInt64("currentTime");
            Tower& tower = c->records_.tower;
            const int32_t p = answer.toInt("projectOrder");
            if (!answer.equals("success", 1) || !inRange(tower.projectCompleteArray, p)) return;
            tower.projectCompleteArray[p] = 1;
            const int32_t floor = p / kSlots + 1;
            HomeFiguresState& figures = c->records_.figures;
            // While another window is up, the stop is written to beforeStaffStateArray instead of
            // the array used with home current.
            setFigureStates(c->staffOnFloor(floor), FigureState::STOP,
                            c->wiring_.isHomeCurrent() ? figures.staffStateArray
                                                       : figures.beforeStaffStateArray);
            c->cancelNotification(floor);
            c->wakeFloor(floor);
            // The floor's view trades the finished card's finish button for its reward button.
            if (c->wiring_.isFloorViewShown(floor)) c->wiring_.redrawFloorView(floor);
            c->tutorialDirector_.tutorialFinished(TutorialSite::PROJECT_FINISH_YES);
        });
}

// Payment and finish are two requests. The second goes out only after the server has confirmed the
// first, and it takes the project index from that answer. The new cube balance is stored before
// the report, so it stands even if the report is refused.
void ProjectCycle::usingCubeForProject(int32_t _projectOrder, int32_t _cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<ProjectCycle> self(this);
    Root::netManager->usingCubeForProject(
        *Session::userData, _projectOrder, _cubeNum, [self](const ServerAnswer& answer) {
            ProjectCycle* c = self.get();
            if (c && answer.equals("success", 1)) {
                if (c->records_.player) c->records_.player->cube = answer.text("gamerCube");
                setText(c->topBar_.cubeNumText, numberFormat(answer.text("gamerCube")));
                // The finish report's own wait keeps the busy sign up until it is answered.
                c->projectFinish(answer.toInt("projectOrder"));
            } else if (c) {
                // A price refused as too low was worked out on a clock ahead of the server's.
                if (answer.has("serverTimeStamp"))
                    Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
                // The alert lies over the secretary's box, so the player can close it.
                c->tutorialDirector_.tutorialFinishRefused(TutorialSite::PROJECT_FINISH_YES);
                if (answer.equals("success", 2))
                    c->dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
                else
                    c->dialogs_.alertRefused();
            }
            Root::showBusyIndicator(false);
        });
}

// Exactly one row is collected per call. With onComplete given, a successful answer leaves the
// busy sign up and the callback must lower it; without it the sign is lowered here. A refusal, or
// a floor with nothing to collect, lowers the sign and calls neither callback, which is how a
// chain of collections ends. onFail is called for a transport failure only and must lower the sign
// itself.
void ProjectCycle::getProjectReward(int32_t floorNum, std::function<void()> onComplete,
                                    std::function<void()> onFail) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    const Tower& tower = records_.tower;
    // 0 means that nothing was found. The loop does not stop at a hit, so the highest finished
    // slot wins: with slots 1 and 3 finished, slot is 3.
    int32_t slot = 0;
    for (int32_t j = 0; j < kSlots; ++j) {
        const int32_t k = (floorNum - 1) * kSlots + j;
        if (inRange(tower.projectCompleteArray, k) && tower.projectCompleteArray[k] == 1)
            slot = j + 1;
    }
    if (slot == 0) {
        // Nothing of the floor's waits to be collected.
        restoreCollectAll();
        return Root::showBusyIndicator(false);
    }
    const ProjectRow row = getProjectRequiredMoneyAndTime(floorNum, slot);
    RequestForm form = NetManager::credentialForm(*Session::userData);
    // floor_num counts from 1 but project_num from 0: floor 2 with slot 3 sends 2 and 5.
    form.setInt("floor_num", floorNum)
        .setInt("project_num", (floorNum - 1) * kSlots + slot - 1)
        .setInt("reward_money", row.rewardMoney)
        .setInt("reward_fame", row.rewardFame)
        .setInt("reward_cube", row.rewardCube)
        .setInt("cube_random", row.cubeRandom)
        .setInt("exp_for_gamer", row.userExp)
        .setInt("exp_for_staff", row.staffExp)
        .setInt("staff_stress", row.staffStress);
    std::vector<size_t> staff = staffOnFloor(floorNum);
    // The field names count from 1 and the vector from 0. Members beyond kDesks are left out, and
    // a smaller team simply sends fewer fields.
    for (size_t n = 1; n <= staff.size() && n <= static_cast<size_t>(kDesks); ++n) {
        const size_t s = staff[n - 1];
        form.setInt("selected_staff_order" + std::to_string(n), static_cast<int32_t>(s))
            .setInt("selected_staff_star" + std::to_string(n),
                    StaffTableRow::of(records_.roster.slots[s].staffId).rare);
    }

    NetManager::OnFail failure;
    // Without onFail the handler is passed on empty, so nothing of the cycle runs on a transport
    // failure.
    if (onFail) failure = [onFail](const NetFailure&) { onFail(); };
    Weak<ProjectCycle> self(this);
    Root::netManager->getReward(
        std::move(form),
        [self, rewardMoney = row.rewardMoney, onComplete](const ServerAnswer& answer) {
            ProjectCycle* c = self.get();
            if (!c) return Root::showBusyIndicator(false);
            // onFail is not called for a refusal, so the clean-up has to happen here.
            if (!answer.equals("success", 1)) {
                // A refusal stops here: no busy sign stays up and collect-all works again.
                c->restoreCollectAll();
                return Root::showBusyIndicator(false);
            }
            c->takeMoney(answer);
            c->wiring_.billRain(rewardMoney);
            if (c->records_.player) {
                PlayerState& gamer = *c->records_.player;
                gamer.fame = answer.text("gamerFame");
                setText(c->topBar_.fameNumText, numberFormat(answer.text("gamerFame")));
                gamer.gamerExp = answer.text("gamerExp");
                c->wiring_.refreshLevel();
                gamer.ticket = answer.text("gamerTicket");
            }
            StaffRoster& roster = c->records_.roster;
            for (int32_t n = 1; n <= kDesks; ++n) {
                const std::string order =
                    answer.text(ServerAnswer::numbered("selectedStaffOrder", n));
                const int32_t s = answer.toInt(ServerAnswer::numbered("selectedStaffOrder", n));
                // A desk without a member has an empty order; it is skipped on the text itself,
                // whatever number that text would parse to. The range check covers a roster that
                // no longer has the slot.
                if (order.empty() || !inRange(roster.slots, s)) continue;
                StaffData& member = roster.slots[static_cast<size_t>(s)];
                member.staffExp = answer.text(ServerAnswer::numbered("selectedStaffExp", n));
                member.staffStress = answer.text(ServerAnswer::numbered("selectedStaffStress", n));
                // The new experience is already stored at this point, and the CEO's grade is read
                // from it, so the stores above must stay ahead of this check.
                if (textToInt(member.staffRank) != kCeoRank) continue;
                const int32_t grade =
                    CeoForm::gradeOfLevel(StaffRules::levelOf(textToInt(member.staffExp)));
                // Comparing ids keeps a CEO who already has the form from changing into it again
                // at each reward. Grade 1 is never applied here.
                if (grade > 1 && member.staffId != CeoForm::idOfGrade(grade)) c->changeVovor(grade);
            }
            Tower& tower = c->records_.tower;
            const int32_t p = answer.toInt("projectOrder");
            // The three arrays are checked together, so a project is reset in all of them or in
            // none. Start time -1 makes the slot idle again, and the cleared complete flag keeps
            // it from being collected twice.
            if (inRange(tower.projectStartTimeArray, p) && inRange(tower.projectCompleteArray, p) &&
                inRange(tower.sumOfWorkArray, p)) {
                tower.sumOfWorkArray[p] = 0;
                tower.projectStartTimeArray[p] = -1;
                if (inRange(tower.projectTimeBonusRatioArray, p))
                    tower.projectTimeBonusRatioArray[p] = BeginnersWingsRules::NO_BONUS;
                tower.projectCompleteArray[p] = 0;
                const int32_t floor = p / kSlots + 1;
                const int32_t at = floor - 1;
                HomeTower* home = c->home_.tower.get();
                // Home's entries count floors from 0, so floor 2 is entry 1. They are touched only
                // with home current.
                if (c->wiring_.isHomeCurrent() && home && inRange(home->getRewardBtnArray, at)) {
                    setShown(home->projectGageBackImgArray[at], false);
                    setShown(home->projectRedGageArray[at], false);
                    setShown(home->projectRemainTimeArray[at], false);
                    setShown(home->getRewardBtnArray[at], false);
                }
                // The floor view shows the collected card idle again.
                if (c->wiring_.isFloorViewShown(floor)) c->wiring_.redrawFloorView(floor);
            }
            // With a modal up, the tickets are still credited above and only the message is left
            // out.
            const int32_t tickets = answer.toInt("getCubeNum");
            if (tickets > 0 && !c->wiring_.isWindowOpen())
                c->dialogs_.alert(Root::SYS_TXT["ALERT_GET_TICKET_3_PROJ_0"] +
                                  std::to_string(tickets) +
                                  Root::SYS_TXT["ALERT_GET_TICKET_3_PROJ_1"]);
            c->sounds_.coinSoundPlay();
            c->tutorialDirector_.tutorialStep(TutorialSite::PROJECT_REWARD);
            // In a chain the callback starts the next floor's request, so it runs after this
            // floor's slot has been cleared.
            if (onComplete)
                onComplete();
            else
                Root::showBusyIndicator(false);
            c->wiring_.ratingPrompt();
        },
        std::move(failure));
}

// Collects one floor after another: the answer for one floor calls next, which asks for the
// following one. The list of floors is fixed at the start, so a project that finishes during the
// run waits for another collect-all.
void ProjectCycle::getAllProjectReward() {
    struct Chain {
        std::vector<int32_t> floors;
        size_t at = 0;
        std::function<void()> next;
    };
    auto chain = std::make_shared<Chain>();
    const Tower& tower = records_.tower;
    // Index order gives the floors from the lowest up: indexes 1 and 5 become floors 1 and 2.
    for (size_t k = 0; k < tower.projectCompleteArray.size(); ++k)
        if (tower.projectCompleteArray[k] == 1)
            chain->floors.push_back(static_cast<int32_t>(k) / kSlots + 1);
    if (chain->floors.empty()) return restoreCollectAll();

    Weak<ProjectCycle> self(this);
    // Handed to every request of the chain. It lowers the busy sign itself, since getProjectReward
    // leaves that to onFail.
    auto failed = [self] {
        ProjectCycle* c = self.get();
        if (c) {
            c->dialogs_.alert(Root::SYS_TXT["ALERT_ERR_RETRY"]);
            c->restoreCollectAll();
        }
        Root::showBusyIndicator(false);
    };
    // Holds the chain weakly, so that the chain does not keep itself alive.
    std::weak_ptr<Chain> weakChain = chain;
    chain->next = [self, weakChain, failed] {
        ProjectCycle* c = self.get();
        auto link = weakChain.lock();
        // The collection just answered kept its busy sign up for this step.
        Root::showBusyIndicator(false);
        if (!c || !link) return;
        // The counter moves on before it is used, because floors[0] was asked for by the first
        // call below. With two floors, the first answer makes it 1 and asks for floors[1]; the
        // second makes it 2 and ends the run.
        if (++link->at >= link->floors.size()) return c->restoreCollectAll();
        c->getProjectReward(
            link->floors[link->at], [link] { link->next(); }, failed);
    };
    // The completion callback holds the chain strongly, so the request under way is what keeps it
    // alive. Once no further request takes it over, the chain is released.
    getProjectReward(
        chain->floors[0], [chain] { chain->next(); }, failed);
}

}  // namespace game::screens
