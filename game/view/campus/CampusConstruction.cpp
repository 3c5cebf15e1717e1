// The campus screen's operations on its plots: build mode with the catalogue, a start (new
// building or upgrade), a demolition, the finish for cubes, the completion when the time has
// run out, and the collection of a due reward. Each is one request; its answer updates the
// plot list, the plot and, through "statusUpdate", the player's balances.
#include <algorithm>
#include <any>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/CampusRules.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/campus/CampusData.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/utils/SoundManager.hpp"
#include "game/view/campus/CampusView.hpp"
#include "game/view/campus/ConstructList.hpp"
#include "game/view/campus/InfoDialog.hpp"
#include "game/view/component/ConfirmDialog.hpp"
#include "platform/runtime/Random.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::core::Weak;
using platform::display::Event;

namespace {

// Gap in stage units between the plot and contConstructButtons, used whether the pair stands above
// the plot or below it.
constexpr double kPairGap = 10;
// The scroll position that brings the tutorial's plot into view.
constexpr double kTutorialScroll = 100;

void alertText(const char* key) {
    ConfirmDialog::getInstance().show(Root::SYS_TXT[key]);
}

// The plot list's entry of a plot, changed in place; nothing when the list does not name it.
template <typename Change>
void changeEntry(int32_t areaId, Change change) {
    if (const auto k = CampusData::entryOf(areaId)) {
        CampusData::Entry e = CampusData::entryAt(*k);
        change(e);
        CampusData::bundle_buildType[*k] = e.buildType;
        CampusData::bundle_startTime[*k] = e.startTime;
        CampusData::bundle_status[*k] = e.status;
        CampusData::bundle_grade[*k] = e.grade;
        CampusData::bundle_rewardStartTime[*k] = e.rewardStartTime;
    }
}

// The server's own time of the answer in seconds. Starts, completions and reward terms are stamped
// with it rather than with local time, so the countdowns compare server seconds with server
// seconds.
int64_t answerTime(const ServerAnswer& answer) {
    return LooseNumber::toInt64(answer.text("serverTimeStamp"));
}

bool tutorialRuns() {
    return !LocalSaveData::isCampusTutorialEnd();
}

}  // namespace

void CampusView::onTriggerdBuildMenu() {
    SoundManager::buttonSoundPlay();
    openCatalogue(Session::timeStampFromServer);
    tutorialStep(TutorialSite::CAMPUS_BUILD);
}

// Puts a fresh catalogue in place of the map and the UI, which stay hidden until
// onCloseConstructList brings them back. `priceStamp` is the server second handed to the list for
// its prices: a normal opening passes the session's time, a moved price the time of the refusal.
void CampusView::openCatalogue(int64_t priceStamp) {
    hideSelectionButtons();
    unselect();
    mapScrollContainer->setVisible(false);
    contUI->setVisible(false);
    constructList_ = makeRef<ConstructList>();
    addChild(constructList_);
    constructList_->setHeight(mapScrollContainer->height());
    constructList_->setData(ConstructList::BUILDING, priceStamp);
    constructList_->addEventListener(Event::CLOSE,
                                     [this](Event& event) { onCloseConstructList(event); });
}

void CampusView::onCloseConstructList(Event& event) {
    mapScrollContainer->setVisible(true);
    contUI->setVisible(true);
    // The pointer form of any_cast gives null instead of throwing when the event carries no
    // ConstructItem, which is how closing without a choice is told apart. The item is copied
    // before the list is taken down, so the code below depends on neither the event nor the list.
    const auto* item = std::any_cast<ConstructItem>(&event.data());
    std::optional<ConstructItem> chosen = item ? std::optional(*item) : std::nullopt;
    if (constructList_) constructList_->removeFromParent(true);
    constructList_ = nullptr;
    if (!chosen) return;
    btnCancelSelectArea->setVisible(true);
    selectedConstructItemData = chosen;
    hideSelectionButtons();
    // Hides the UI again after the lines above showed it: with a choice made it stays away until
    // leaveBuildMode, while a plain close has already returned with it visible.
    contUI->setVisible(false);
    isConstructionMode_ = true;
    // Marks go up just on the plots that take the chosen kind. pickPlot later relies on this flag
    // and does not check the kind itself.
    toggleAreaMark(true, CampusRules::kindOf(chosen->btype));
    if (Session::isTutorialOn == 2 && tutorialRuns()) {
        tutorialStep(TutorialSite::CATALOGUE_BUILD);
        mapScrollContainer->setVerticalScrollPosition(kTutorialScroll);
    }
}

