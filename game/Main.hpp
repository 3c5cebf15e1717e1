#pragma once
// The main game object: the session of the signed-in player from the load to logout. It owns
// the player's state (game/state/), the services and each room's owner (game/screens/) and
// wires them (game/main/, by feature); what is still its own is the home's build, the routing,
// the load and logout. It shows the title screen and takes the load answer that the title
// screen hands over with "loadComplete"; it logs out when the account has signed in elsewhere.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/CacheSaveData.hpp"
#include "game/dialogs/Dialogs.hpp"
#include "game/main/TutorialGame.hpp"
#include "game/market/ShareMarket.hpp"
#include "game/market/TradingEventState.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/net/UserData.hpp"
#include "game/notifications/DeviceNotification.hpp"
#include "game/quest/QuestBook.hpp"
#include "game/screens/PlayLayout.hpp"
#include "game/screens/QuestChecks.hpp"
#include "game/screens/QuestWindow.hpp"
#include "game/screens/StockWindow.hpp"
#include "game/screens/WebPageHost.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/screens/WindowRouter.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/Applicants.hpp"
#include "game/state/HomeFiguresState.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/ServerText.hpp"
#include "game/state/Session.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StaffData.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/state/Tower.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/vehicles/Garage.hpp"
#include "game/view/component/PanelPopup.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Subscription.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

class IntroScreen;
class IXmlData;
class ProcessIndicator;
namespace screens {
class BankDesk;
class DeviceReminders;
class IntroSlides;
class LobbyDesk;
class MailWindow;
class PictureBook;
class ProjectCycle;
class QuestionAnswers;
class RatingPrompt;
class RewardedAds;
class StaffOffice;
class StartUpNotices;
class Stores;
class StoryTeller;
class TopBarLevel;
class TowerWorks;
class TradeTicketClock;
class TradingEventEntry;
class BottomBar;
class CampusScreen;
class CompanyDetail;
class FloorView;
class GarageScreen;
class GridWindow;
class HomeFigures;
class HomeTower;
class RankingWindow;
class StockSale;
class TradeShop;
}  // namespace screens

class Main : public platform::display::Sprite {
public:
    static constexpr const char* STATUS_UPDATE = "statusUpdate";

    // Seconds between applicants at lobby level 0, and at levels 1 and 2.
    static constexpr int32_t APPLICANT_TIME_COUNT1 = 10;
    static constexpr int32_t APPLICANT_TIME_COUNT2 = 20;
    static constexpr int32_t SPECIAL_APPLICANT_TIME_COUNT =
        Applicants::SPECIAL_APPLICANT_TIME_COUNT;

    static constexpr int32_t QUEST_SLOTS = QuestBook::QUEST_SLOTS;
    static constexpr int32_t MAX_CUBES_FOR_TIME = 60;

    using Question = Dialogs::Question;

    // Reads the root's services; the title screen comes once the root adds it.
    Main();
    ~Main() override;

    // --- The staff rooms (game/screens/StaffOffice.hpp, wired in game/main/StaffOffice.cpp):
    // the staff list (window 20), the seat picker (window 12), the card, recruiting, the list's
    // purchases and the desks' seating.
    platform::core::Ref<screens::StaffOffice> staffOffice;

    // --- Lobby applicants and hiring (game/screens/LobbyDesk.hpp, wired in game/main/Lobby.cpp):
    // the lobby window (window 13), the hire and the special applicant's renewal.
    platform::core::Ref<screens::LobbyDesk> lobbyDesk;

    // --- Process-wide state that other classes read.
    // A modal (alert, question, pop-up) or the ranking window is up.
    static bool isWindowOpen();
    static inline bool rankingWindowOpen = false;

    // --- Start-up.
    // The object's own added-to-stage listener, once.
    void ready();
    // Restores the save and puts up a fresh title screen; also the road back after logout.
    void showIntroScreen();
    // Restores the switches, quest marks, popup stamps, lobby visitors and broken desks, or
    // writes the switches of a fresh device.
    void initSharedObject();
    // Sizes and empties the per-slot and per-floor lists; needs roster.slotLimit.
    void initArrays();

    // The title screen's "loadComplete": [the load answer, whether this was a sign-up].
    void loadComplete(platform::display::Event& event);
    // Forgets the login on this device and goes back to a fresh title screen.
    void logOut();
    // The server's state of the game, loaded again and played from: a request that changes
    // the game got no answer in time, though the server may have carried it out.
    void reloadGameState();

