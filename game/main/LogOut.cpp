// Logout: the account leaves this device. Everything of the session goes (its save, its
// notifications, its screens, its dialogs, its tick and its listeners) and one fresh title
// screen follows once the intro pictures are loaded again. The session's own part also serves
// a reload of the game state, which keeps the account and what only this device holds (the
// broken computers, the waiting applicants, the customer and where the tutorial is).
#include <cstdio>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/BankWindow.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/CubeStore.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/GridWindow.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/IntroSlides.hpp"
#include "game/screens/LobbyDesk.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/screens/MailDetail.hpp"
#include "game/screens/MailList.hpp"
#include "game/screens/MailWindow.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/MoreMenu.hpp"
#include "game/screens/PictureBook.hpp"
#include "game/screens/PictureBookCard.hpp"
#include "game/screens/QuestDetail.hpp"
#include "game/screens/QuestList.hpp"
#include "game/screens/QuestWindow.hpp"
#include "game/screens/RankingWindow.hpp"
#include "game/screens/RecruitWindow.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/screens/StaffCard.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/StaffPurchases.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/StartUpNotice.hpp"
#include "game/screens/StartUpNotices.hpp"
#include "game/screens/Stores.hpp"
#include "game/screens/StoryTeller.hpp"
#include "game/screens/TitleDesk.hpp"
#include "game/screens/TradingEventEntry.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/component/TakeOff.hpp"
#include "game/view/ranking/RankingList.hpp"
#include "game/view/tutorial/IntroSlideShow.hpp"
#include "platform/runtime/Timer.hpp"

