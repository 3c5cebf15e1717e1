#pragma once
// The main game object: the session of the signed-in player from the load to logout. It owns
// the player's state (game/state/), the services and each room's owner (game/screens/) and
// wires them (game/main/, by feature); its own are the routing, the load, the pause and logout.
// It takes the load answer that the title screen hands over with "loadComplete"; it logs out
// when the account has signed in elsewhere.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/CacheSaveData.hpp"
#include "game/dialogs/Dialogs.hpp"
#include "game/main/TutorialGame.hpp"
#include "game/market/TradingEventState.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/quest/QuestBook.hpp"
#include "game/screens/PlayLayout.hpp"
#include "game/screens/QuestChecks.hpp"
#include "game/screens/WebPageHost.hpp"
#include "game/screens/WindowRouter.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/Applicants.hpp"
#include "game/state/HomeFiguresState.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/Session.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StaffBook.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "game/vehicles/Garage.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Subscription.hpp"

namespace platform::runtime {
class LocalStore;
class Timer;
}  // namespace platform::runtime

namespace game {

class IXmlData;
class ProcessIndicator;
namespace screens {
class BankDesk;
class CampusDesk;
class DeviceReminders;
class IntroSlides;
class LobbyDesk;
class MailWindow;
class MoreMenu;
class MarketDesk;
class MoneyRain;
class PictureBook;
class ProjectCycle;
class QuestionAnswers;
class QuestWindow;
class RatingPrompt;
class RewardedAds;
class StaffOffice;
class StartUpNotices;
class Stores;
class StoryTeller;
class TopBarLevel;
class TowerWorks;
class TitleDesk;
class TradeTicketClock;
class TradingEventEntry;
class FloorRoom;
class Home;
}  // namespace screens

class Main : public platform::display::Sprite {
public:
    using Question = Dialogs::Question;

    // Reads the root's services; the title screen comes once the root adds it.
    Main();
    ~Main() override;

    // --- The staff list (window 20), the seat picker (window 12), the card, recruiting, the
    // list's purchases and the desks' seating (game/screens/StaffOffice.hpp).
    platform::core::Ref<screens::StaffOffice> staffOffice;

    // --- The lobby window (window 13), the hire and the special applicant's renewal.
    platform::core::Ref<screens::LobbyDesk> lobbyDesk;

    // --- Process-wide state that other classes read.
    // A modal (alert, question, pop-up) or the ranking window is up.
    static bool isWindowOpen();

    // --- Start-up.
    // The object's own added-to-stage listener, once.
    void ready();
    // The title screen, up at the start and again after logout (game/screens/TitleDesk.hpp).
    platform::core::Ref<screens::TitleDesk> titleDesk;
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

    // --- Dialogs (game/dialogs/Dialogs.hpp) and sounds (game/sound/GameSounds.hpp).
    // A No/Yes question whose Yes does what `_type` says, with the parameters given.
    void alertQuestion(const std::string& _content, int32_t _type, int32_t _param = 0,
                       const std::string& _param2 = "", int32_t _param3 = -1,
                       std::function<void()> callbackOnYes = nullptr);
    // What a question's answer does: the type's action, then the bookkeeping of a decline
    // (game/screens/QuestionAnswers.hpp, wired in game/main/Dialogs.cpp).
    platform::core::Ref<screens::QuestionAnswers> questionAnswers;

    // Quiet while a new player's intro slides are up (made in the constructor).
    GameSounds sounds;
    // The open alerts and questions; the newest alert's pieces are `dialogs.alertText`...
    Dialogs dialogs{sounds, dialogsWiring()};

    // --- The falling notes that greet a money gain (game/screens/MoneyRain.hpp).
    platform::core::Ref<screens::MoneyRain> moneyRain;

    // --- The player's state: one record, which a logout starts afresh; the staff slots (L =
    // roster.slotLimit); the floors, projects and desks; the vehicles owned and in use, on the
    // device; home's figures and visitors from one build of home to the next; the lobby's
    // applicants and visitors.
    platform::core::Ref<PlayerState> player = platform::core::makeRef<PlayerState>();
    StaffRoster roster;
    Tower tower;
    Garage vehicleGarage{CacheSaveData::owned_vehicles};
    HomeFiguresState figures;
    Applicants applicants;

    // --- Quests: the book of the five chains and their read flags, and the checks the
    // features call (game/screens/QuestChecks.hpp, wired in game/main/Quests.cpp).
    QuestBook questBook;
    screens::QuestChecks questChecks{questBook, tower, player, questChecksWiring()};

