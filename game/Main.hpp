#pragma once
// The main game object: the whole game state of the signed-in player from the load to logout,
// and nearly every feature as a group of its members (defined in game/main/ by feature). It
// shows the title screen and takes the load answer that the title screen hands over with
// "loadComplete"; it logs out when the account has signed in elsewhere.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/CacheSaveData.hpp"
#include "game/app/tables/BankRules.hpp"
#include "game/bank/Bank.hpp"
#include "game/dialogs/Dialogs.hpp"
#include "game/mail/Mailbox.hpp"
#include "game/main/TutorialGame.hpp"
#include "game/market/ShareMarket.hpp"
#include "game/market/TradingEventState.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/net/UserData.hpp"
#include "game/notifications/DeviceNotification.hpp"
#include "game/quest/QuestBook.hpp"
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
#include "game/screens/ItemStore.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/screens/MailDetail.hpp"
#include "game/screens/MailList.hpp"
#include "game/screens/PictureBookCard.hpp"
#include "game/screens/QuestDetail.hpp"
#include "game/screens/QuestList.hpp"
#include "game/screens/RankingWindow.hpp"
#include "game/screens/RatingPrompt.hpp"
#include "game/screens/RecruitWindow.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/screens/StaffBlocker.hpp"
#include "game/screens/StaffCard.hpp"
#include "game/screens/StaffPurchases.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/StartUpNotice.hpp"
#include "game/screens/StockSale.hpp"
#include "game/screens/StockWindow.hpp"
#include "game/screens/StoryBox.hpp"
#include "game/screens/TradeShop.hpp"
#include "game/screens/TradeTicketClock.hpp"
#include "game/screens/TradingEventPopups.hpp"
#include "game/screens/WebPageHost.hpp"
#include "game/screens/WindowRouter.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/Applicants.hpp"
#include "game/state/HomeFiguresState.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/ServerText.hpp"
#include "game/state/Session.hpp"
#include "game/state/StaffData.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/state/Tower.hpp"
#include "game/story/StoryScene.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/vehicles/Garage.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "game/view/tutorial/IntroSlideShow.hpp"
#include "game/view/tutorial/TutorialSite.hpp"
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

class Main : public platform::display::Sprite {
public:
    static constexpr const char* STATUS_UPDATE = "statusUpdate";

    static constexpr int32_t HOME_WINDOW = 10;
    static constexpr int32_t OFFICE_CONTROL_WINDOW = 11;
    static constexpr int32_t SELECT_STAFF_WINDOW = 12;
    static constexpr int32_t LOBBY_APPLICANT_WINDOW = 13;
    static constexpr int32_t STAFF_WINDOW = 20;
    static constexpr int32_t BANK_WINDOW = 30;
    static constexpr int32_t STOCK_WINDOW = 40;
    static constexpr int32_t GRID_WINDOW = 50;
    static constexpr int32_t PARKING_WINDOW = 70;
    static constexpr int32_t TRADE_SHOP_WINDOW = 80;
    static constexpr int32_t CAMPUS_WINDOW = 90;

    // Seconds between applicants at lobby level 0, and at levels 1 and 2.
    static constexpr int32_t APPLICANT_TIME_COUNT1 = 10;
    static constexpr int32_t APPLICANT_TIME_COUNT2 = 20;
    static constexpr int32_t SPECIAL_APPLICANT_TIME_COUNT =
        Applicants::SPECIAL_APPLICANT_TIME_COUNT;

    static constexpr int32_t QUEST_SLOTS = QuestBook::QUEST_SLOTS;
    static constexpr int32_t MAX_CUBES_FOR_TIME = 60;

    // The two timed values of a project, in seconds.
    struct ProjectTimes {
        int32_t projectOriginalTime = 0;
        // Negative once overdue; meaningless for an idle slot.
        int32_t projectRemainTime = 0;
    };

    using Question = Dialogs::Question;

    // Reads the root's services; the title screen comes once the root adds it.
    Main();
    ~Main() override;

