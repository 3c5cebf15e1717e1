// The project cycle: a floor's staff start a project (one floor, or every idle floor at once),
// the tick reports it finished when its time is up, cubes may finish it sooner, and its reward
// is collected floor by floor or for all floors in a chain. Every balance comes from the
// server's answers.
#include <algorithm>
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/BeginnersWingsRules.hpp"
#include "game/app/tables/CeoForm.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/utils/SoundManager.hpp"
#include "game/view/figures/FigureState.hpp"
#include "game/view/floor/FloorTeam.hpp"

namespace game {

namespace {

constexpr int32_t kSlots = 3;
constexpr int32_t kDesks = ProjectRules::DESKS_PER_FLOOR;
constexpr int32_t kWorkableStress = 99;
constexpr int32_t kCeoRank = 6;
constexpr const char* kRunningSound = "RunningSoundLink";

template <typename Ref>
void setShown(const Ref& object, bool shown) {
    if (object) object->setVisible(shown);
}

void setText(const Main::TextRef& field, const std::string& text) {
    if (field) field->setText(text);
}

// The slots of the floor's staff, in slot order.
std::vector<size_t> staffOnFloor(const Main& m, int32_t floor) {
    std::vector<size_t> slots;
    for (size_t i = 0; i < m.roster.slots.size(); ++i)
        if (textToInt(m.roster.slots[i].staffFloor) == floor) slots.push_back(i);
    return slots;
}

bool anyWornOut(const Main& m, int32_t floor) {
    for (const size_t slot : staffOnFloor(m, floor))
        if (textToInt(m.roster.slots[slot].staffStress) > kWorkableStress) return true;
    return false;
}

bool isFloorIdle(const Main& m, int32_t floor) {
    for (int32_t s = 0; s < kSlots; ++s) {
        const int32_t k = (floor - 1) * kSlots + s;
        if (inRange(m.tower.projectStartTimeArray, k) && m.tower.projectStartTimeArray[k] != -1)
            return false;
    }
    return true;
}

void setFigureStates(Main& m, int32_t floor, int32_t state, std::vector<int32_t>& states) {
    for (const size_t slot : staffOnFloor(m, floor))
        if (inRange(states, slot)) states[slot] = state;
}

// Local notification and figures of a floor whose project has just started.
void announceStart(Main& m, int32_t floor, int32_t projectIndex) {
    const Main::ProjectRow row = m.getProjectRequiredMoneyAndTime(floor, projectIndex % kSlots + 1);
    const auto staff = static_cast<int32_t>(staffOnFloor(m, floor).size());
    m.makeNotification(floor,
                       m.getProjectTimes(row.requireTime, staff, projectIndex).projectRemainTime);
    setFigureStates(m, floor, FigureState::RUN, m.figures.staffStateArray);
}

void takeMoney(Main& m, const ServerAnswer& answer) {
    if (!m.player) return;
    m.player->money = answer.text("gamerMoney");
    setText(m.topBar.moneyNumText, Main::numberFormat(answer.text("gamerMoney")));
}

void playRunning(const Main& m) {
    if (m.isEffectOn) SoundManager::playEffect(kRunningSound);
}

std::string joined(const std::vector<int32_t>& items) {
    std::string text;
    for (const int32_t item : items) {
        if (!text.empty()) text += ',';
        text += std::to_string(item);
    }
    return text;
}

// Sleepers of the finished floor wake; the desks of other floors keep theirs.
void wakeFloor(Main& m, int32_t floor) {
    bool changed = false;
    const bool onHome = m.windowRouter.current() == Main::HOME_WINDOW;
    for (int32_t d = (floor - 1) * kDesks; d < floor * kDesks; ++d) {
        if (!inRange(m.tower.sleepingStaffArray, d) || m.tower.sleepingStaffArray[d] != 1) continue;
        m.tower.sleepingStaffArray[d] = 0;
        changed = true;
        if (!onHome) continue;
        if (inRange(m.homeFigures->sleepingBubbleArray, d))
            setShown(m.homeFigures->sleepingBubbleArray[d], false);
        const bool broken = inRange(m.tower.brokenPCArray, d) && m.tower.brokenPCArray[d] == 1;
        if (!broken && inRange(m.homeFigures->smokeBtnArray, d))
            setShown(m.homeFigures->smokeBtnArray[d], false);
    }
    if (!changed) return;
    auto& save = LocalSaveData::getData();
    save.setList("sleepingStaffArray", nlohmann::json(m.tower.sleepingStaffArray));
    save.flush();
}

void restoreCollectAll(Main& m) {
    if (m.homeTower && m.homeTower->allMoneyGetBtn) m.homeTower->allMoneyGetBtn->setAlpha(1);
}

// The server alone decides what the beginner's hour gave a start; the project keeps it.
void keepTimeBonusRatio(Main& m, int32_t projectIndex, const ServerAnswer& answer) {
    if (inRange(m.tower.projectTimeBonusRatioArray, projectIndex))
        m.tower.projectTimeBonusRatioArray[projectIndex] =
            BeginnersWingsRules::knownRatio(answer.toInt64("projectTimeBonusRatio"));
}

}  // namespace

Main::ProjectRow Main::getProjectRequiredMoneyAndTime(int32_t _floorNum,
                                                      int32_t _projectNum) const {
    ProjectRow result;
    const int32_t r = (_floorNum - 1) * kSlots + (_projectNum - 1);
    if (!xmlData || _floorNum < 1 || _projectNum < 1 || _projectNum > kSlots) return result;
    const TableRow row = xmlData->projectXML().row(r);
    if (!row.exists()) return result;
    result.title = std::string(row.value("title"));
    result.discription = std::string(row.value("discription"));
    result.requireMoney = row.int32Value("requireMoney");
    result.requireTime = row.int32Value("requireTime");
    result.rewardMoney = row.int32Value("rewardMoney");
    result.rewardFame = row.int32Value("rewardFame");
    result.rewardCube = row.int32Value("rewardCube");
    result.cubeRandom = row.int32Value("cubeRandom");
    result.userExp = row.int32Value("userExp");
    result.staffExp = row.int32Value("staffExp");
    result.staffStress = row.int32Value("staffStress");
    return result;
}

Main::FloorWork Main::floorWorkOf(int32_t floorNum) const {
    const FloorTeam team =
        FloorTeam::of(roster.slots, roster.slotLimit, floorNum, FloorTeam::gameLookups());
    return {team.workSum, team.synergy};
}

void Main::projectStart(int32_t floorNum, int32_t roomNum, int32_t sumOfWork,
                        int32_t sumOfSynergy) {
    if (!Root::netManager || !Session::userData) return;
    const int32_t order = (floorNum - 1) * kSlots + roomNum;
    const ProjectRow row = getProjectRequiredMoneyAndTime(floorNum, roomNum);
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->projectStarTtime(
        *Session::userData, order, sumOfWork, sumOfSynergy, row.requireMoney,
        roomNum == kSlots ? figures.timeStampForCustomer : 0,
        [self, floorNum, roomNum](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m) return Root::showBusyIndicator(false);
            if (answer.equals("success", 2)) {
                m->dialogs.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY_PROJ"]);
                return Root::showBusyIndicator(false);
            }
            const int32_t p = answer.toInt("projectOrder");
            if (!answer.equals("success", 1) || !inRange(m->tower.projectStartTimeArray, p - 1)) {
                m->dialogs.alertRefused();
                return Root::showBusyIndicator(false);
            }
            Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
            takeMoney(*m, answer);
            m->checkProjectQuest(p - 1);
            m->checkAllQuestForBadge();
            if (inRange(m->tower.sumOfWorkArray, p - 1))
                m->tower.sumOfWorkArray[p - 1] = answer.toInt("sumOfWork");
            m->tower.projectStartTimeArray[p - 1] = Session::timeStampFromServer;
            keepTimeBonusRatio(*m, p - 1, answer);

            m->removeOfficeControlWindow();
            if (roomNum == kSlots) {
                m->removeHomeWindow();
                // The customer's offer is used up.
                m->sendCustomerAway();
            }
            // Home is built anew; one still standing goes first, so it is never built twice.
            if (m->homeTower) m->removeMain();
            m->createMainAgain();
            if (m->homeTower) {
                setShown(m->homeTower->allWorkBtn, false);
                setShown(m->homeTower->allMoneyGetBtn, false);
            }
            m->windowRouter.setCurrent(HOME_WINDOW);
            announceStart(*m, floorNum, p - 1);
            playRunning(*m);
            m->tutorialDirector.tutorialStep(TutorialSite::PROJECT_START);
            Root::showBusyIndicator(false);
        });
}