namespace game {

namespace {

// Each place is set to null but the list keeps its length, so an index that was in range before is
// still in range and finds an empty reference.
template <typename List>
void forgetAll(List& list) {
    for (auto& item : list) item = nullptr;
}

// The fold assigns null from left to right and takes references of different types in one call,
// which is why buttons, texts and pictures can be mixed below.
template <typename... Refs>
void forget(Refs&... refs) {
    ((refs = nullptr), ...);
}

// The widgets of the game screen that the main object kept: none may outlive the session.
void forgetScreen(Main& m) {
    // The braced list deduces a single pointer type, so only lists of the same type can share this
    // loop.
    for (auto* list : {&m.home->homeFigures->smokeImageArray,
                       &m.home->homeFigures->sleepingBubbleArray, &m.topBar.titleIconArray})
        forgetAll(*list);
    forgetAll(m.home->homeFigures->smokeBtnArray);
    m.staffOffice->staffBlocker.forget();
    forget(m.topBar.levelGage, m.topBar.backOnTopBarForSimulation, m.floorRoom->floorView);
    forget(m.topBar.companyNameText, m.topBar.companyStockText, m.topBar.levelNumText,
           m.topBar.fameNumText, m.topBar.moneyNumText, m.topBar.cubeNumText,
           m.topBar.simulationNoticeTimeText, m.topBar.chipNumText, m.topBar.tradeTicketNumText,
           m.home->homeFigures->remainTimeForCustomerText);
    forget(m.topBar.moreBtn, m.topBar.moreBtn2, m.topBar.rankingBtn, m.topBar.freeBtn,
           m.topBar.eventInfoBtn, m.topBar.chipMoreBtn, m.topBar.chipMoreBtn2,
           m.topBar.simulationTradeBtn, m.home->homeFigures->giftBoxBtn);
    forget(m.home->homeFigures->applicantArt, m.home->homeFigures->customerArt,
           m.home->homeFigures->spyArt, m.home->homeFigures->reporterArt);
    forget(m.staffOffice->staffWindow, m.home->homeTower);
    forget(m.topBar.simulationTopBar, m.home->bottomBar, m.home->homeFigures->giftShiningArt);
    // With this reference empty, showOfficeUpgradeArea skips the lobby's drawing until a window is
    // there again.
    forget(m.lobbyDesk->lobbyWindow);
    // The mail window's owner stays with the main object and is asked to let go of what it keeps,
    // as are the other owners with a forget() of their own.
    m.mailWindow->forget();
    m.questWindow->forget();
    forget(m.bankDesk->bankWindow, m.moreMenu->gridWindow);
    m.startUpNotices->forget();
    m.pictureBook->forget();
    m.tradingEventEntry->popups->forget();
}

}  // namespace

// The order matters: the account's data goes first, then the answers still on their way, then the
// session and the device's own state, and only then does the title come back.
void Main::logOut() {
    LocalSaveData::clear();
    // Methods that test the user data before a request, such as loadByBackground and
    // upgradeOfficeFinish, return at once from here on, so the teardown below cannot send one
    // through them.
    Session::userData.reset();
    // Nothing that the session still waits for may reach the game any more.
    if (Root::netManager) Root::netManager->dropPendingAnswers();
    isReloadingGameState_ = false;
    webPageHost.closeWebView();
    deviceReminders->takeBackAll();
    if (AppSettings::isAdOn) {
        if (Root::bannerAd)
            Root::bannerAd->remove();
        else
            std::fprintf(stderr, "banner ads are not supported on this device\n");
    }
    // This step alone leaves the waiting applicants, the customer and the tutorial's place
    // untouched; the call after it is what makes the teardown a logout.
    endSession();
    forgetDeviceState();

    // This has to follow endSession, which has the title desk forget its screen and removes every
    // child of the main object; a title put up earlier would go with them.
    titleDesk->reloadIntroScreen();
    // A dropped answer never runs the callback that would have hidden its busy sign, so whatever
    // sign is still up is hidden here.
    if (Root::loaderMC) Root::loaderMC->hideAll();
}

// Kept apart from endSession so that a reload can run that one alone. State that must survive a
// reload but not a change of account belongs here.
void Main::forgetDeviceState() {
    tower.brokenPCArray.clear();
    applicants.keepApplicantIdArray.clear();
    applicants.keepSpecialApplicantId.clear();
    figures.customerId.clear();
    applicants.kickApplicantId.clear();
    Session::isTutorialOn = 0;
    tutorialDirector.isBlockAll = false;
    tutorialDirector.dialogStartOrder = 0;
    tutorialDirector.tutorialDialogId = 0;
}

// Pieces are taken off the screen while home and its tower can still be reached, then the state is
// reset, and forgetScreen drops the references last. Moving that call up would leave the lines
// that go through home->homeTower and home->bottomBar with nothing to take down.
void Main::endSession() {
    tower.sleepingStaffArray.clear();
    takeOff(home->homeFigures->beginnersWings);
    takeOff(home->homeFigures->floorParking);
    CacheSaveData::init();

    settings.hasUserVehicle = false;
    if (home->homeTower && home->homeTower->driveToCampusBtn)
        home->homeTower->driveToCampusBtn->setVisible(false);
    figures.isSpyOn = false;
    figures.isReporterOn = false;

    loadAnswer_.reset();
    isGamerSignUp_ = false;

    questBook.reset();

    campusDesk->endSession();
    windowRouter.takeDown();
    sounds.stopAllSounds();

    // Every dialog and pop-up goes too, and with them the modal state; so do the tutorial's
    // pieces.
    dialogs.removeAlert();
    dialogs.forgetQuestions();
    ModalStack::closeAll();
    // The quit question has gone with the other dialogs, so its flag must fall too, or it would
    // report a question that is no longer open.
    isOpenAlertQuestionForQuitGame = false;
    stores->forgetCubeStore();
    tradingEvent.chipBuyCount = 0;
    market->endSession();
    tutorialDirector.removeTutorialDialogBox();
    tutorialDirector.removeTutorialFinger();
    storyTeller->removeStoryDialogBox();
    introSlides->forget();

    // Looked up by name, so a session that ended before a top bar was built passes straight on.
    if (auto* topBar = getChildByName("topBar")) topBar->removeFromParent(true);
    takeOff(home->bottomBar);

    // Stopped before the reference is dropped, so the tick ends here even if the timer object is
    // still held elsewhere.
    if (gameTimer) gameTimer->stop();
    gameTimer.reset();
    removeEventListeners(platform::display::Event::TRIGGERED);
    // Cancelling makes the subscription inactive, which lets activateListeners attach the keys
    // again for the next session. The app's pause and resume subscriptions are left in place, and
    // activateAppListeners does not double them.
    onKeyListener_.cancel();

    // A new object replaces the old one instead of being cleared field by field, so no value of
    // the last account carries over. The reference is not left null, but a pointer taken from it
    // earlier no longer leads to the current player.
    player = platform::core::makeRef<PlayerState>();
    bankDesk->forgetReports();
    staffBook.clear();
    initArrays();
    // While this list is empty, askOfficeUpgrade and startUpgradeOffice return at their range
    // checks, and showOfficeUpgradeArea counts a floor as fully upgraded.
    tower.officeUpgradeInfoArray.clear();
    figures.beforeStaffArtArray.clear();
    figures.beforeStaffStateArray.clear();
    figures.beforeStaffArtDirectionArray.clear();
    figures.staffStateArray.clear();
    roster.slots.clear();
    home->maxKeepNum = 0;
    tower.currentMaxFloorNum = 0;
    settings.savedLevel = -1;
    countBackBtnPressed = 1;
    home->homeFigures->animationRepairCount = 0;
    home->homeFigures->isRepairOn = false;
    home->homeFigures->isCoffeeOn = false;
    home->homeFigures->addBonusCoinNum_repair = 0;
    home->homeFigures->addBonusCoinNum_coffee = 0;
    roster.maxStaffNum = 0;
    rewardedAds->forgetVideoUnderWay();
    figures.isGiftBoxOn = false;
    figures.giftBoxShowTimestamp = 0;
    staffOffice->endSession();
    Root::toggleBlockLayer(false);

    // Whatever else the session put on the main object goes with it.
    titleDesk->forget();
    // The range runs from index 0 to -1, the last child, so none is left.
    removeChildren(0, -1, true);
    forgetScreen(*this);
}

}  // namespace game