    // --- Staff window, seat picker and desk placement (game/main/StaffWindow.cpp,
    // game/main/DeskPlacement.cpp).
    // Seats the slot's member at the desk on the server's answer, then shows that floor again.
    void staffPlacementHandler(int32_t inventoryStaffOrder, int32_t selectFloorNum,
                               int32_t selectRoomNum);
    // Takes the slot's member off his desk on the server's answer; the floor view of `floorNum`
    // is drawn again.
    void staffClearHandler(int32_t inventoryStaffOrder, int32_t floorNum);
    // Every countdown's text (game/utils/CountdownText.hpp).
    static std::string secondToHour(int32_t _second);
    // The staff list (window 20) while `floorNumForPlacement` is -1, else the seat picker
    // (window 12) for that floor's desk `roomNumForPlacement`; the caller sets the window id.
    virtual void drawStaffWindow();
    // Draws the window again with the stored filters; -1 the staff list, else the seat picker
    // for that floor.
    void refreshStaffListOnSort(int32_t floorNum);
    // The staff window while it is up, and the filters it keeps from one opening to the next.
    platform::core::Ref<screens::StaffWindow> staffWindow;
    StaffFilter staffFilter;
    // --- Recruiting (game/screens/RecruitWindow.hpp): the recruit window over the staff list.
    virtual void showRecruitWindow();
    // Recruiting from the first recruit window of the session on.
    platform::core::Ref<screens::RecruitWindow> recruitWindow;

    // --- Lobby applicants and hiring (game/main/Lobby.cpp).
    // The lobby window: a card per waiting applicant, the special one last, the upgrade block.
    virtual void drawLobbyApplicantsList();
    // The lobby window while it is up.
    platform::core::Ref<screens::LobbyWindow> lobbyWindow;
    // Asks whether to hire at the grade's price; the order is the place in the waiting list, -1
    // for the special applicant.
    void questionForHireApplicant(const std::string& staffId, int32_t applicantOrder = -1);
    // The Yes of the hire question; the server picks the slot.
    virtual void hireApplicant(int32_t cost, const std::string& staffId, int32_t applicantOrder);
    // The Yes of the renewal question: the special applicant goes for cubes.
    virtual void usingCubeForSpecialApplicant(int32_t cubeNum);
    // 0 to 2.
    int32_t lobbyLevel() const;
    // Counts a staff event toward the staff quest: 0 hire, 1 education, 2 vacation,
    // 3 promotion, 4 firing (game/main/Quests.cpp).
    virtual void checkStaffQuest(int32_t _type, int32_t _staffOrder = -1,
                                 const std::string& _staffId = "0000",
                                 const std::string& _param = "");

    // --- The staff card (game/screens/StaffCard.hpp), its promotion, firing and hold popups.
    // Opens the slot's card in the mode of the window it came from: the staff list, the seat
    // picker (`_param` "placement") or a floor view.
    virtual void showStaffPopup(int32_t _staffOrder, int32_t floorNum = -1, int32_t roomNum = -1,
                                const std::string& _param = "none");
    // The Yes of the promotion and fire questions.
    virtual void promoteStaff(int32_t _staffOrder, int32_t _requireMoney);
    virtual void fireStaff(int32_t _staffOrder);
    // The card's hold popups over the hidden card.
    virtual void educateStaff(int32_t _staffOrder);
    virtual void vacationStaff(int32_t _staffOrder);
    // The card from the first one of the session on.
    platform::core::Ref<screens::StaffCard> staffCard;

    // --- Process-wide state that other classes read.
    // A modal (alert, question, pop-up) or the ranking window is up.
    static bool isWindowOpen();
    static inline bool rankingWindowOpen = false;
    // The banner's strip at the bottom while ads are on, in design units.
    static inline int32_t AD_HEIGHT = 100;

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
    ProjectTimes getProjectTimes(int32_t projectRequireTime, int32_t countStaff,
                                 int32_t projectOrder, int32_t tempSum = -1) const;
    // 0 sincere, 1 friendly, 2 active, 3 sensitive, 4 creative; anything else 0.
    int32_t getPersonalityIdx(const ServerText& str) const;
    // Top of a panel of that height centred between the bars.
    int32_t getPosYtoCenter(int32_t targetWidth) const;
    // As centred, but never so high that the close button on the panel's corner reaches the
    // top bar and its buttons: a panel taller than the room between the bars starts that far
    // under the top bar and runs over the bottom bar instead.
    int32_t getPosYtoCenterBelowTopBar(int32_t panelHeight) const;
    int32_t sumStaffSalary() const;
    int32_t currentNumOfStaff() const;
    // Each value once, in the order it first appears.
    std::vector<std::string> duplicateCheck(const std::vector<std::string>& input_array) const;
    // The player's level by the company's total experience (game/main/PlayerLevel.cpp).
    static int32_t expToLevelForUser(int32_t exp);