// Visits every plot, so the plots that do not fit are switched off in the same pass. With `value`
// false the kind is never looked at, which is why callers pass 0.
void CampusView::toggleAreaMark(bool value, int32_t kind) {
    for (auto& [areaId, areaObj] : dictBuildingAreaObj)
        areaObj->setConstructionMode(value && CampusRules::takesKind(areaId, kind));
}

void CampusView::pickPlot(BuildingAreaObject& areaObj) {
    // Accepts a plot only while it is marked for the chosen kind, is still empty and a catalogue
    // item is held. Since the marks are switched off below, a second tap cannot place the building
    // twice.
    if (!areaObj.isConstructMode() || areaObj.data() || !selectedConstructItemData) return;
    SoundManager::buttonSoundPlay();
    btnCancelSelectArea->setVisible(false);
    // Locks the map while the player decides, so the selection cannot move to another plot under
    // the open pair of buttons. leaveBuildMode unlocks it; a path out of build mode that skips it
    // would leave the map dead to touch.
    contBuilding->setTouchable(false);
    toggleAreaMark(false, 0);
    // The building is only tried on here: the plot shows it, but no request has gone out and the
    // plot list is untouched. Cancelling has to take it off again, and the duplicate check in
    // onConfirmConstruct counts it.
    areaObj.setData(*selectedConstructItemData);
    areaObj.setIsSelected(true);
    prvSelectedBuildObj = Ref<BuildingAreaObject>(&areaObj);
    // The pair stands above the plot, inside the map, or below a plot at the map's top.
    const double pairWidth = contConstructButtons->width();
    const double pairHeight = contConstructButtons->height();
    const double above = areaObj.y() - pairHeight - kPairGap;
    // With a pair 60 high, a plot at y 200 gets it at 200 - 60 - 10 = 130. A plot at y 40 would
    // give -30, so the pair goes below the picture at 40 + 70 + 10 = 120. The inner max keeps the
    // clamp's upper bound from falling under its lower one when the pair is wider than the stage,
    // which std::clamp does not allow.
    contConstructButtons->setPosition(
        std::clamp(areaObj.x(), 0.0, std::max(0.0, kStageWidth - pairWidth)),
        above >= 0 ? above : areaObj.y() + BuildingAreaObject::PICTURE_BOTTOM + kPairGap);
    contConstructButtons->setVisible(true);
    tutorialStep(TutorialSite::CAMPUS_PLOT);
}

// Restores the controls and drops the marks, but leaves the selection and any tried building as
// they are. Callers deal with those themselves, before or after the call.
void CampusView::leaveBuildMode() {
    btnCancelSelectArea->setVisible(false);
    contBuilding->setTouchable(true);
    contUI->setVisible(true);
    contConstructButtons->setVisible(false);
    isConstructionMode_ = false;
    toggleAreaMark(false, 0);
}

void CampusView::onCancelContructMode() {
    SoundManager::buttonSoundPlay();
    // Only in build mode is the selected plot's building a mere trial that may be removed;
    // otherwise it is a real one and must stay. The test has to come before leaveBuildMode, which
    // resets the flag.
    if (isConstructionMode_ && prvSelectedBuildObj) {
        prvSelectedBuildObj->setIsSelected(false);
        prvSelectedBuildObj->setData(std::nullopt);
    }
    prvSelectedBuildObj = nullptr;
    leaveBuildMode();
}