void Main::projectStartAll(int32_t, int32_t roomNum) {
    if (!Root::netManager || !Session::userData || !player) return;
    const double money = LooseNumber::parse(player->money.value_or("")).value_or(0);
    std::vector<int32_t> floors, works, synergies;
    double total = 0;
    for (int32_t f = 1; f <= tower.currentMaxFloorNum; ++f) {
        if (!inRange(tower.isStaffExistOnFloorArray, f) || tower.isStaffExistOnFloorArray[f] != 1)
            continue;
        if (anyWornOut(*this, f)) continue;
        const FloorWork work = floorWorkOf(f);
        if (!isFloorIdle(*this, f) || work.sumOfWork == 0) continue;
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
        if (homeTower && homeTower->allWorkBtn) homeTower->allWorkBtn->setAlpha(1);
        if (roomNum == 2) dialogs.alert(Root::SYS_TXT["ALERT_CHECK_MONEY_STRESS"]);
        return;
    }
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->workTogether(
        *Session::userData, roomNum, joined(floors), joined(works), joined(synergies), total,
        [self, roomNum, floors, works](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m) return;
            if (m->homeTower && m->homeTower->allWorkBtn) m->homeTower->allWorkBtn->setAlpha(1);
            if (!answer.equals("success", 1)) {
                m->dialogs.alert(Root::SYS_TXT["ALERT_ERR_RETRY"]);
                return;
            }
            takeMoney(*m, answer);
            Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
            for (size_t i = 0; i < floors.size(); ++i) {
                const int32_t k = (floors[i] - 1) * kSlots + (roomNum - 1);
                if (!inRange(m->tower.projectStartTimeArray, k) ||
                    !inRange(m->tower.sumOfWorkArray, k))
                    continue;
                m->checkProjectQuest(k);
                // The answer carries no sums: each floor keeps the one it was started with.
                m->tower.sumOfWorkArray[k] = works[i];
                m->tower.projectStartTimeArray[k] = Session::timeStampFromServer;
                keepTimeBonusRatio(*m, k, answer);
                announceStart(*m, floors[i], k);
            }
            m->checkAllQuestForBadge();
            playRunning(*m);
            if (m->homeTower) {
                setShown(m->homeTower->allWorkBtn, false);
                setShown(m->homeTower->allMoneyGetBtn, false);
            }
            m->windowRouter.setCurrent(HOME_WINDOW);
        });
}