    // --- Formulas and lookups.

    // --- Ranking (game/main/RankingWindow.cpp).
    // The ranking window over `currentScreen` (the current window's scroll container, or none),
    // which it shows again when it closes (game/main/RankingWindow.cpp).
    void drawRankingWindow(platform::display::DisplayObject* currentScreen);
    // The close button's end of it: the market takes the price step that waited.
    void closeRankingWindow();
    // The ranking while it is up.
    platform::core::Ref<screens::RankingWindow> rankingWindow;

    // --- Home tower (game/main/HomeTower.cpp).
    // The first build of home after the load: the bars and the tower, scrolled to the lobby
    // unless the account was just created.
    void createUI();
    // The tower's scroll container under the top bar, with the floors, the next floor and the
    // lobby; disposed when home is left, built again on return.
    void drawFloors();
    // Each open floor's gauge or reward button as its projects stand; a project whose time has
    // run out is reported finished at once.
    void createProjectRedGageAndButton();
    // The five window buttons under the tower, once per load.
    void drawBottomBar();
    void removeMain();
    void createMainAgain();
    // The buttons over the bottom bar (campus, work-all, collect-all, trading event, cafe).
    void createHomeButtons();

    // --- The player's vehicles: owned and in use, on the device (game/vehicles/Garage.hpp).
    Garage vehicleGarage{CacheSaveData::owned_vehicles};

    // "statusUpdate" of the campus and the parking floor: money, cubes, fame, experience and
    // server time as texts; "-1", an empty text or a missing value leaves the old one.
    virtual void onUserStatusUpdate(platform::display::Event& event);

    // --- Dialogs (game/dialogs/Dialogs.hpp) and sounds (game/sound/GameSounds.hpp).
    // A No/Yes question whose Yes does what `_type` says, with the parameters given.
    void alertQuestion(const std::string& _content, int32_t _type, int32_t _param = 0,
                       const std::string& _param2 = "", int32_t _param3 = -1,
                       std::function<void()> callbackOnYes = nullptr);
    // What a question's answer does: the type's action, then the bookkeeping of a decline
    // (game/screens/QuestionAnswers.hpp, wired in game/main/Dialogs.cpp).
    platform::core::Ref<screens::QuestionAnswers> questionAnswers;

    GameSounds sounds{{[this] { return settings.isBgmOn; }, [this] { return settings.isEffectOn; },
                       [this] { return isIntroShowing(); }}};
    // The open alerts and questions; the newest alert's pieces are `dialogs.alertText`...
    Dialogs dialogs{sounds, dialogsWiring()};

    // --- Bill rain and number format.
    // The falling notes that greet a money gain.
    void createBillArt(int64_t _getMoneyNum);
    template <typename Number>
    static std::string numberFormat(Number number, int maxDecimals = 0, bool forceDecimals = false,
                                    bool siStyle = false) {
        return NumberFormat::style1(number, maxDecimals, forceDecimals, siStyle);
    }

    // --- The player.
    // Always one record; a logout starts a fresh one.
    platform::core::Ref<PlayerState> player = platform::core::makeRef<PlayerState>();

    // --- Staff slots (L = roster.slotLimit).
    StaffRoster roster;

    // --- Floors, projects and desks.
    Tower tower;

    // --- The home's figures and visitors from one build of home to the next.
    HomeFiguresState figures;

    // --- Lobby and visitors.
    Applicants applicants;
    int32_t maxKeepNum = 0;

    // --- Quests: the book of the five chains and their read flags, and the checks the
    // features call (game/screens/QuestChecks.hpp, wired in game/main/Quests.cpp).
    QuestBook questBook;
    screens::QuestChecks questChecks{questBook, tower, player, questChecksWiring()};

    // --- Staff book, one list per star grade.
    std::vector<std::string> collectBookArray1, collectBookArray2, collectBookArray3,
        collectBookArray4, collectBookArray5;

    // --- Share market and trading event.
    int64_t recentStockChangeTime = 0;
    int32_t refreshTimeOnServer = 0;
    TradingEventState tradingEvent;
    // The market list's caches and the step they know (game/market/ShareMarket.hpp).
    ShareMarket shareMarket;

    // --- Settings, popups and flags.
    // The switches and day stamps the device keeps (restored in game/main/SharedObject.cpp).
    Settings settings;