// Shared by the build mode's confirmation and the upgrade dialog. Which of the two it is follows
// from the plot list rather than from the caller, and both end in the same constructStart request.
void CampusView::onConfirmConstruct() {
    tutorialStep(TutorialSite::CAMPUS_CONFIRM);
    SoundManager::buttonSoundPlay();
    ConfirmDialog::getInstance().terminate();
    hideSelectionButtons();
    if (!prvSelectedBuildObj || !prvSelectedBuildObj->data() || !Session::userData) return;
    BuildingAreaObject& areaObj = *prvSelectedBuildObj;
    const CampusBuilding building = *areaObj.data();
    const auto entry = CampusData::entryOf(areaObj.areaId());
    // A demolished plot keeps its entry, so finding one is not enough: only a completed building
    // is upgraded. An entry marked DEMOLISHED, or none at all, means a new building.
    const bool isUpgrade =
        entry && CampusData::bundle_status[*entry] == CampusRules::COMPLETED_CONSTRUCT;
    if (!isUpgrade && CampusRules::kindOf(building.btype) != CampusRules::ETC) {
        const auto sameType =
            std::count_if(dictBuildingAreaObj.begin(), dictBuildingAreaObj.end(),
                          [&](const auto& kv) { return kv.second->buildType() == building.btype; });
        // The plot being built on already carries the tried building and counts as one, so a first
        // building of its type gives 1 and passes, while a second gives 2 and is refused.
        // Buildings of kind ETC may repeat, and upgrades skip the check.
        if (sameType > 1) {
            alertText("ALERT_ERR_WRONG_ACCESS");
            return;
        }
    }
    int64_t money = 0, cube = 0, fame = 0;
    int32_t grade = 0;
    if (isUpgrade) {
        // Upgrades are paid in money alone, whatever bought the building.
        grade = areaObj.grade() + 1;
        // The price is that of the step up from the current grade, while the request carries the
        // grade to be reached: a building at grade 1 is priced by 1 and sent with 2.
        money = CampusRules::upgradePrice(building, areaObj.grade()).value_or(0);
    } else {
        // The conditional picks one of the three variables as the target of the assignment, so the
        // other two stay 0. A price of 300 cubes is sent as money 0, cube 300, fame 0.
        const auto price = CampusRules::constructPrice(
            building, ConstructList::lastServerTimeStamp().value_or(Session::timeStampFromServer));
        (price.kind == CampusRules::PriceKind::Money  ? money
         : price.kind == CampusRules::PriceKind::Cube ? cube
                                                      : fame) = price.amount;
    }
    Root::showBusyIndicator(true);
    const int32_t areaId = areaObj.areaId();
    // The callback holds the screen weakly and the plot by its id, because the answer can arrive
    // after the screen has closed. The busy indicator is taken down before that check, so it goes
    // away even when there is no screen left to update.
    Root::netManager->constructStart(
        *Session::userData, areaId, building.btype, grade, CampusRules::ON_CONSTRUCT,
        static_cast<double>(money), static_cast<double>(cube), static_cast<double>(fame),
        [self = Weak<CampusView>(this), areaId, grade](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            auto* view = self.get();
            if (!view || !view->isLoadedData_) return;
            view->askRefusedCompletionsAgain();
            if (answer.equals("success", 1))
                view->onConstructStarted(answer, areaId, grade);
            else
                view->onStartRefused(answer);
        });
}

void CampusView::onConstructStarted(const ServerAnswer& answer, int32_t areaId, int32_t grade) {
    SoundManager::buildSoundPlay();
    const int64_t now = answerTime(answer);
    const int32_t btype = LooseNumber::toInt32(answer.text("btype"));
    BuildingAreaObject* areaObj = plot(areaId);
    // An entry exists for an upgrade and for a plot that was demolished earlier; it is rewritten
    // in place so that a plot keeps a single entry. Only a plot the list has never named gets a
    // new one. The reward start becomes -1 until onCompleted sets it.
    if (CampusData::entryOf(areaId)) {
        changeEntry(areaId, [&](CampusData::Entry& e) {
            e.startTime = now;
            e.status = CampusRules::ON_CONSTRUCT;
            e.buildType = btype;
            e.rewardStartTime = -1;
            e.grade = grade;
        });
    } else {
        CampusData::append({areaId, areaObj ? areaObj->buildType() : btype, now,
                            CampusRules::ON_CONSTRUCT, 0, -1});
    }
    if (areaObj) {
        areaObj->setStartTime(now);
        areaObj->setStatus(CampusRules::ON_CONSTRUCT);
        // The plot takes the target grade at once, while the work still runs.
        // takeRewardFromBuilding allows for this by paying one grade lower during construction.
        areaObj->setGrade(grade);
    }
    // The slots are money, cube, fame, experience and server time, in that order; -1 goes where
    // this call has no value to pass.
    statusUpdate({answer.text("gamerMoney"), answer.text("gamerCube"), answer.text("gamerFame"),
                  "-1", answer.text("serverTimeStamp")});
    leaveBuildMode();
    unselect();
}