    // --- Top bar (game/main/TopBar.cpp) and the player's level (game/main/PlayerLevel.cpp).
    // Both layers of the bar, once per load; the normal one filled from the player's record.
    void drawTopBar();
    // The player's own share price, every 180 seconds of the game clock.
    void refreshGamerStockPriceFromServer();
    // The ranking window over `currentScreen` (the current window's scroll container, or none),
    // which it shows again when it closes (game/main/RankingWindow.cpp).
    void drawRankingWindow(platform::display::DisplayObject* currentScreen);
    // The close button's end of it: the market takes the price step that waited.
    void closeRankingWindow();
    // The ranking while it is up.
    platform::core::Ref<screens::RankingWindow> rankingWindow;
    // The level from the experience, into the bar; a rise opens the level-up window.
    void refreshGamerLevel();
    void showLevelUpWindow(int32_t level);
    // --- The story (game/main/StoryDialog.cpp): scene `dialogId` from its first row, or from
    // `dialogOrder` when that is not -1; a tap shows its next line, the last one closes it. A
    // scene opened while another is up takes its place; one the table lacks opens nothing.
    virtual void storyHandler(int32_t dialogId, int32_t dialogOrder = -1);
    void removeStoryDialogBox();
    // The scene being told, with its own place in the table, and its box while it is up.
    StoryScene story;
    platform::core::Ref<screens::StoryBox> storyBox;

    // --- Home tower (game/main/HomeTower.cpp).
    // The first build of home after the load: the bars and the tower, scrolled to the lobby
    // unless the account was just created.
    void createUI();
    // Sets the count of open floors and usable staff slots from the floor records.
    void initMaxNum_Floor_Staff(const std::vector<FloorOpenInfo>& floorRecords);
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

    // --- Parking floor (game/screens/HomeFigures.hpp, game/main/StatusUpdate.cpp).
    void createFloorParking(int32_t maxFloorNum) { homeFigures->createFloorParking(maxFloorNum); }
    // "statusUpdate" of the campus and the parking floor: money, cubes, fame, experience and
    // server time as texts; "-1", an empty text or a missing value leaves the old one.
    virtual void onUserStatusUpdate(platform::display::Event& event);

    // --- Dialogs (game/dialogs/Dialogs.hpp) and sounds (game/sound/GameSounds.hpp).
    // A No/Yes question whose Yes does what `_type` says, with the parameters given.
    void alertQuestion(const std::string& _content, int32_t _type, int32_t _param = 0,
                       const std::string& _param2 = "", int32_t _param3 = -1,
                       std::function<void()> callbackOnYes = nullptr);
    // What a question's answer does: the type's action, then the bookkeeping of a decline.
    void answerQuestionYes(const Question& question);
    void answerQuestionNo(const Question& question);

    GameSounds sounds{{[this] { return isBgmOn; }, [this] { return isEffectOn; },
                       [this] { return introSlideShow != nullptr; }}};
    // The open alerts and questions; the newest alert's pieces are `dialogs.alertText`...
    Dialogs dialogs{sounds,
                    {[this](const Question& q) { answerQuestionYes(q); },
                     [this](const Question& q) { answerQuestionNo(q); },
                     [this] { return Session::userData && gameTimer; },
                     [] { return Session::isTutorialOn != 0; }, [this] { return stage(); }}};

    // --- Bill rain and number format.
    // The falling notes that greet a money gain.
    void createBillArt(int64_t _getMoneyNum);
    template <typename Number>
    static std::string numberFormat(Number number, int maxDecimals = 0, bool forceDecimals = false,
                                    bool siStyle = false) {
        return NumberFormat::style1(number, maxDecimals, forceDecimals, siStyle);
    }