    // --- Windows and navigation.
    // The window between the bars; each window's take-down is registered by routeWindows().
    screens::WindowRouter windowRouter;
    bool isOpenAlertQuestionForQuitGame = false;
    int32_t countBackBtnPressed = 1;
    bool deviceHomeBtnIsClicked = false;
    int32_t backgroundAppCount = 0;

    // --- Layout (game/screens/PlayLayout.hpp): the bars' feet and the panels' places.
    screens::PlayLayout playLayout{*this};

    // --- Services.
    platform::runtime::LocalStore* saveOnDevice = nullptr;
    const IXmlData* xmlData = nullptr;
    ProcessIndicator* loaderMC = nullptr;
    // The app's page in the store; the update prompt opens it.
    std::string updateURL;
    // The device's notifications and reminders (game/screens/DeviceReminders.hpp).
    platform::core::Ref<screens::DeviceReminders> deviceReminders;

    // --- Top bar (game/view/topbar/TopBar.hpp): its widgets are `topBar.moneyNumText`...; its
    // buttons' taps come up to onMainButtonsClick.
    TopBar topBar{[this]() -> const PlayerState* { return player.get(); }};
    // The bar's drawing, the share price and the player's level (game/screens/TopBarLevel.hpp,
    // wired in game/main/TopBar.cpp).
    platform::core::Ref<screens::TopBarLevel> topBarLevel;

    // --- Home tower and bottom bar.
    // The tower while home is shown; none while another window is up.
    platform::core::Ref<screens::HomeTower> homeTower;
    platform::core::Ref<screens::BottomBar> bottomBar;

    using ButtonRef = platform::core::Ref<platform::display::Button>;
    using ObjectRef = platform::core::Ref<platform::display::DisplayObject>;
    using TextRef = platform::core::Ref<platform::display::TextField>;
    using QuadRef = platform::core::Ref<platform::display::Quad>;
    using ScrollRef = platform::core::Ref<platform::ui::ScrollContainer>;

    // --- The one-second tick (game/main/GameTick.cpp): the clock, every countdown and the
    // tower's chance events. Started by the load, stopped by logout.
    void gameTimerHandler();
    // --- The bank (game/screens/BankDesk.hpp): window 30, the loan, the deposit and the
    // investment at the player's levels, and the reports of their terms' ends.
    platform::core::Ref<screens::BankDesk> bankDesk;
    std::unique_ptr<platform::runtime::Timer> gameTimer;

    // --- Windows and routing (game/main/Windows.cpp). Each remover acts only while its window
    // is current (the garage's: while it exists) and never changes the current id; the router
    // calls the current one's.
    void routeWindows();
    void onMainButtonsClick(platform::display::Event& event);
    void returnToHome();
    void drawVehicleControlView();
    void removeHomeWindow();
    void removeOfficeControlWindow();
    void removeStockWindow();
    void removeGridWindow();
    void removeCampusWindow();
    void removeVehicleControlVew();
    void closeTradeShopHandler();

    // --- Project cycle (game/screens/ProjectCycle.hpp, wired in game/main/ProjectCycle.cpp):
    // start, start on every idle floor, the finish report, the cube finish and the collection;
    // the CEO's forms.
    platform::core::Ref<screens::ProjectCycle> projects;

    // --- Members the features build; the tick, the load and the router call them.
    // Each takes down its tab's company detail, and only while that one is open.
    void closeDetailStockInfo();
    void closeDetailFavoriteStockInfo();
    void closeDetailOwnStockInfo();
    // Trade tickets by the clock (game/screens/TradeTicketClock.hpp).
    platform::core::Ref<screens::TradeTicketClock> tradeTicketClock;
    // --- The trade shop (game/main/TradeShop.cpp): window 80, the event staff for chips.
    virtual void drawTradeShop();
    // The shop while it is up.
    platform::core::Ref<screens::TradeShop> tradeShop;
    // Row 0 to 3: the server hires the row's staff member for its chips.
    // The hire the shop's exchange made: chips, money, the slot and the staff book; false for a
    // broken answer, of which nothing is taken.
    bool takeTradeShopHire(const ServerAnswer& answer);
    // The campus, window 90 (game/main/CampusWindow.cpp): opened from home, closed by its back
    // button; the tick hands it the clock.
    virtual void showCampusScreen();
    // --- The mailbox (game/screens/MailWindow.hpp).
    platform::core::Ref<screens::MailWindow> mailWindow;
    // --- The quest window and the progress load (game/screens/QuestWindow.hpp).
    platform::core::Ref<screens::QuestWindow> questWindow;
    // The trading event's entry (game/screens/TradingEventEntry.hpp).
    platform::core::Ref<screens::TradingEventEntry> tradingEventEntry;
    // --- Start-up notices (game/screens/StartUpNotices.hpp).
    platform::core::Ref<screens::StartUpNotices> startUpNotices;
    // --- The story after a level-up (game/screens/StoryTeller.hpp) and a new player's intro
    // (game/screens/IntroSlides.hpp).
    platform::core::Ref<screens::StoryTeller> storyTeller;
    platform::core::Ref<screens::IntroSlides> introSlides;