void CampusView::onStartRefused(const ServerAnswer& answer) {
    // Handled first because a moved price sends the player back to the catalogue and lets a
    // running tutorial repeat that step. Any other refusal ends the tutorial, since its next step
    // would need the building that was not started.
    if (answer.equals("success", CampusRules::PRICE_MOVED)) return onPriceMoved(answer);
    if (tutorialRuns()) {
        LocalSaveData::isCampusTutorialEnd(true);
        if (_callbackTurorialImmEnd) _callbackTurorialImmEnd();
    }
    alertText(answer.equals("success", 2) ? "ALERT_NOT_ENOUGH_MONEY" : "ALERT_ERR_WRONG_ACCESS");
}

void CampusView::onPriceMoved(const ServerAnswer& answer) {
    if (prvSelectedBuildObj) {
        prvSelectedBuildObj->setIsSelected(false);
        prvSelectedBuildObj->setData(std::nullopt);
    }
    prvSelectedBuildObj = nullptr;
    // Must run before openCatalogue: it makes the UI visible, and openCatalogue then hides it
    // behind the list. The other way round, the UI would show together with the catalogue.
    leaveBuildMode();
    const int64_t now = answerTime(answer);
    statusUpdate({"-1", "-1", "-1", "-1", answer.text("serverTimeStamp")});
    // Reopens the list at the time of the refusal, so that its prices are not those of the old
    // stamp. The session's time serves when the answer yields no positive time.
    openCatalogue(now > 0 ? now : Session::timeStampFromServer);
    if (tutorialRuns() && _callbackTutorialAgain)
        _callbackTutorialAgain(TutorialSite::CATALOGUE_BUILD);
}

void CampusView::onTriggerdBtnInfo() {
    SoundManager::buttonSoundPlay();
    showInfo();
}

void CampusView::showInfo() {
    if (!prvSelectedBuildObj) return;
    InfoDialog& popup = InfoDialog::getInstance();
    popup.show(
        *prvSelectedBuildObj, prvSelectedBuildObj->grade(), [this]() { onConfirmUpgrade(); },
        [this](BuildingAreaObject& areaObj) { onComfirmImmediateConstruct(areaObj); });
    popup.updateProgress(tempTimeStamp);
}

// Asks before an upgrade and sends nothing itself. It gives up quietly unless the building is
// complete and has a price for its next step. Declining returns to the info dialog; accepting goes
// on to onConfirmConstruct, which works the price out again from the same building and grade.
void CampusView::onConfirmUpgrade() {
    if (!prvSelectedBuildObj || !prvSelectedBuildObj->data()) return;
    const BuildingAreaObject& areaObj = *prvSelectedBuildObj;
    if (areaObj.status() != CampusRules::COMPLETED_CONSTRUCT) return;
    const auto price = CampusRules::upgradePrice(*areaObj.data(), areaObj.grade());
    if (!price) return;
    auto& dialog = ConfirmDialog::getInstance();
    dialog.show(
        Root::SYS_TXT["MONEY"] + " " + NumberFormat::style1(*price) +
            Root::SYS_TXT["ALERT_Q_UPGRADE_BUILDING"],
        [this]() {
            ConfirmDialog::getInstance().terminate();
            showInfo();
        },
        [this]() {
            ConfirmDialog::getInstance().terminate();
            onConfirmConstruct();
        });
}