    // --- Actions of the questions, built with their features.
    // Cubes end a running deposit or investment at once; its end is then reported.
    virtual void useCubeForDeposit(int32_t cubeNum);
    virtual void useCubeForInvest(int32_t cubeNum);
    // The staff window's purchases (game/screens/StaffPurchases.hpp).
    virtual void allStaffStressOut(int32_t requiredMoney);
    virtual void buyStaffBox(int32_t _param);
    // Empty slot records and per-slot entries after the last, with their orders.
    void appendStaffSlots(int32_t count);
    // The beginner's one-hour bonus box is up and counting.
    virtual bool isBeginnersWingsEnabled() const { return homeFigures->isBeginnersWingsEnabled(); }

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

    // --- Quests (game/main/Quests.cpp): the book of the five chains and their read flags.
    QuestBook questBook;
    // The current quest of kind 0 to 4 and its state.
    QuestDetailInfo getQuestDetailInfoArray(int32_t kind) const;
    // The floor quests, read off the tower again.
    void checkFloorQuest();
    // Share events: 0 bought (price, amount), 1 sold (price), 2 a favourite added.
    virtual void checkStockQuest(int32_t _type, int32_t _price = -1, int32_t _amount = -1);
    // Reports a counted step; the step stands whatever the server answers.
    void saveQuestCountOnServer(int32_t _questType, int32_t _questOrder,
                                int32_t _questCurrentCount);

    // --- Staff book, one list per star grade.
    std::vector<std::string> collectBookArray1, collectBookArray2, collectBookArray3,
        collectBookArray4, collectBookArray5;

    // --- Share market and trading event.
    int64_t recentStockChangeTime = 0;
    int32_t refreshTimeOnServer = 0;
    TradingEventState tradingEvent;
    // The event's proposal and information, each while it is up.
    platform::core::Ref<screens::TradingEventPopups> tradingEventPopups = makeTradingEventPopups();
    // The market list's caches and the step they know (game/market/ShareMarket.hpp).
    ShareMarket shareMarket;

    // --- Settings, popups and flags.
    bool isBgmOn = true;
    bool isEffectOn = true;
    bool isPushOn = true;
    // Server seconds at which a popup was put away for a day; 0 never.
    int64_t doNotShowToday = 0;
    int64_t doNotShowToday3 = 0;
    int64_t doNotShowToday4 = 0;
    int64_t doNotShowToday5 = 0;
    int64_t doNotShowToday6 = 0;
    int32_t cubeSaleEvent = 0;
    bool hasUserVehicle = false;
    int32_t savedLevel = -1;

    // --- Windows and navigation.
    // The window between the bars; each window's take-down is registered by routeWindows().
    screens::WindowRouter windowRouter;
    int32_t floorNumForPlacement = -1;
    int32_t roomNumForPlacement = -1;
    bool isOpenAlertQuestionForQuitGame = false;
    int32_t countBackBtnPressed = 1;
    bool deviceHomeBtnIsClicked = false;
    int32_t backgroundAppCount = 0;

    // --- Layout.
    int32_t topbarHeight = 0;
    std::optional<double> gamerScreenHeight;
    int32_t innerHeight = 0;
    double mainPositionY = 0;
    double selectStaffPositionY = 0;

    // --- Services.
    platform::runtime::LocalStore* saveOnDevice = nullptr;
    const IXmlData* xmlData = nullptr;
    ProcessIndicator* loaderMC = nullptr;
    // The app's page in the store; the update prompt opens it.
    std::string updateURL;
    // The device's notifications and reminders (game/screens/DeviceReminders.hpp).
    platform::core::Ref<screens::DeviceReminders> deviceReminders;

    // The staff card's blocker under the top bar, up while a fire or promote question is.
    screens::StaffBlocker staffBlocker{*this, [this] { return stageHeightNow(); },
                                       [this] { return static_cast<double>(topbarHeight); }};

