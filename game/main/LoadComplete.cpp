// The load answer becomes the game state; then home is built, the tick starts and the chores
// of a start of play run, once per sign-in.
#include <charconv>
#include <nlohmann/json.hpp>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/BankRules.hpp"
#include "game/app/tables/BeginnersWingsRules.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/bank/Bank.hpp"
#include "game/net/AppVersion.hpp"
#include "game/net/GameStateAnswer.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/rating/RatingLadder.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/IntroSlides.hpp"
#include "game/screens/MailWindow.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/QuestWindow.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/screens/StartUpNotices.hpp"
#include "game/screens/TitleDesk.hpp"
#include "game/state/FloorCount.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/store/FreeVideoCycle.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/IntroScreen.hpp"
#include "platform/runtime/App.hpp"
#include "platform/runtime/Timer.hpp"

namespace game {

namespace {

constexpr int64_t kDay = 86400;
// Event popups 3 and 4 ran until this server time.
constexpr int64_t kSummerEventsUntil = 1436662800;

// A popup put away for a day shows again once more than a day has passed.
bool due(int64_t stamp, int64_t clock) {
    // Stamp 0 means the popup was not put away. The day must be fully over: one put away at 1000
    // stays hidden at 87400 and shows from 87401.
    return stamp == 0 || clock - stamp > kDay;
}

int64_t whole(const std::string& text) {
    return LooseNumber::toInt64(text);
}

}  // namespace

// Turns the title screen's load event into a running game. It sets up the session's user, lets
// startPlay do the main work, and then sets up what needs a loaded player: the rating threshold
// and the rewarded video. An event carrying any other data is ignored.
void Main::loadComplete(platform::display::Event& event) {
    const auto* loaded = std::any_cast<IntroScreen::LoadCompleteData>(&event.data());
    if (!loaded) return;
    if (Root::app) Root::app->setKeepAwake(true);
    auto& save = LocalSaveData::getData();
    // Taken from the local save before startPlay, which clears that save when the answer names no
    // latest version.
    Session::userData =
        UserData(save.text("gamerId").value_or(""), LocalSaveData::gamerPasswd().value_or(""),
                 LocalSaveData::randomKey(), static_cast<int32_t>(save.whole("gamer_idx")));
    // The title screen takes itself off once this returns; nothing keeps it after that.
    titleDesk->forget();
    // False means the app is too old to play: home was not built, so the steps below must not run.
    if (!startPlay(loaded->answer, loaded->isGamerSignUp)) return;

    // The rating prompt's next threshold, above the money held now.
    const int32_t ratingLimit = LocalSaveData::requestRatingLimit();
    // A missing player and missing or unreadable money count as 0. The limit is written back only
    // when it has changed.
    const int32_t raised = RatingLadder::afterLoad(
        ratingLimit, !player ? 0 : LooseNumber::parse(player->money.value_or("")).value_or(0));
    if (raised != ratingLimit) LocalSaveData::requestRatingLimit(raised);
    // Has to come first, since the user id is given to the rewardedVideo tested right after it.
    rewardedAds->setUpRewardedVideo();
    // The video network confirms each watched video to the server under the analytics id.
    if (rewardedAds->rewardedVideo && !loaded->answer.text("analyticsId").empty())
        rewardedAds->rewardedVideo->setUserId(loaded->answer.text("analyticsId"));
}

// Fills the session, player, roster and tower from the answer, then builds home from them, starts
// the tick, and ends with reminders and popups. Home reads the state while it is being built, so a
// new field from the answer belongs above home->createUI. Returns false just when the app must be
// updated, and true otherwise.
bool Main::startPlay(const ServerAnswer& answer, bool signedUp) {
    loadAnswer_ = answer;
    isGamerSignUp_ = signedUp;
    auto& save = LocalSaveData::getData();
    const GameStateAnswer state(answer);
    // Set before anything else is worked out, because the loan check and the popups further down
    // measure time by the server's clock, not the device's.
    Session::timeStampFromServer = state.serverTimeStamp;

    // Versions compare part by part, so "1.10" is newer than "1.5.02".
    if (state.latestVersion.empty()) {
        // An answer without a version empties the local save but does not stop the load; play goes
        // on below.
        LocalSaveData::clear();
    } else if (AppVersion::compare(AppSettings::LATEST_APP_VERSION, state.latestVersion) < 0) {
        // The loading sign is hidden so that it doesn't stay up with the alert. The return comes
        // before the player, roster and tower are touched.
        if (loaderMC) loaderMC->setVisible(false);
        dialogs.alert(Root::SYS_TXT["INFO_UPDATE_MSG"], false);
        if (Root::app) Root::app->openUrl(updateURL);
        return false;
    }

    // An answer without a vehicle list leaves the cached one as it is. Entries of 0 own nothing,
    // so a list of zeros doesn't set the flag, and nothing here sets it back to false.
    if (state.ownedVehicles) {
        CacheSaveData::owned_vehicles = *state.ownedVehicles;
        for (int32_t owned : *state.ownedVehicles)
            if (owned != 0) settings.hasUserVehicle = true;
    }
    PlayerState& gamer = *player;
    CacheSaveData::gamerData = player;
    gamer.gamerExp = state.gamerExp;
    gamer.companyName = state.companyName;
    gamer.ceoName = state.ceoName;
    gamer.money = state.money;
    gamer.cube = state.cube;
    gamer.fame = state.fame;
    gamer.ticket = state.gamerTicket;
    gamer.stockPrice = state.stockPrice;
    if (save.has("startTimeFreeAd")) CacheSaveData::startTimeFreeAd = save.real("startTimeFreeAd");
    // The free video row and the gift box as the server counts them.
    FreeVideoCycle::take(answer);
    // from_chars leaves its target alone when it finds no number, so the seed is zeroed first;
    // otherwise an empty text on a reload would keep the seed of the load before. visitorSeed
    // below is treated the same way.
    figures.giftBoxSeed = 0;
    const std::string& seed = answer.text("giftBoxSeed");
    std::from_chars(seed.data(), seed.data() + seed.size(), figures.giftBoxSeed);
    figures.visitorSeed = 0;
    const std::string& visits = answer.text("visitorSeed");
    std::from_chars(visits.data(), visits.data() + visits.size(), figures.visitorSeed);
    // The kit knows the company only by the server's pseudonymous id, never by its number.
    if (Root::adAnalyticsKit && !answer.text("analyticsId").empty())
        Root::adAnalyticsKit->setUserId(answer.text("analyticsId"));

    // The bank fields come in as text and are turned into numbers here. They must all be in place
    // before the loan check below, which works from the player and not from the answer.
    gamer.bankLoanLevel = whole(state.loan.level);
    gamer.bankLoanStartTime = whole(state.loan.startTime);
    gamer.bankLoanComplete = whole(state.loan.complete);
    gamer.bankDepositLevel = whole(state.deposit.level);
    gamer.bankDepositStartTime = whole(state.deposit.startTime);
    gamer.bankDepositComplete = whole(state.deposit.complete);
    gamer.bankInvestLevel = whole(state.invest.level);
    gamer.bankInvestStartTime = whole(state.invest.startTime);
    gamer.bankInvestComplete = whole(state.invest.complete);
    // A loan that fell due while the player was away is reported at once; a deposit or an
    // investment waits for the bank window.
    if (gamer.bankLoanComplete == 0 && Root::xmlData &&
        Bank::standing(*Root::xmlData, gamer, BankRules::LOAN, Session::timeStampFromServer).isDue)
        bankDesk->bankProductComplete(BankRules::LOAN);

    roster.addStaffBox = state.addStaffBox;
    roster.slotLimit = GameStateAnswer::staffSlotCount(
        GameSetting::MAX_AVAIL_FLOOR, AppSettings::sysLanguage, roster.addStaffBox);
    // The loops further down write floorOpenInfoArray and the upgrade lists by index, within the
    // size these have by then, so the arrays must be set up before them.
    initArrays();
    initMaxNum_Floor_Staff(tower, roster, tower.floorOpenInfoArray);

    roster.slots.clear();
    // Empty slots are kept too, so a staff member's place in the roster, also stored as order,
    // equals the slot's place in the answer.
    for (size_t i = 0; i < state.staff.size(); ++i) {
        const auto& slot = state.staff[i];
        auto text = [](const std::string& value) -> ServerText { return value; };
        StaffData staff;
        staff.order = static_cast<int32_t>(i);
        staff.staffId = text(slot.staffId);
        staff.staffExp = text(slot.staffExp);
        staff.staffFloor = text(slot.staffFloor);
        staff.staffRoom = text(slot.staffRoom);
        staff.staffRank = text(slot.staffRank);
        staff.staffStress = text(slot.staffStress);
        // The answer carries no job or personality; both are looked up by staffId, which an empty
        // slot doesn't have.
        if (staff.isFilled()) {
            const StaffTableRow row = StaffTableRow::of(staff.staffId);
            staff.staffClass = row.job;
            staff.staffPersonal = row.personality;
        }
        roster.slots.push_back(staff);
    }

    // The four lists are cleared and refilled together, one entry for each project, so the same
    // index means the same project in all of them. createProjectRedGageAndButton relies on that,
    // and on -1 for a project that has not started.
    tower.projectStartTimeArray.clear();
    tower.projectCompleteArray.clear();
    tower.sumOfWorkArray.clear();
    tower.projectTimeBonusRatioArray.clear();
    for (const auto& project : state.projects) {
        tower.sumOfWorkArray.push_back(whole(project.projSumOfWork));
        tower.projectTimeBonusRatioArray.push_back(
            BeginnersWingsRules::knownRatio(whole(project.projTimeBonusRatio)));
        tower.projectStartTimeArray.push_back(
            project.projStartTime.empty() ? -1 : whole(project.projStartTime));
        tower.projectCompleteArray.push_back(whole(project.proj_complete));
    }
    // The answer's lists are indexed by floor number while floorOpenInfoArray starts at 0, so
    // floor 3 goes into entry 2. Floor 1 is not read from the answer. buildStartTime is read at
    // the same floor number and must be at least as long as openOffice.
    for (size_t floor = 2;
         floor < state.openOffice.size() && floor - 1 < tower.floorOpenInfoArray.size(); ++floor) {
        tower.floorOpenInfoArray[floor - 1].isOfficeOpen = whole(state.openOffice[floor]);
        tower.floorOpenInfoArray[floor - 1].buildStartTime =
            state.buildStartTime[floor].empty() ? -1 : whole(state.buildStartTime[floor]);
    }
    tower.officeUpgradeInfoArray.assign(state.officeUpgradeInfo.begin(),
                                        state.officeUpgradeInfo.end());
    // Start time and completion are parallel lists, and -1 again stands for no start. The loop
    // ends with the shorter of the two start time lists, so extra entries in the answer are
    // dropped.
    for (size_t l = 0; l < tower.officeUpgradeStartTime.size() && l < state.upgradeStartTime.size();
         ++l) {
        tower.officeUpgradeStartTime[l] =
            state.upgradeStartTime[l].empty() ? -1 : whole(state.upgradeStartTime[l]);
        tower.officeUpgradeComplete[l] = whole(state.upgradeComplete[l]);
    }
    staffBook.lists = state.collectBook;
    market->takeStockChangeTime(state.recentStockChangeTime);

    // A new player begins with one applicant already kept. It is flushed at once, so it survives
    // if the app is closed during the intro.
    if (signedUp) {
        applicants.keepApplicantIdArray.push_back("1002");
        save.setList("keepApplicantIdArray", nlohmann::json(applicants.keepApplicantIdArray));
        save.flush();
    }
    // In place before home is built, since whether the event button appears depends on this time.
    tradingEvent.simulationEventClosingTime3 = state.simulationEventClosingTime;

    const int32_t adStrip = AppSettings::isAdOn ? screens::PlayLayout::AD_HEIGHT : 0;
    // Set before home is built, because the tower's view height is taken from it. An app height of
    // 1000 with an ad strip of 100 leaves 820.
    playLayout.gamerScreenHeight = AppSettings::height - 80 - adStrip;
    home->createUI(isGamerSignUp());
    // Can't be worked out earlier: the bottom bar, whose height is taken off here, comes with
    // home. Without a bar it counts as 0.
    playLayout.innerHeight =
        AppSettings::height -
        (playLayout.topbarHeight + adStrip +
         (home->bottomBar ? static_cast<int32_t>(home->bottomBar->height()) : 0));

    if (Root::app && !gameTimer) {
        // The timer is made once and ticks every second; a later load finds it there and just
        // starts it again, so there are not two ticks side by side.
        gameTimer = std::make_unique<platform::runtime::Timer>(Root::app->timers(), 1.0);
        gameTimer->onTimer([this]() { gameTimerHandler(); });
    }
    if (gameTimer) gameTimer->start();
    // Old listeners go first, or every reload would add another and one tap would be handled
    // several times. This drops all TRIGGERED listeners set on Main itself, so any other one has
    // to be added after this line.
    removeEventListeners(platform::display::Event::TRIGGERED);
    addEventListener(platform::display::Event::TRIGGERED,
                     [this](platform::display::Event& e) { onMainButtonsClick(e); });

    mailWindow->messageMaker();
    questWindow->loadQuestInfo();
    if (loaderMC) loaderMC->setVisible(false);

    if (signedUp) {
        // activateListeners is not called in this branch: the intro's startTutorial callback does
        // it, together with the first steps of the tutorial.
        introSlides->introStart();
        tutorialDirector.isStaffTutorialEnd = tutorialDirector.isBankTutorialEnd =
            tutorialDirector.isStockTutorialEnd = false;
        // -2 notes that the wings are still owed to a new player; a later load without a running
        // tutorial settles it below.
        save.setWhole("endTimeBeginnersWings", -2);
        save.flush();
        home->homeFigures->showBeginnersWings();
    } else {
        // Only a reload keeps a tutorial that runs; the reload has it go on where it was.
        const bool tutorialRuns = Session::isTutorialOn != 0;
        // A stored -2 is turned into 0 and the wings are shown; with 0 the next load shows nothing
        // here. A value above 0 shows them on every load. While a tutorial runs, -2 is left for a
        // later load.
        const int64_t wings = save.whole("endTimeBeginnersWings");
        if (wings == -2 && !tutorialRuns) {
            save.setWhole("endTimeBeginnersWings", 0);
            save.flush();
            home->homeFigures->showBeginnersWings();
        } else if (wings > 0) {
            home->homeFigures->showBeginnersWings();
        }
        // A returning player with no tutorial under way counts as having finished all three.
        // During a running one the flags keep their values, so it can go on.
        if (!tutorialRuns)
            tutorialDirector.isStaffTutorialEnd = tutorialDirector.isBankTutorialEnd =
                tutorialDirector.isStockTutorialEnd = true;
        introSlides->freeIntroPicture();
        sounds.bgmSoundPlay();
        activateListeners();
    }
    sounds.keyboardSoundPlay();
    deviceReminders->turnPushOffUnlessRegistered();
    // Reminders from the last session are cancelled before new ones are made; the other way round,
    // the new ones would be cancelled too.
    deviceReminders->cancelRemindNotification();
    deviceReminders->makeRemindNotification();

    const int64_t clock = Session::timeStampFromServer;
    settings.cubeSaleEvent = state.cubeSaleEvent;
    if (settings.cubeSaleEvent == 1 && due(settings.doNotShowToday, clock))
        startUpNotices->showEventPopup();
    if (clock < kSummerEventsUntil) {
        if (due(settings.doNotShowToday3, clock)) startUpNotices->showEventPopup3();
        if (due(settings.doNotShowToday4, clock)) startUpNotices->showEventPopup4();
    }
    // The popup stops at the closing time itself, while the event button in home stays for another
    // day.
    if (tradingEvent.simulationEventClosingTime3 != 0 &&
        tradingEvent.simulationEventClosingTime3 > clock && due(settings.doNotShowToday6, clock))
        startUpNotices->showEventPopup6();
    return true;
}

}  // namespace game