void CampusView::onTriggerdDemol() {
    SoundManager::buttonSoundPlay();
    if (!prvSelectedBuildObj || !prvSelectedBuildObj->data() || !Session::userData) return;
    // The plot and the price are fixed when the question is put, so the answer acts on the
    // building and the cost the player was shown even if the selection has changed since.
    const int32_t areaId = prvSelectedBuildObj->areaId();
    const int64_t price = CampusRules::demolitionPrice(*prvSelectedBuildObj->data());
    std::string question = Root::SYS_TXT["ALERT_Q_REMOVE_BUILDING"];
    if (price > 0)
        question += "\n\n(" + Root::SYS_TXT["CAMPUS_REMOVE_COST"] + " : " +
                    NumberFormat::style1(price) + ")";
    ConfirmDialog::getInstance().show(
        question, []() { ConfirmDialog::getInstance().terminate(); },
        [self = Weak<CampusView>(this), areaId, price]() {
            ConfirmDialog::getInstance().terminate();
            Root::showBusyIndicator(true);
            // A demolition travels as a constructStart with building type -1, grade 0 and the
            // status DEMOLISHED; its cost goes in the money field.
            Root::netManager->constructStart(*Session::userData, areaId, -1, 0,
                                             CampusRules::DEMOLISHED, static_cast<double>(price), 0,
                                             0, [self, areaId](const ServerAnswer& answer) {
                                                 Root::showBusyIndicator(false);
                                                 auto* view = self.get();
                                                 if (!view || !view->isLoadedData_) return;
                                                 view->askRefusedCompletionsAgain();
                                                 if (answer.equals("success", 1))
                                                     view->onDemolished(answer, areaId);
                                                 else if (answer.equals("success", 2))
                                                     alertText("ALERT_NOT_ENOUGH_MONEY");
                                             });
        });
}

void CampusView::onDemolished(const ServerAnswer& answer, int32_t areaId) {
    // The entry stays in the list with its old building type and is only marked DEMOLISHED. A
    // later construction on the plot finds it, is treated as new because of the status, and
    // overwrites it.
    changeEntry(areaId, [](CampusData::Entry& e) {
        e.startTime = 0;
        e.status = CampusRules::DEMOLISHED;
        e.grade = 0;
        e.rewardStartTime = -1;
    });
    if (BuildingAreaObject* areaObj = plot(areaId)) {
        areaObj->setStartTime(0);
        areaObj->setStatus(CampusRules::DEMOLISHED);
        areaObj->setGrade(0);
        areaObj->setRewardStartTime(-1);
        areaObj->toggleRewardIcon(false);
        areaObj->setOnConstruct(false);
        areaObj->setIsSelected(false);
        areaObj->setData(std::nullopt);
    }
    prvSelectedBuildObj = nullptr;
    hideSelectionButtons();
    statusUpdate({answer.text("gamerMoney"), answer.text("gamerCube"), answer.text("gamerFame"),
                  "-1", answer.text("serverTimeStamp")});
}

void CampusView::onComfirmImmediateConstruct(BuildingAreaObject& areaObj) {
    const int64_t remaining = areaObj.remainingTime(Session::timeStampFromServer);
    // A construction already due gives a remaining time of 0 or less, which the clamp turns into
    // 0, so -5 asks the cost of 0 seconds. The upper bound keeps the cast to 32 bits from
    // wrapping. The result is kept in immReqCube, so the request sends the number of cubes quoted
    // in the question, not one worked out later.
    immReqCube = ProjectRules::cubesForTime(
        static_cast<int32_t>(std::clamp<int64_t>(remaining, 0, int64_t{INT32_MAX})));
    const int32_t areaId = areaObj.areaId();
    ConfirmDialog::getInstance().show(
        Root::SYS_TXT["CUBE"] + " " + std::to_string(immReqCube) +
            Root::SYS_TXT["ALERT_Q_IMM_CONSTRUCT"],
        [this]() {
            SoundManager::buttonSoundPlay();
            ConfirmDialog::getInstance().terminate();
            showInfo();
        },
        [this, areaId]() {
            ConfirmDialog::getInstance().terminate();
            onImmediateConstruct(areaId);
        });
}