void Main::projectFinish(int32_t _projectNum) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->projectImmediateComplete(
        *Session::userData, _projectNum, [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m) return;
            if (answer.number("currentTime"))
                Session::timeStampFromServer = answer.toInt64("currentTime");
            const int32_t p = answer.toInt("projectOrder");
            if (!answer.equals("success", 1) || !inRange(m->tower.projectCompleteArray, p)) return;
            m->tower.projectCompleteArray[p] = 1;
            const int32_t floor = p / kSlots + 1;
            setFigureStates(*m, floor, FigureState::STOP,
                            m->windowRouter.current() == HOME_WINDOW
                                ? m->figures.staffStateArray
                                : m->figures.beforeStaffStateArray);
            m->cancelNotification(floor);
            wakeFloor(*m, floor);
            // The floor's view trades the finished card's finish button for its reward button.
            if (m->isFloorViewShown(floor)) {
                m->removeOfficeControlWindow();
                m->drawOfficeControlView(floor);
            }
            m->tutorialDirector.tutorialFinished(TutorialSite::PROJECT_FINISH_YES);
        });
}

void Main::usingCubeForProject(int32_t _projectOrder, int32_t _cubeNum) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->usingCubeForProject(
        *Session::userData, _projectOrder, _cubeNum, [self](const ServerAnswer& answer) {
            Main* m = self.get();
            if (m && answer.equals("success", 1)) {
                if (m->player) m->player->cube = answer.text("gamerCube");
                setText(m->topBar.cubeNumText, numberFormat(answer.text("gamerCube")));
                // The finish report's own wait keeps the busy sign up until it is answered.
                m->projectFinish(answer.toInt("projectOrder"));
            } else if (m) {
                // A price refused as too low was worked out on a clock ahead of the server's.
                if (answer.has("serverTimeStamp"))
                    Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
                // The alert lies over the secretary's box, so the player can close it.
                m->tutorialDirector.tutorialFinishRefused(TutorialSite::PROJECT_FINISH_YES);
                if (answer.equals("success", 2))
                    m->dialogs.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
                else
                    m->dialogs.alertRefused();
            }
            Root::showBusyIndicator(false);
        });
}

