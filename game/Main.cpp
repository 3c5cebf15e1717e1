#include "game/Main.hpp"

#include "game/Root.hpp"
#include "game/Tallowbrook.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/BankWindow.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/CampusScreen.hpp"
#include "game/screens/CompanyDetail.hpp"
#include "game/screens/CompanyRename.hpp"
#include "game/screens/CubeStore.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/GarageScreen.hpp"
#include "game/screens/GridWindow.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/IntroSlides.hpp"
#include "game/screens/ItemStore.hpp"
#include "game/screens/LobbyDesk.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/screens/MailDetail.hpp"
#include "game/screens/MailList.hpp"
#include "game/screens/MailWindow.hpp"
#include "game/screens/PictureBook.hpp"
#include "game/screens/PictureBookCard.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/QuestDetail.hpp"
#include "game/screens/QuestList.hpp"
#include "game/screens/QuestionAnswers.hpp"
#include "game/screens/RankingWindow.hpp"
#include "game/screens/RatingPrompt.hpp"
#include "game/screens/RecruitWindow.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/screens/StaffCard.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/StaffPurchases.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/StartUpNotice.hpp"
#include "game/screens/StartUpNotices.hpp"
#include "game/screens/StockSale.hpp"
#include "game/screens/Stores.hpp"
#include "game/screens/StoryBox.hpp"
#include "game/screens/StoryTeller.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/screens/TradeShop.hpp"
#include "game/screens/TradeTicketClock.hpp"
#include "game/screens/TradingEventEntry.hpp"
#include "game/screens/WebPage.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/IntroScreen.hpp"
#include "game/view/store/CompanyRenamePopup.hpp"
#include "game/view/store/ItemStorePopup.hpp"
#include "game/view/tutorial/IntroSlideShow.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ext/BannerAd.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::DisplayObject;
using platform::display::Event;

namespace {

// The customer's event project is a floor's third.
constexpr int32_t kEventProjectSlot = 3;

}  // namespace

Main::Main()
    : topBarLevel(makeTopBarLevel()),
      bankDesk(makeBankDesk()),
      projects(makeProjectCycle()),
      tradeTicketClock(makeRef<screens::TradeTicketClock>(topBar)),
      mailWindow(makeMailWindow()),
      questWindow(makeQuestWindow()),
      tradingEventEntry(makeTradingEventEntry()),
      startUpNotices(makeStartUpNotices()),
      storyTeller(makeStoryTeller()),
      introSlides(makeIntroSlides()),
      ratingPrompt(makeRef<screens::RatingPrompt>(player, [] { return isWindowOpen(); })),
      stores(makeStores()),
      pictureBook(makePictureBook()),
      towerWorks(makeTowerWorks()),
      companyDetail(makeCompanyDetail()),
      stockSale(makeStockSale()) {
    setName("main");
    xmlData = Root::xmlData;
    homeFigures = makeRef<screens::HomeFigures>(
        screens::HomeFigures::Records{figures, roster, tower, applicants, player, vehicleGarage},
        screens::HomeFigures::Home{
            [this]() -> platform::ui::ScrollContainer* { return homeTower.get(); },
            [this]() -> TowerArt* { return homeTower ? homeTower->art() : nullptr; },
            [this]() -> DisplayObject* {
                return homeTower ? homeTower->applicantsListBtn.get() : nullptr;
            },
            [this]() -> DisplayObject* {
                return homeTower ? homeTower->applicantsBad.get() : nullptr;
            },
            [this]() -> DisplayObject* {
                return homeTower ? homeTower->eventProjectBtn.get() : nullptr;
            },
            [this] { return homeTower ? &homeTower->projectRemainTimeArray : nullptr; },
            playLayout.gamerScreenHeight, playLayout.topbarHeight,
            [this]() -> platform::display::Sprite* { return parent() ? parent() : this; }},
        dialogs, sounds, topBar,
        screens::HomeFigures::Wiring{
            [this](const std::string& type) { checkOtherQuest(type); },
            [this] { questChecks.checkAllQuestForBadge(); },
            [this](int64_t money) { createBillArt(money); },
            [this](const std::string& placement) {
                return rewardedAds->playRewardedVideo(placement);
            },
            [this] { return isParkingFloorShown(); },
            [this](const std::string& staffId) { toggleVovorInVehicle(staffId); },
            [this] { drawVehicleControlView(); }, [this](Event& e) { onUserStatusUpdate(e); },
            [this](int32_t floor) {
                const ProjectRow row =
                    projects->getProjectRequiredMoneyAndTime(floor, kEventProjectSlot);
                return screens::HomeFigures::EventProjectOffer{row.title, row.discription,
                                                               row.requireMoney, row.rewardMoney};
            },
            [this](int32_t floor) {
                const auto work = projects->floorWorkOf(floor);
                return screens::HomeFigures::FloorWork{work.sumOfWork, work.sumOfSynergy};
            },
            [this](int32_t floor, int32_t slot, int32_t work, int32_t synergy) {
                projects->projectStart(floor, slot, work, synergy);
            }});
    staffOffice = makeStaffOffice();
    lobbyDesk = makeLobbyDesk();
    questionAnswers = makeQuestionAnswers();

    const size_t floors = static_cast<size_t>(std::max(GameSetting::MAX_AVAIL_FLOOR, 0));
    homeFigures->smokeImageArray.resize(floors * 4);
    homeFigures->smokeBtnArray.resize(floors * 4);
    homeFigures->sleepingBubbleArray.resize(floors * 4);

    // The strip kept free is the banner's own height, so the bottom bar sits on its top edge.
    screens::PlayLayout::AD_HEIGHT = platform::ext::BannerAd::heightOn(AppSettings::height);
    loaderMC = Root::loaderMC;
    updateURL =
        AppSettings::isIOS ? AppSettings::STORE_URL_IOS() : AppSettings::STORE_URL_ANDROID();
    routeWindows();
    deviceReminders = makeRef<screens::DeviceReminders>(player, settings.isPushOn);
    deviceReminders->startLocalNotifications();
    rewardedAds = makeRef<screens::RewardedAds>(
        figures, *homeFigures, player, dialogs, sounds, topBar,
        screens::RewardedAds::Wiring{
            [] { return isWindowOpen(); }, [this] { loadByBackground(); },
            [this] { return stage() ? stage() : platform::display::Stage::current(); }});
    rewardedAds->listenToOfferWall();

    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { ready(); });
}

Main::~Main() = default;

bool Main::isWindowOpen() {
    return ModalStack::isWindowOpen() || rankingWindowOpen;
}

void Main::ready() {
    removeEventListeners(Event::ADDED_TO_STAGE);
    if (Root::loaderMC) Root::loaderMC->setVisible(false);
    showIntroScreen();
}

void Main::showIntroScreen() {
    initSharedObject();
    // A title screen left by a load that ended in a logout goes; there is only ever one.
    if (intro_) intro_->removeFromParent(true);
    intro_ = makeRef<IntroScreen>();
    intro_->addEventListener(IntroScreen::LOAD_COMPLETE, [this](Event& e) { loadComplete(e); });
    addChild(intro_);
}

bool Main::isRewardedVideoReady() const {
    return rewardedAds->isRewardedVideoReady();
}

void Main::leaveNotification(const DeviceNotification& notification, int64_t seconds) {
    deviceReminders->leaveNotification(notification, seconds);
}

void Main::takeBackNotification(int32_t id) {
    deviceReminders->takeBackNotification(id);
}

}  // namespace game
