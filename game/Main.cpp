/*
 * Builds the main game object around its desks and windows and gives the first turn to the title
 * screen. The initialiser list fills members in header order, then the constructor's body makes
 * the owners that lean on those or on what Root has published. Root must therefore have set its
 * assets, tables and busy indicator before it creates this object. The title first appears when
 * the object is added to a stage, which runs ready(); the title desk later passes the load answer
 * to loadComplete().
 */
#include "game/Main.hpp"
#include "game/main/Owners.hpp"

#include "game/Root.hpp"
#include "game/Tallowbrook.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/BankWindow.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/CompanyRename.hpp"
#include "game/screens/CubeStore.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/GridWindow.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/IntroSlides.hpp"
#include "game/screens/ItemStore.hpp"
#include "game/screens/LobbyDesk.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/screens/MailDetail.hpp"
#include "game/screens/MailList.hpp"
#include "game/screens/MailWindow.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/MoneyRain.hpp"
#include "game/screens/MoreMenu.hpp"
#include "game/screens/PictureBook.hpp"
#include "game/screens/PictureBookCard.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/QuestDetail.hpp"
#include "game/screens/QuestList.hpp"
#include "game/screens/QuestWindow.hpp"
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
#include "game/screens/Stores.hpp"
#include "game/screens/StoryBox.hpp"
#include "game/screens/StoryTeller.hpp"
#include "game/screens/TitleDesk.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/screens/TradeTicketClock.hpp"
#include "game/screens/TradingEventEntry.hpp"
#include "game/screens/WebPage.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/store/CompanyRenamePopup.hpp"
#include "game/view/store/ItemStorePopup.hpp"
#include "game/view/tutorial/IntroSlideShow.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ext/BannerAd.hpp"
#include "platform/runtime/Timer.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Event;

// Members are built in the order the header declares them, whatever the order here:
// tradeTicketClock takes topBar and ratingPrompt takes player, so both must stay declared after
// those. The sound switches are lambdas so that each query reads the current setting.
Main::Main()
    : sounds({[this] { return settings.isBgmOn; }, [this] { return settings.isEffectOn; },
              [this] { return introSlides && introSlides->isShowing(); }}),
      topBarLevel(make<screens::TopBarLevel>()),
      home(make<screens::Home>()),
      bankDesk(make<screens::BankDesk>()),
      projects(make<screens::ProjectCycle>()),
      tradeTicketClock(makeRef<screens::TradeTicketClock>(topBar)),
      mailWindow(make<screens::MailWindow>()),
      questWindow(make<screens::QuestWindow>()),
      tradingEventEntry(make<screens::TradingEventEntry>()),
      startUpNotices(make<screens::StartUpNotices>()),
      storyTeller(make<screens::StoryTeller>()),
      introSlides(make<screens::IntroSlides>()),
      ratingPrompt(makeRef<screens::RatingPrompt>(player, [] { return isWindowOpen(); })),
      stores(make<screens::Stores>()),
      pictureBook(make<screens::PictureBook>()),
      towerWorks(make<screens::TowerWorks>()),
      market(make<screens::MarketDesk>()) {
    setName("main");
    // titleDesk, staffOffice, lobbyDesk and questionAnswers are declared ahead of most members;
    // making them in the body lets their wiring meet members already built.
    titleDesk = makeRef<screens::TitleDesk>(
        *this, Root::assets,
        screens::TitleDesk::Wiring{
            [this] { initSharedObject(); }, [this](Event& e) { loadComplete(e); },
            [] { return Tallowbrook::assetFolder(Tallowbrook::INTRO_FOLDER); }});
    // A borrowed pointer copied once: a later change of Root::xmlData would not reach this object.
    xmlData = Root::xmlData;
    moneyRain = makeRef<screens::MoneyRain>(sounds, *this);
    campusDesk = make<screens::CampusDesk>();
    staffOffice = make<screens::StaffOffice>();
    lobbyDesk = make<screens::LobbyDesk>();
    questionAnswers = make<screens::QuestionAnswers>();

    // The strip kept free is the banner's own height, so the bottom bar sits on its top edge.
    screens::PlayLayout::AD_HEIGHT = platform::ext::BannerAd::heightOn(AppSettings::height);
    loaderMC = Root::loaderMC;
    updateURL =
        AppSettings::isIOS ? AppSettings::STORE_URL_IOS() : AppSettings::STORE_URL_ANDROID();
    routeWindows();
    deviceReminders = makeRef<screens::DeviceReminders>(player, settings.isPushOn);
    deviceReminders->startLocalNotifications();
    floorRoom = make<screens::FloorRoom>();
    moreMenu = make<screens::MoreMenu>();
    // Dereferences home->homeFigures, so home must exist by now. The stage is looked up at each
    // call, with the current stage as fallback while this object is on none.
    rewardedAds = makeRef<screens::RewardedAds>(
        figures, *home->homeFigures, player, dialogs, sounds, topBar,
        screens::RewardedAds::Wiring{
            [] { return isWindowOpen(); }, [this] { loadByBackground(); },
            [this] { return stage() ? stage() : platform::display::Stage::current(); }});
    rewardedAds->listenToOfferWall();

    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { ready(); });
}

// Defined here because the header only forward-declares Timer, and destroying the unique_ptr that
// holds it needs the full type.
Main::~Main() = default;

bool Main::isWindowOpen() {
    // The ranking window has its own flag beside the modal stack, so either alone counts as open.
    return ModalStack::isWindowOpen() || screens::MarketDesk::rankingWindowOpen;
}

void Main::ready() {
    // Without this, adding the object to a stage again would bring up the title screen a second
    // time.
    removeEventListeners(Event::ADDED_TO_STAGE);
    if (Root::loaderMC) Root::loaderMC->setVisible(false);
    titleDesk->showIntroScreen();
}

}  // namespace game