void Main::getProjectReward(int32_t floorNum, std::function<void()> onComplete,
                            std::function<void()> onFail) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    int32_t slot = 0;
    for (int32_t j = 0; j < kSlots; ++j) {
        const int32_t k = (floorNum - 1) * kSlots + j;
        if (inRange(tower.projectCompleteArray, k) && tower.projectCompleteArray[k] == 1)
            slot = j + 1;
    }
    if (slot == 0) {
        // Nothing of the floor's waits to be collected.
        restoreCollectAll(*this);
        return Root::showBusyIndicator(false);
    }
    const ProjectRow row = getProjectRequiredMoneyAndTime(floorNum, slot);
    RequestForm form = NetManager::credentialForm(*Session::userData);
    form.setInt("floor_num", floorNum)
        .setInt("project_num", (floorNum - 1) * kSlots + slot - 1)
        .setInt("reward_money", row.rewardMoney)
        .setInt("reward_fame", row.rewardFame)
        .setInt("reward_cube", row.rewardCube)
        .setInt("cube_random", row.cubeRandom)
        .setInt("exp_for_gamer", row.userExp)
        .setInt("exp_for_staff", row.staffExp)
        .setInt("staff_stress", row.staffStress);
    std::vector<size_t> staff = staffOnFloor(*this, floorNum);
    for (size_t n = 1; n <= staff.size() && n <= static_cast<size_t>(kDesks); ++n) {
        const size_t s = staff[n - 1];
        form.setInt("selected_staff_order" + std::to_string(n), static_cast<int32_t>(s))
            .setInt("selected_staff_star" + std::to_string(n),
                    StaffTableRow::of(roster.slots[s].staffId).rare);
    }

    NetManager::OnFail failure;
    if (onFail) failure = [onFail](const NetFailure&) { onFail(); };
    platform::core::Weak<Main> self(this);
    Root::netManager->getReward(
        std::move(form),
        [self, rewardMoney = row.rewardMoney, onComplete](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m) return Root::showBusyIndicator(false);
            if (!answer.equals("success", 1)) {
                // A refusal stops here: no busy sign stays up and collect-all works again.
                restoreCollectAll(*m);
                return Root::showBusyIndicator(false);
            }
            takeMoney(*m, answer);
            m->createBillArt(rewardMoney);
            if (m->player) {
                PlayerState& gamer = *m->player;
                gamer.fame = answer.text("gamerFame");
                setText(m->topBar.fameNumText, numberFormat(answer.text("gamerFame")));
                gamer.gamerExp = answer.text("gamerExp");
                m->refreshGamerLevel();
                gamer.ticket = answer.text("gamerTicket");
            }
            for (int32_t n = 1; n <= kDesks; ++n) {
                const std::string order =
                    answer.text(ServerAnswer::numbered("selectedStaffOrder", n));
                const int32_t s = answer.toInt(ServerAnswer::numbered("selectedStaffOrder", n));
                if (order.empty() || !inRange(m->roster.slots, s)) continue;
                StaffData& member = m->roster.slots[static_cast<size_t>(s)];
                member.staffExp = answer.text(ServerAnswer::numbered("selectedStaffExp", n));
                member.staffStress = answer.text(ServerAnswer::numbered("selectedStaffStress", n));
                if (textToInt(member.staffRank) != kCeoRank) continue;
                const int32_t grade =
                    CeoForm::gradeOfLevel(StaffRules::levelOf(textToInt(member.staffExp)));
                if (grade > 1 && member.staffId != CeoForm::idOfGrade(grade)) m->changeVovor(grade);
            }
            const int32_t p = answer.toInt("projectOrder");
            if (inRange(m->tower.projectStartTimeArray, p) &&
                inRange(m->tower.projectCompleteArray, p) && inRange(m->tower.sumOfWorkArray, p)) {
                m->tower.sumOfWorkArray[p] = 0;
                m->tower.projectStartTimeArray[p] = -1;
                if (inRange(m->tower.projectTimeBonusRatioArray, p))
                    m->tower.projectTimeBonusRatioArray[p] = BeginnersWingsRules::NO_BONUS;
                m->tower.projectCompleteArray[p] = 0;
                const int32_t floor = p / kSlots + 1;
                const int32_t at = floor - 1;
                screens::HomeTower* home = m->homeTower.get();
                if (m->windowRouter.current() == HOME_WINDOW && home &&
                    inRange(home->getRewardBtnArray, at)) {
                    setShown(home->projectGageBackImgArray[at], false);
                    setShown(home->projectRedGageArray[at], false);
                    setShown(home->projectRemainTimeArray[at], false);
                    setShown(home->getRewardBtnArray[at], false);
                }
                // The floor view shows the collected card idle again.
                if (m->isFloorViewShown(floor)) {
                    m->removeOfficeControlWindow();
                    m->drawOfficeControlView(floor);
                }
            }
            const int32_t tickets = answer.toInt("getCubeNum");
            if (tickets > 0 && !isWindowOpen())
                m->dialogs.alert(Root::SYS_TXT["ALERT_GET_TICKET_3_PROJ_0"] +
                                 std::to_string(tickets) +
                                 Root::SYS_TXT["ALERT_GET_TICKET_3_PROJ_1"]);
            m->sounds.coinSoundPlay();
            m->tutorialDirector.tutorialStep(TutorialSite::PROJECT_REWARD);
            if (onComplete)
                onComplete();
            else
                Root::showBusyIndicator(false);
            m->ratingPrompt->checkShowRatingBox();
        },
        std::move(failure));
}