void CampusView::onImmediateConstruct(int32_t areaId) {
    if (!Session::userData) return;
    Root::netManager->useCubeForConstruct(
        *Session::userData, areaId, immReqCube,
        [self = Weak<CampusView>(this), areaId](const ServerAnswer& answer) {
            auto* view = self.get();
            if (!view || !view->isLoadedData_) return;
            // Has to come before onConstructComplete below. It may put back the start time of a
            // refused completion, which onConstructComplete then reads and keeps for a retry; in
            // the reverse order it would keep 0.
            view->askRefusedCompletionsAgain();
            if (answer.equals("success", 1)) {
                // Paying cubes does not complete the plot by itself: the usual completion report
                // is sent, and the plot changes when onCompleted handles its answer.
                if (BuildingAreaObject* areaObj = view->plot(areaId))
                    view->onConstructComplete(*areaObj);
                view->statusUpdate({"-1", answer.text("gamerCube"), "-1", "-1", "-1"});
            } else if (answer.equals("success", 2)) {
                alertText("ALERT_NOT_ENOUGH_CUBE");
            }
        });
}

// One tick for one plot. A running construction either refreshes its bar or is reported complete,
// and then the tick ends; only a completed building goes on to the reward check. A start time of 0
// means a report is out or was refused, so nothing is shown or sent for it.
void CampusView::countDown(BuildingAreaObject& areaObj, int64_t now) {
    if (!areaObj.data()) return;
    if (areaObj.status() == CampusRules::ON_CONSTRUCT && areaObj.startTime() > 0) {
        if (areaObj.remainingTime(now) > 0) {
            areaObj.setOnConstruct(true);
            areaObj.refresh(now);
        } else {
            onConstructComplete(areaObj);
        }
        return;
    }
    // The icon comes up once the term is exceeded, not when it is just reached: with a term of
    // 3600 from second 1000, second 4600 leaves 0 and waits, second 4601 leaves -1 and shows it.
    // Setting the start to -1 then keeps later ticks from raising it again until the reward is
    // collected.
    if (areaObj.status() == CampusRules::COMPLETED_CONSTRUCT && areaObj.rewardStartTime() > -1 &&
        areaObj.data()->rewardTerm > 0 &&
        areaObj.data()->rewardTerm - (now - areaObj.rewardStartTime()) < 0) {
        areaObj.setRewardStartTime(-1);
        areaObj.toggleRewardIcon(true);
    }
}

void CampusView::onConstructComplete(BuildingAreaObject& areaObj) {
    if (!Session::userData) return;
    areaObj.setOnConstruct(false);
    // Saved before it is cleared, because both the retry after a lost report and the one after a
    // refusal need the original start to make the construction due again.
    const int64_t started = areaObj.startTime();
    // Zero while the report is out, so that the countdown sends it once.
    areaObj.setStartTime(0);
    const int32_t grade = areaObj.grade();
    // A strong reference, so the plot outlives the request and the failure handler can restore its
    // start time without going through the screen.
    Ref<BuildingAreaObject> target(&areaObj);
    const int32_t areaId = areaObj.areaId();
    // A report lost on the way leaves the construction due: the next second sends it again.
    auto again = [target, started]() { dueAgain(*target, started); };
    Root::netManager->constructComplete(
        *Session::userData, areaId, CampusRules::COMPLETED_CONSTRUCT, grade,
        [self = Weak<CampusView>(this), grade, areaId, started](const ServerAnswer& answer) {
            auto* view = self.get();
            if (!view || !view->isLoadedData_) return;
            if (answer.equals("success", 1))
                view->onCompleted(answer, grade);
            else
                // The server's clock has not come so far: asking each second would only be
                // refused again. The next answer the campus takes, or its next opening, asks.
                view->refusedCompletions_[areaId] = started;
        },
        [again](const NetFailure&) { again(); });
}

// Restores the start only if the plot is still under construction with its start cleared. A plot
// that has meanwhile been completed, demolished or started afresh keeps its newer state instead of
// taking an outdated start.
void CampusView::dueAgain(BuildingAreaObject& areaObj, int64_t started) {
    if (areaObj.status() == CampusRules::ON_CONSTRUCT && areaObj.startTime() == 0)
        areaObj.setStartTime(started);
}