    // --- Logout (game/main/LogOut.cpp), pause and resume (game/main/PauseResume.cpp), the
    // back key (game/main/BackKey.cpp) and the web view (game/screens/WebPageHost.hpp).
    // To the background: the loops stop and the busy sign shows while the tick counts.
    void deactivate();
    // Back: the loops start again and, with a player signed in, the clock and the share price
    // are reloaded.
    void activate();
    void loadByBackground();
    void loadByBackgroundComplete(const ServerAnswer& answer);
    // The device's back key: closes the current window, or asks whether to quit.
    void onKey(platform::display::Event& event);
    // The back key and the app's activation and deactivation, once an account is in play.
    void activateListeners();
    // The activation and deactivation alone: the intro takes them before the back key.
    void activateAppListeners();
    screens::WebPageHost webPageHost{*this, sounds};
    // The rating prompt, once the money has passed its threshold (game/screens/RatingPrompt.hpp).
    platform::core::Ref<screens::RatingPrompt> ratingPrompt;

    // --- More-menu and settings (game/screens/GridWindow.hpp): -1 main page, 0 staff book,
    // 1 help, 2 settings.
    virtual void drawGridWindow(int32_t selectedBtn = -1);
    // None while the menu is closed.
    platform::core::Ref<screens::GridWindow> gridWindow;
    // Taps, menu visits, bank requests and ("gamerMoney") the player's money count toward the
    // other quests (game/screens/QuestChecks.hpp).
    virtual void checkOtherQuest(const std::string& _type) { questChecks.checkOtherQuest(_type); }
    // --- The cube stores, the item store and the rename (game/screens/Stores.hpp).
    platform::core::Ref<screens::Stores> stores;
    virtual void drawItemStorePopup();
    // The staff book's card (game/screens/PictureBook.hpp).
    platform::core::Ref<screens::PictureBook> pictureBook;
    virtual void onChangePictureBooklist(int32_t selectedIndex);

    // --- Rewarded videos and the offer wall (game/screens/RewardedAds.hpp).
    platform::core::Ref<screens::RewardedAds> rewardedAds;
    virtual bool isRewardedVideoReady() const;

    // --- Floor building and upgrades (game/screens/TowerWorks.hpp); floor 0 is the lobby.
    platform::core::Ref<screens::TowerWorks> towerWorks;

    // --- The home's figures, visitors, gift box, desk markers, parking floor, bonus box and the
    // customer's event project (game/screens/HomeFigures.hpp).
    platform::core::Ref<screens::HomeFigures> homeFigures;
    // Where tests stand in for the figures: the parking floor in the tower as it stands, and
    // its vehicle; the bonus box; a customer for floor `floorNum`, `dice` picking its look.
    virtual bool isParkingFloorShown() const;
    virtual bool isVehicleOnParkingLot() const;
    virtual void toggleVovorInVehicle(const std::string& idxVovorGrade);
    virtual bool isBeginnersWingsEnabled() const;
    virtual void showCustomer(int32_t floorNum, int32_t dice);

    // --- Floor view (game/screens/FloorView, opened in game/main/FloorView.cpp): window 11,
    // one open floor's desks, work points, synergy, projects and upgrade, built whole on every
    // open and redraw.
    virtual void drawOfficeControlView(int32_t floorNum);
    // The view of that floor is the current window.
    bool isFloorViewShown(int32_t floor) const;
    // The view while it exists, shown or under the seat picker.
    platform::core::Ref<screens::FloorView> floorView;