    // --- Top bar (game/view/topbar/TopBar.hpp): its widgets are `topBar.moneyNumText`...; its
    // buttons' taps come up to onMainButtonsClick.
    TopBar topBar{[this]() -> const PlayerState* { return player.get(); }};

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
    // --- Bank products (game/main/BankProductComplete.cpp): reports that a product's term has
    // ended (1 loan, 2 deposit, 3 investment); the server's answer marks it over. One report
    // per product is out at a time.
    void bankProductComplete(int32_t productType);
    // --- Bank window (game/screens/BankWindow.hpp): window 30, the loan, the deposit and the
    // investment at the player's levels.
    Bank bank;
    // None while the window is closed.
    platform::core::Ref<screens::BankWindow> bankWindow;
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
    void removeSelectStaffWindow();
    void removeLobbyApplicantWindow();
    void removeStaffWindow();
    void removeBankWindow();
    void removeStockWindow();
    void removeGridWindow();
    void removeCampusWindow();
    void removeVehicleControlVew();
    void closeTradeShopHandler();

    // --- Project cycle (game/main/ProjectCycle.cpp): start, start on every idle floor, the
    // finish report, the cube finish and the collection; the CEO's forms
    // (game/main/CeoEvolution.cpp).
    // A floor's slot in the project table; past the table two empty texts and zeros.
    struct ProjectRow {
        std::string title, discription;
        int32_t requireMoney = 0, requireTime = 0, rewardMoney = 0, rewardFame = 0, rewardCube = 0,
                cubeRandom = 0, userExp = 0, staffExp = 0, staffStress = 0;
    };
    ProjectRow getProjectRequiredMoneyAndTime(int32_t _floorNum, int32_t _projectNum) const;
    // Slot 1 to 3 of a floor with the work sum and synergy its staff give now.
    virtual void projectStart(int32_t floorNum, int32_t roomNum, int32_t sumOfWork,
                              int32_t sumOfSynergy);
    // Slot 1 or 2 on every idle floor whose staff can work, as far as the money goes.
    virtual void projectStartAll(int32_t floorNum, int32_t roomNum);
    // Reports a run-out project (by index) finished; asked again each tick until confirmed.
    virtual void projectFinish(int32_t _projectNum);
    // Pays cubes for the rest of a running project, then reports it finished.
    virtual void usingCubeForProject(int32_t _projectOrder, int32_t _cubeNum);
    // Collects a floor's finished project; `onFail` takes a transport failure.
    virtual void getProjectReward(int32_t floorNum, std::function<void()> onComplete = nullptr,
                                  std::function<void()> onFail = nullptr);
    // Collects every floor's, one request at a time; the first refusal or failure stops it.
    virtual void getAllProjectReward();
    // The work sum and synergy of a floor's first four staff.
    struct FloorWork {
        int32_t sumOfWork = 0;
        int32_t sumOfSynergy = 0;
    };
    FloorWork floorWorkOf(int32_t floorNum) const;
    // Local notification 1000 + floor when the floor's project will be done
    // (game/main/Notifications.cpp).
    void makeNotification(int32_t _floorNum, int32_t _remainTime);
    void cancelNotification(int32_t _floorNum);
    // Grade 2 to 5: the CEO takes that form at once and the server is told.
    void changeVovor(int32_t _nextStarNum);
    // A project of that index has started (game/main/Quests.cpp).
    virtual void checkProjectQuest(int32_t _projectNum);