void Main::getAllProjectReward() {
    struct Chain {
        std::vector<int32_t> floors;
        size_t at = 0;
        std::function<void()> next;
    };
    auto chain = std::make_shared<Chain>();
    for (size_t k = 0; k < tower.projectCompleteArray.size(); ++k)
        if (tower.projectCompleteArray[k] == 1)
            chain->floors.push_back(static_cast<int32_t>(k) / kSlots + 1);
    if (chain->floors.empty()) return restoreCollectAll(*this);

    platform::core::Weak<Main> self(this);
    auto failed = [self] {
        Main* m = self.get();
        if (m) {
            m->dialogs.alert(Root::SYS_TXT["ALERT_ERR_RETRY"]);
            restoreCollectAll(*m);
        }
        Root::showBusyIndicator(false);
    };
    // Holds the chain weakly, so that the chain does not keep itself alive.
    std::weak_ptr<Chain> weakChain = chain;
    chain->next = [self, weakChain, failed] {
        Main* m = self.get();
        auto c = weakChain.lock();
        // The collection just answered kept its busy sign up for this step.
        Root::showBusyIndicator(false);
        if (!m || !c) return;
        if (++c->at >= c->floors.size()) return restoreCollectAll(*m);
        m->getProjectReward(
            c->floors[c->at], [c] { c->next(); }, failed);
    };
    getProjectReward(
        chain->floors[0], [chain] { chain->next(); }, failed);
}

}  // namespace game