    // --- Share market window (game/main/StockWindow.cpp): window 40 on tab 0 all, 1
    // favourites or 2 own holdings, in normal play or in the trading event; built whole at every
    // drawing. The caller that opens it anew sets the window id.
    virtual void drawStockWindow(int32_t _tapNum = 0, bool isSimulationEventOn = false);
    // The market drawn again for a new price step, on its tab and in its mode, with every
    // alert and company detail over it closed. The ranking over it keeps its place: the market
    // then waits (`isStockRedrawAfterRanking`) and is drawn again when the ranking closes.
    void redrawStockWindowForNewPrices();
    bool isStockRedrawAfterRanking = false;
    // The market's drawing while it is up, and what the next drawing keeps of the last.
    platform::core::Ref<screens::StockWindow> stockWindow;
    screens::StockWindow::Memory stockMemory;
    // A company's detail over the market, and the holdings' sales; each outlives the drawings
    // (wired in game/main/CompanyDetail.cpp and game/main/StockSale.cpp).
    platform::core::Ref<screens::CompanyDetail> companyDetail;
    platform::core::Ref<screens::StockSale> stockSale;

    // --- The secretary's tutorials (game/tutorial/TutorialDirector.hpp).
    TutorialGame tutorialGame{*this};
    TutorialDirector tutorialDirector{tutorialGame};

    // --- Widgets the tick and the router reach; drawn by the tower, the bars and the windows.
    // Views of their own, each while it exists.
    platform::core::Ref<screens::CampusScreen> campusScreen;
    platform::core::Ref<screens::GarageScreen> garageScreen;

    // The last load answer and whether it followed a sign-up; none until one came.
    const std::optional<ServerAnswer>& loadAnswer() const { return loadAnswer_; }
    bool isGamerSignUp() const { return isGamerSignUp_; }

    const char* kind() const override { return "Main"; }

private:
    friend class TutorialGame;
    platform::core::Ref<screens::TradingEventEntry> makeTradingEventEntry();
    platform::core::Ref<screens::MailWindow> makeMailWindow();
    platform::core::Ref<screens::QuestWindow> makeQuestWindow();
    platform::core::Ref<screens::Stores> makeStores();
    platform::core::Ref<screens::PictureBook> makePictureBook();
    platform::core::Ref<screens::StartUpNotices> makeStartUpNotices();
    platform::core::Ref<screens::StoryTeller> makeStoryTeller();
    platform::core::Ref<screens::IntroSlides> makeIntroSlides();
    platform::core::Ref<screens::CompanyDetail> makeCompanyDetail();
    platform::core::Ref<screens::StockSale> makeStockSale();
    platform::core::Ref<screens::ProjectCycle> makeProjectCycle();
    platform::core::Ref<screens::BankDesk> makeBankDesk();
    platform::core::Ref<screens::TowerWorks> makeTowerWorks();
    screens::QuestChecks::Wiring questChecksWiring();
    platform::core::Ref<screens::TopBarLevel> makeTopBarLevel();
    platform::core::Ref<screens::StaffOffice> makeStaffOffice();
    platform::core::Ref<screens::LobbyDesk> makeLobbyDesk();
    platform::core::Ref<screens::QuestionAnswers> makeQuestionAnswers();
    Dialogs::Wiring dialogsWiring();
    // The quest and mail windows' panel, centred in the play area of the stage as it is now.
    PanelPopup::Layout panelPopupLayout() const;

    // A hire answer's staff book (game/main/Lobby.cpp).
    void takeStaffBook(const ServerAnswer& answer);

    // The load answer into the state, home and the tick; false when an update is due.
    bool startPlay(const ServerAnswer& answer, bool signedUp);
    // The session's screens, dialogs, tick, listeners and records go; the account and what only
    // this device holds stay.
    void endSession();
    // What only this device holds of the account: its broken computers, waiting applicants and
    // customer, and where the tutorial is.
    void forgetDeviceState();
    bool isReloadingGameState_ = false;
    // The project and floor notifications reach the device through these.
    void leaveNotification(const DeviceNotification& notification, int64_t seconds);
    void takeBackNotification(int32_t id);

    // A new player's intro slides are up (the loops wait for them).
    bool isIntroShowing() const;
    platform::core::Ref<IntroScreen> intro_;
    // What Main hears from objects it does not own, each taken off when Main goes: the back
    // key on the stage, the app's going away and coming back, and the ad kits' rewards.
    platform::display::Subscription onKeyListener_;
    platform::display::Subscription appDeactivate_, appActivate_;
    // A title screen on its way.
    bool isIntroReloading_ = false;
    std::optional<ServerAnswer> loadAnswer_;
    bool isGamerSignUp_ = false;
};

}  // namespace game