    // --- Members the features build; the tick, the load and the router call them.
    // Which floors have anyone seated (game/main/DeskPlacement.cpp).
    virtual void checkStaffNumOfPlacement();
    // The project table's time for a floor's slot.
    virtual int32_t getProjectRequireTime(int32_t floor, int32_t slot) const;
    // The bank window's countdowns, each second; a term that has run out is reported.
    virtual void updateBankData();
    // Each takes down its tab's company detail, and only while that one is open.
    void closeDetailStockInfo();
    void closeDetailFavoriteStockInfo();
    void closeDetailOwnStockInfo();
    // Trade tickets by the clock (game/screens/TradeTicketClock.hpp).
    platform::core::Ref<screens::TradeTicketClock> tradeTicketClock =
        platform::core::makeRef<screens::TradeTicketClock>(topBar);
    virtual void drawBankWindow();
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
    // --- The mailbox (game/main/MailWindow.cpp): the salary report that lets the server
    // bill the day's salaries and make the due mails, the new-mail mark, the list, a mail and
    // the take of its gift.
    virtual void messageMaker();
    void checkBadgeMessage();
    virtual void showMailWindow();
    void showMailDetail(const Mail& mail);
    void closeMailWindow();
    void closeMailDetail();
    // Each while it is up; the list and a mail are never up together.
    platform::core::Ref<screens::MailList> mailList;
    platform::core::Ref<screens::MailDetail> mailDetail;
    virtual void loadQuestInfo();
    // --- The quest window (game/main/QuestWindow.cpp): the list of the five chains, loaded
    // afresh at every opening, the detail that marks a quest read, and the claim of a reward.
    virtual void showQuestWindow();
    void closeQuestWindow();
    void showQuestDetail(int32_t kind);
    void closeQuestDetail();
    // Each while it is up; the list and a detail are never up together.
    platform::core::Ref<screens::QuestList> questList;
    platform::core::Ref<screens::QuestDetail> questDetail;
    // The trading event's picture with its period, and the proposal to join it whose Yes
    // enters it (game/main/TradingEvent.cpp).
    virtual void showSimulationEventInfoPopup();
    virtual void simulationEventPopup();
    // The entry: the server's balances and ticket clock, then the event market.
    void enterSimulationEvent();
    void onSimulationParticipation(const ServerAnswer& answer);
    // --- Start-up notices (game/main/StartUpNotices.cpp): the cube sale and the trading
    // event, each over the ones before it; home shows again once the last has closed.
    virtual void showEventPopup();
    // The two dated notices name pictures the app does not have: they are left out.
    virtual void showEventPopup3() {}
    virtual void showEventPopup4() {}
    virtual void showEventPopup6();
    void showStartUpNotice(const std::string& picture, const char* stampKey, int64_t& stamp);
    void closeStartUpNotice(screens::StartUpNotice* notice);
    // The back key closes the upper notice alone; false when no notice is on top.
    bool closeUpperStartUpNotice();
    // Open notices, the upper last.
    std::vector<platform::core::Ref<screens::StartUpNotice>> startUpNotices;
    // --- A new player's intro (game/main/IntroSlides.cpp): the founder's story until the
    // skip, which leads into the first tutorial. A returning player's load frees its picture.
    virtual void introStart();
    void skipIntro();
    void freeIntroPicture();
    platform::core::Ref<IntroSlideShow> introSlideShow;
    // The beginner's bonus box, started or resumed from the saved end of its hour; its tap
    // explains it.
    virtual void showBeginnersWings() { homeFigures->showBeginnersWings(); }
    // The home button and the return from the background set the box's count from the clock.
    void showBeginnersWingsAtHome() { homeFigures->showBeginnersWingsAtHome(); }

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
    // The bonus box counts the time away.
    virtual void resumeBeginnersWings() { homeFigures->resumeBeginnersWings(); }
    screens::WebPageHost webPageHost{*this, sounds};
    // The rating prompt, once the money has passed its threshold (game/screens/RatingPrompt.hpp).
    platform::core::Ref<screens::RatingPrompt> ratingPrompt =
        platform::core::makeRef<screens::RatingPrompt>(player, [] { return isWindowOpen(); });
    // The money, cube and fame figures from the player's record, then the level.
    void refreshTopbarText();

    // --- More-menu and settings (game/screens/GridWindow.hpp): -1 main page, 0 staff book,
    // 1 help, 2 settings.
    virtual void drawGridWindow(int32_t selectedBtn = -1);
    // None while the menu is closed.
    platform::core::Ref<screens::GridWindow> gridWindow;
    // Taps, menu visits, bank requests and ("gamerMoney") the player's money count toward the
    // other quests (game/main/Quests.cpp).
    virtual void checkOtherQuest(const std::string& _type);
    // --- The item store and the rename (game/main/ItemStore.cpp). The store's one row sells
    // the right to a new company name; a bought right opens the rename popup, which the
    // player may put away: the server keeps the right, and buying again reopens it for free.
    virtual void drawItemStorePopup();
    void closeItemStorePopup();
    void drawCompanyNameChangePopup();
    void closeCompanyNameChangePopup();
    // Each while it is up.
    platform::core::Ref<screens::ItemStore> itemStore;
    platform::core::Ref<screens::CompanyRename> companyRename;
    // The staff book's selection (game/main/PictureBookCard.cpp): a collected member's card
    // opens over the book; a silhouette opens nothing.
    virtual void onChangePictureBooklist(int32_t selectedIndex);
    void closePictureBookCard();
    // The card while it is up.
    platform::core::Ref<screens::PictureBookCard> pictureBookCard;