// Called when an answer to another campus request arrives, and before that answer is applied. It
// sends nothing: it puts the start times back, and the next countDown that finds the construction
// due reports it again.
void CampusView::askRefusedCompletionsAgain() {
    // The map is emptied first, so each refusal is retried once per answer; a report refused again
    // enters itself anew. The explicit clear is needed because a moved-from container is not
    // guaranteed to be empty.
    const auto refused = std::move(refusedCompletions_);
    refusedCompletions_.clear();
    for (const auto& [areaId, started] : refused)
        if (BuildingAreaObject* areaObj = plot(areaId)) dueAgain(*areaObj, started);
}

void CampusView::onCompleted(const ServerAnswer& answer, int32_t grade) {
    const int32_t areaId = LooseNumber::toInt32(answer.text("area_id"));
    BuildingAreaObject* areaObj = plot(areaId);
    if (!areaObj || !areaObj->data()) return;
    const int32_t kind = CampusRules::kindOf(areaObj->data()->btype);
    const bool pays = kind == CampusRules::BUILDING || kind == CampusRules::LANDMARK;
    // The first reward term begins at the server's time of completion. Kinds that pay nothing get
    // -1, which countDown reads as no term running, so their icon never comes up.
    const int64_t rewardStart = pays ? answerTime(answer) : -1;
    changeEntry(areaId, [&](CampusData::Entry& e) {
        e.startTime = 0;
        e.status = CampusRules::COMPLETED_CONSTRUCT;
        e.rewardStartTime = rewardStart;
        // A new building is reported with grade 0, and the grade already stored is then left
        // alone; only an upgrade, with a grade above 0, writes it.
        if (grade > 0) e.grade = grade;
    });
    areaObj->setRewardStartTime(rewardStart);
    areaObj->setStartTime(0);
    areaObj->setStatus(CampusRules::COMPLETED_CONSTRUCT);
    if (grade > 0) areaObj->setGrade(grade);
}

void CampusView::takeRewardFromBuilding(Event& event) {
    event.stopPropagation();
    // The event bubbles up from the plot, so its target is the plot that was tapped, not the
    // object listening. The cast gives null for a target of another type, and the handler then
    // does nothing.
    auto* areaObj = dynamic_cast<BuildingAreaObject*>(event.target());
    if (!areaObj || !areaObj->data() || !Session::userData) return;
    const CampusBuilding& building = *areaObj->data();
    // While an upgrade runs the grade below still pays.
    const int32_t paidGrade = areaObj->status() == CampusRules::ON_CONSTRUCT
                                  ? std::max(0, areaObj->grade() - 1)
                                  : areaObj->grade();
    const int32_t amount =
        CampusRules::periodReward(building.reward, paidGrade,
                                  CampusRules::rollOf(platform::runtime::Random::shared().next()));
    const auto kind = CampusRules::rewardKind(building.reward);
    const int32_t areaId = areaObj->areaId();
    Root::showBusyIndicator(true);
    // The rolled amount goes into the one field matching the reward's kind, and the others are
    // sent as 0.
    Root::netManager->getConstructReward(
        *Session::userData, areaId, kind == CampusRules::RewardKind::Money ? amount : 0,
        kind == CampusRules::RewardKind::Fame ? amount : 0,
        kind == CampusRules::RewardKind::Exp ? amount : 0,
        [self = Weak<CampusView>(this), areaId](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            auto* view = self.get();
            if (!view || !view->isLoadedData_) return;
            view->askRefusedCompletionsAgain();
            if (!answer.equals("success", 1)) return;
            SoundManager::coinSoundPlay();
            const int64_t now = answerTime(answer);
            if (BuildingAreaObject* collected = view->plot(areaId)) {
                // The next term counts from the collection, not from when the reward fell due:
                // collected at second 5000 with a term of 3600, it is due again after second 8600.
                // A refused collection returns above, leaving the icon up for another tap.
                collected->setRewardStartTime(now);
                collected->toggleRewardIcon(false);
            }
            changeEntry(areaId, [now](CampusData::Entry& e) { e.rewardStartTime = now; });
            view->statusUpdate({answer.text("gamerMoney"), "-1", answer.text("gamerFame"),
                                answer.text("gamerExp"), answer.text("serverTimeStamp")});
        });
}

}  // namespace game