    // --- The staff book, one list per star grade; the trading event, which the market, the
    // event's entry and home's buttons read; the switches and day stamps the device keeps
    // (restored in game/main/SharedObject.cpp).
    StaffBook staffBook;
    TradingEventState tradingEvent;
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

    // --- Home between the bars (game/screens/Home.hpp, wired in game/main/Home.cpp): the
    // tower with its figures, gauges and buttons, and the bottom bar.
    platform::core::Ref<screens::Home> home;

    // --- The one-second tick (game/main/GameTick.cpp): the clock, every countdown and the
    // tower's chance events. Started by the load, stopped by logout.
    void gameTimerHandler();
    // --- The bank (game/screens/BankDesk.hpp): window 30, the loan, the deposit and the
    // investment at the player's levels, and the reports of their terms' ends.
    platform::core::Ref<screens::BankDesk> bankDesk;
    std::unique_ptr<platform::runtime::Timer> gameTimer;

    // --- Routing (game/main/Windows.cpp): each room's take-down, registered with the router,
    // and the taps of the bars' and the tower's buttons.
    void routeWindows();
    void onMainButtonsClick(platform::display::Event& event);

    // --- Projects (game/screens/ProjectCycle.hpp): the start, the start on every idle floor,
    // the finish report, the cube finish and the collection; the CEO's forms.
    platform::core::Ref<screens::ProjectCycle> projects;

    // --- Trade tickets by the clock (game/screens/TradeTicketClock.hpp).
    platform::core::Ref<screens::TradeTicketClock> tradeTicketClock;
    // --- The campus (window 90), the garage (the parking window) and the trade shop (window
    // 80), with the balances the campus and the parking floor bring (game/screens/CampusDesk.hpp).
    platform::core::Ref<screens::CampusDesk> campusDesk;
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

    // --- More-menu and settings (game/screens/MoreMenu.hpp, wired in game/main/GridWindow.cpp).
    platform::core::Ref<screens::MoreMenu> moreMenu;
    // --- The cube stores, the item store and the rename (game/screens/Stores.hpp).
    platform::core::Ref<screens::Stores> stores;
    // The staff book's card (game/screens/PictureBook.hpp).
    platform::core::Ref<screens::PictureBook> pictureBook;

    // --- Rewarded videos and the offer wall (game/screens/RewardedAds.hpp).
    platform::core::Ref<screens::RewardedAds> rewardedAds;

    // --- Floor building and upgrades (game/screens/TowerWorks.hpp); floor 0 is the lobby.
    platform::core::Ref<screens::TowerWorks> towerWorks;

    // --- Floor view (game/screens/FloorRoom.hpp, wired in game/main/FloorView.cpp): window 11.
    platform::core::Ref<screens::FloorRoom> floorRoom;

    // --- The share market, window 40, in play and in the trading event, with the company
    // detail, the sales, the ranking and the price steps' redraw (game/screens/MarketDesk.hpp).
    platform::core::Ref<screens::MarketDesk> market;

    // --- The secretary's tutorials (game/tutorial/TutorialDirector.hpp).
    TutorialGame tutorialGame{*this};
    TutorialDirector tutorialDirector{tutorialGame};

    // The last load answer and whether it followed a sign-up; none until one came.
    const std::optional<ServerAnswer>& loadAnswer() const { return loadAnswer_; }
    bool isGamerSignUp() const { return isGamerSignUp_; }

    const char* kind() const override { return "Main"; }

private:
    friend class TutorialGame;
    // Each room's owner, made once with the wiring that reaches the rest of the game; each
    // maker is defined beside that wiring in game/main/ and declared in game/main/Owners.hpp.
    template <typename Owner>
    platform::core::Ref<Owner> make();
    screens::QuestChecks::Wiring questChecksWiring();
    Dialogs::Wiring dialogsWiring();

    // The load answer into the state, home and the tick; false when an update is due.
    bool startPlay(const ServerAnswer& answer, bool signedUp);
    // The session's screens, dialogs, tick, listeners and records go; the account and what only
    // this device holds stay.
    void endSession();
    // What only this device holds of the account: its broken computers, waiting applicants and
    // customer, and where the tutorial is.
    void forgetDeviceState();
    bool isReloadingGameState_ = false;

    // What Main hears from objects it does not own, each taken off when Main goes: the back
    // key on the stage, the app's going away and coming back, and the ad kits' rewards.
    platform::display::Subscription onKeyListener_;
    platform::display::Subscription appDeactivate_, appActivate_;
    std::optional<ServerAnswer> loadAnswer_;
    bool isGamerSignUp_ = false;
};

}  // namespace game