    // --- Cube stores (game/main/CubeStores.cpp): money, and during the trading event chips and
    // trade tickets, for cubes; the cube store's free video row. One store is up at a time.
    virtual void showMoneyStoreWindow();
    virtual void showCubeStoreWindow();
    virtual void showChipStoreWindow();
    virtual void showTradeTicketStoreWindow();
    // Takes the store down and shows the window beneath again; nothing while none is up.
    void closeStoreWindow();
    // The store while it is up.
    platform::core::Ref<screens::CubeStore> cubeStore;

    // --- The lobby's gift box: shown as `figures.isGiftBoxOn` says; a tap offers a video.
    void createGiftBox() { homeFigures->createGiftBox(); }

    // --- Rewarded videos and the offer wall (game/screens/RewardedAds.hpp).
    platform::core::Ref<screens::RewardedAds> rewardedAds;
    virtual bool isRewardedVideoReady() const { return rewardedAds->isRewardedVideoReady(); }

    // --- Floor building (game/main/FloorBuilding.cpp): the floor above the top one, from its
    // lock through the construction to the open floor, with the cube finish and a notification.
    // Asks the server to open the floor of record index `x`, always tower.currentMaxFloorNum.
    virtual void buildOfficeFinish(int32_t x);
    // The answer to "nextoffice".
    virtual void buildNextOfficeStartOnServer(const ServerAnswer& answer);
    virtual void usingCubeForBuild(int32_t cubeNum);
    // Seconds the construction of the next floor has left; meaningless while none runs.
    int64_t nextFloorRemainingTime() const;
    // The next floor's panel as its construction stands: lock and price, or the countdown; a
    // construction whose time has run out is completed.
    void refreshNextFloorPanel();
    void makeNotificationForBuildingOffice(int32_t floor, int64_t seconds);
    void cancelNotificationForBuildingOffice(int32_t floor);

    // --- Floor upgrades (game/main/OfficeUpgrade.cpp); floor 0 is the lobby.
    virtual void askOfficeUpgrade(int32_t floor);
    virtual void startUpgradeOffice(int32_t floor);
    virtual void usingCubeForUpgrade(int32_t floor, int32_t cubeNum);
    virtual void upgradeOfficeFinish(int32_t floor);
    // The floor view of `floor`, or the lobby window for 0, is the current window.
    bool isUpgradeViewCurrent(int32_t floor) const;
    // Seconds the running upgrade of `floor` has left; meaningless while none runs.
    int64_t upgradeRemainingTime(int32_t floor) const;
    // Started and not yet finished: no second start is asked for or sent.
    bool isOfficeUpgradeRunning(int32_t floor) const;
    // The upgrade area of the floor view or lobby window shown: the button, or the progress of
    // a running upgrade; one whose time has run out is completed.
    void refreshOfficeUpgradeArea();
    // The same for `floor` whether or not its view is current yet.
    void showOfficeUpgradeArea(int32_t floor);

    // --- The home's figures, visitors, gift box, desk markers and bonus box
    // (game/screens/HomeFigures.hpp), by the names the tower and the tick call.
    platform::core::Ref<screens::HomeFigures> homeFigures;
    void createStaffs() { homeFigures->createStaffs(); }
    void keepHomeFigures() { homeFigures->keepHomeFigures(); }
    virtual ObjectRef makeApplicantArt(const std::string& staffId) {
        return homeFigures->makeApplicantArt(staffId);
    }
    void createApplicantArt() { homeFigures->createApplicantArt(); }
    // The parking floor in the tower as it stands, and its vehicle.
    virtual bool isParkingFloorShown() const { return homeFigures->isParkingFloorShown(); }
    virtual bool isVehicleOnParkingLot() const { return homeFigures->isVehicleOnParkingLot(); }
    virtual void toggleVovorInVehicle(const std::string& idxVovorGrade) {
        homeFigures->toggleVovorInVehicle(idxVovorGrade);
    }

    // --- Desk markers (game/screens/HomeDeskMarkers.cpp).
    // The parking floor's tap on its vehicle: the CEO gets in unless he works at his desk.
    void setVovorInVehicle() { homeFigures->setVovorInVehicle(); }
    void createSmoke() { homeFigures->createSmoke(); }
    // At a teardown of home: the markers go with the tower.
    void forgetDeskMarkers() { homeFigures->forgetDeskMarkers(); }
    virtual void deskIncidentTap(int32_t desk) { homeFigures->deskIncidentTap(desk); }
    // Reads the floor and money quests again, then shows the lobby mark the chains call for.
    virtual void checkAllQuestForBadge();

    // --- Visitors (game/screens/HomeVisitors.cpp).
    // A customer for floor `floorNum` arrives; `dice` picks its look.
    virtual void showCustomer(int32_t floorNum, int32_t dice) {
        homeFigures->showCustomer(floorNum, dice, windowRouter.current() == HOME_WINDOW);
    }
    void createCustomerArt() { homeFigures->createCustomerArt(); }
    void createSpyAndReporter() { homeFigures->createSpyAndReporter(); }

    // --- The customer's event project (game/screens/HomeFigures.hpp).
    virtual void drawProposeEventProjectPopup() { homeFigures->drawProposeEventProjectPopup(); }
    bool checkStaffRankForEventProject(int32_t floorNum) {
        return homeFigures->checkStaffRankForEventProject(floorNum);
    }
    void closeProposeEventProjectPopup() { homeFigures->closeProposeEventProjectPopup(); }
    void sendCustomerAway() { homeFigures->sendCustomerAway(); }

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
    platform::core::Ref<screens::CompanyDetail> companyDetail = makeCompanyDetail();
    platform::core::Ref<screens::StockSale> stockSale = makeStockSale();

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
    platform::core::Ref<screens::TradingEventPopups> makeTradingEventPopups();
    platform::core::Ref<screens::CompanyDetail> makeCompanyDetail();
    platform::core::Ref<screens::StockSale> makeStockSale();
    screens::TradingEventPopups::Place tradingEventPlace() const;
    // The staff card, recruiting and the staff purchases, each made at its first use in the
    // session (game/main/StaffCardActions.cpp, Recruiting.cpp, StaffPurchases.cpp).
    screens::StaffCard& ensureStaffCard();
    screens::RecruitWindow& ensureRecruitWindow();
    screens::StaffPurchases& ensureStaffPurchases();
    platform::core::Ref<screens::StaffPurchases> staffPurchases_;
    // Where the staff popups lie as the stage is now.
    screens::PlayArea staffPlayArea();
    // The CEO steps out of his vehicle before his desk changes.
    void takeVovorOutOfVehicle(int32_t slot);
    // The staff list drawn as the current window, in slot order, for the stored filters.
    void showStaffList(bool scrolledBack);
    double stageHeightNow() const;
    // The quest and mail windows' panel, centred in the play area of the stage as it is now.
    PanelPopup::Layout panelPopupLayout() const;

    // A hire answer's new member into slot k, and its staff book (game/main/Lobby.cpp).
    void takeHiredStaff(int32_t slot, const std::string& staffId);
    void takeStaffBook(const ServerAnswer& answer);

    // The hire answer (game/main/Lobby.cpp).
    void onApplicantHired(const ServerAnswer& answer, int32_t applicantOrder);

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
    void leaveNotification(const DeviceNotification& notification, int64_t seconds) {
        deviceReminders->leaveNotification(notification, seconds);
    }
    void takeBackNotification(int32_t id) { deviceReminders->takeBackNotification(id); }
    void takeStaffBlockerDown();

    platform::core::Ref<IntroScreen> intro_;
    // What Main hears from objects it does not own, each taken off when Main goes: the back
    // key on the stage (and the intro's hold of it), and the app's going away and coming back.
    platform::display::Subscription onKeyListener_, introBackKey_;
    platform::display::Subscription appDeactivate_, appActivate_;
    // A title screen on its way.
    bool isIntroReloading_ = false;
    std::optional<ServerAnswer> loadAnswer_;
    bool isGamerSignUp_ = false;
};

}  // namespace game
