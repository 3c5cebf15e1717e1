#pragma once
// The game's one client of its game server. Each server operation is one method: it builds a
// form from the player's credentials and its own values, posts it to the edition's server and
// hands the answer to the caller's completion function. The client keeps no queue and never
// interprets an answer, with two exceptions that hold for every caller: an answer saying the
// account has signed in elsewhere logs out instead of reaching the caller, and a request that
// stays unanswered for 30 seconds takes its failure path. Every failure is told to the player
// after the caller's own failure path has run.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/net/NetFailure.hpp"
#include "game/net/NetHooks.hpp"
#include "game/net/NetSettings.hpp"
#include "game/net/NetTransport.hpp"
#include "game/net/RequestForm.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/net/UserData.hpp"
#include "platform/runtime/Clock.hpp"

namespace game {

class NetManager {
public:
    using OnComplete = std::function<void(const ServerAnswer&)>;
    using OnFail = std::function<void(const NetFailure&)>;
    using OnSettingsText = std::function<void(const std::string&)>;
    // Share purchases report the amount asked for, sales the company sold.
    using OnBought = std::function<void(const ServerAnswer&, int32_t amount)>;
    using OnSold = std::function<void(const ServerAnswer&, const std::string& stockId)>;

    static constexpr double TIME_OUT_SECONDS = 30;
    static constexpr std::string_view SETTINGS_PATH = "/tallowbrook/settings/settings";

    // The whole game state.
    static constexpr std::string_view LOAD = "load";
    // Tower, projects and floors.
    static constexpr std::string_view PROJ_START_TIME = "projectstarttime";
    static constexpr std::string_view WORK_TOGETHER = "work_together";
    static constexpr std::string_view PROJ_IMMEDIATEP_COMPLETE = "projectImmediateComplete";
    static constexpr std::string_view USE_CUBE = "use_cube";
    static constexpr std::string_view GET_REWARD = "get_reward";
    static constexpr std::string_view NEXTOFFICE = "nextoffice";
    static constexpr std::string_view USE_CUBE_FOR_BUILD = "use_cube_for_build";
    static constexpr std::string_view BUILD_OFFICE_COMPLETE = "buildOfficeComplete";
    static constexpr std::string_view UPGRADE_OFFICE_START = "upgrade_office_start";
    static constexpr std::string_view USE_CUBE_FOR_UPGRADE = "use_cube_for_upgrade";
    static constexpr std::string_view UPGRADE_OFFICE_COMPLETE = "upgradeOfficeComplete";
    static constexpr std::string_view BONUS_COIN = "bonus_coin";
    static constexpr std::string_view GET_REWARD_BY_ATTACK_SPY = "get_reward_by_attack_spy";
    static constexpr std::string_view LEVEL_UP_REWARD = "level_up_reward";
    static constexpr std::string_view START_BEGINNERS_WINGS = "start_beginners_wings";
    // Staff.
    static constexpr std::string_view RECRUIT_STAFF = "recruit_staff";
    static constexpr std::string_view HIRE_APPLICANT = "hire_applicant";
    static constexpr std::string_view USE_CUBE_FOR_SPECIAL_APPLICANT =
        "use_cube_for_special_applicant";
    static constexpr std::string_view STAFFPLACEMENT = "staffplacement";
    static constexpr std::string_view STAFFCLEAR = "staffclear";
    static constexpr std::string_view PROMOTE_STAFF = "promote_staff";
    static constexpr std::string_view FIRESTAFF = "firestaff";
    static constexpr std::string_view SAVE_AFTER_VACATION = "save_after_vacation";
    static constexpr std::string_view ALL_STAFF_VACATION = "all_staff_vacation";
    static constexpr std::string_view SAVE_AFTER_EDUCATION = "save_after_education";
    static constexpr std::string_view CHANGE_VOVOR = "change_vovor";
    static constexpr std::string_view BUY_STAFF_BOX = "buy_staff_box";
    // Bank.
    static constexpr std::string_view BANK_PRODUCT_STARTTIME = "bank_product_starttime";
    static constexpr std::string_view BANK_PRODUCT_REPAY = "bank_product_repay";
    static constexpr std::string_view GET_DEPOSIT_REWARD_MONEY = "get_deposit_reward_money";
    static constexpr std::string_view GET_INVEST_REWARD_MONEY = "get_invest_reward_money";
    static constexpr std::string_view BANK_PRODUCT_COMPLETE = "bank_product_complete";
    static constexpr std::string_view USE_CUBE_FOR_DEPOSIT = "use_cube_for_deposit";
    static constexpr std::string_view USE_CUBE_FOR_INVEST = "use_cube_for_invest";
    // Share market and rankings.
    static constexpr std::string_view LOAD_ALL_STOCK_LIST = "load_all_stock_list";
    static constexpr std::string_view LOAD_FAVORITE_STOCK_LIST = "load_favorite_stock_list";
    static constexpr std::string_view LOAD_OWN_STOCK_LIST = "load_own_stock_list";
    static constexpr std::string_view FAVORITE_STOCK_REGISTER = "favorite_stock_register";
    static constexpr std::string_view FAVORITE_STOCK_REMOVE = "favorite_stock_remove";
    static constexpr std::string_view BUY_STOCK_LIMIT = "buy_stock_limit";
    static constexpr std::string_view SELL_STOCK = "sell_stock";
    static constexpr std::string_view CONSUME_FAME_FOR_LASTLOGIN = "consume_fame_for_lastlogin";
    static constexpr std::string_view LOAD_GAMER_STOCK_PRICE = "load_gamer_stock_price";
    static constexpr std::string_view LOAD_TOP_RANKING_COMPANY = "load_top_ranking_company";
    static constexpr std::string_view LOAD_LEVEL_RANKING = "load_level_rank";
    static constexpr std::string_view LOAD_POPULAR_RANKING = "load_popular_rank";
    static constexpr std::string_view LOAD_MY_RANKING = "load_my_ranking";
    // Stock contest.
    static constexpr std::string_view SIMULATION_EVENT_INFO = "simulation_event_info";
    static constexpr std::string_view SIMULATION_EVENT_PARTICIPATION =
        "simulation_event_participation";
    static constexpr std::string_view SIMULATION_ADD_TICKET_BY_TIME =
        "simulation_add_ticket_by_time";
    static constexpr std::string_view SIMULATION_LOAD_ALL_STOCK_LIST =
        "simulation_load_all_stock_list";
    static constexpr std::string_view SIMULATION_LOAD_FAVORITE_STOCK_LIST =
        "simulation_load_favorite_stock_list";
    static constexpr std::string_view SIMULATION_LOAD_OWN_STOCK_LIST =
        "simulation_load_own_stock_list";
    static constexpr std::string_view SIMULATION_FAVORITE_STOCK_REGISTER =
        "simulation_favorite_stock_register";
    static constexpr std::string_view SIMULATION_FAVORITE_STOCK_REMOVE =
        "simulation_favorite_stock_remove";
    static constexpr std::string_view SIMULATION_BUY_STOCK_LIMIT = "simulation_buy_stock_limit";
    static constexpr std::string_view SIMULATION_SELL_STOCK = "simulation_sell_stock";
    static constexpr std::string_view BUY_CHIP_BY_CUBE = "simulation_buy_chip_by_cube";
    static constexpr std::string_view BUY_TRADE_TICKET_BY_CUBE =
        "simulation_buy_trade_ticket_by_cube";
    static constexpr std::string_view SIMULATION_TRADE_SHOP_INFO = "simulation_trade_shop_info";
    static constexpr std::string_view SIMULATION_EVENT_RECRUIT = "simulation_event_recruit";
    // Quests and mail.
    static constexpr std::string_view LOAD_QUEST_PROCESS = "load_quest_process";
    static constexpr std::string_view TAKE_REWARD_FROM_QUEST = "take_reward_from_quest";
    static constexpr std::string_view SAVE_QUEST_COUNT = "save_quest_count";
    static constexpr std::string_view LOAD_MESSAGE = "load_message";
    static constexpr std::string_view TAKE_GIFT_FROM_MESSAGE = "take_gift_from_message";
    static constexpr std::string_view MESSSAGE_MAKER = "message_maker";
    // Campus and parking.
    static constexpr std::string_view LOAD_CONSTRUCT = "load_construct";
    static constexpr std::string_view CONSTRUCT_START = "construct_start";
    static constexpr std::string_view CONSTRUCT_COMPLETE = "construct_complete";
    static constexpr std::string_view USE_CUBE_CONSTRUCT = "use_cube_construct";
    static constexpr std::string_view GET_CONSTRUCT_REWARD = "get_construct_reward";
    static constexpr std::string_view BUY_VEHICLE_BY_MONEY = "buy_vehicle_by_money";
    static constexpr std::string_view BUY_VEHICLE_BY_CUBE = "buy_vehicle_by_cube";
    static constexpr std::string_view RIDE_VEHICLE = "ride_vehicle";
    static constexpr std::string_view CAR_GAS_PRICE_CHECK = "car_gas_price_check";
    static constexpr std::string_view CAR_REWARD = "car_reward";
    // Stores, renaming and rewards.
    static constexpr std::string_view BUY_MONEY_BY_CUBE = "buy_money_by_cube";
    static constexpr std::string_view BUY_COMPANY_NAME_CHANGE = "buy_company_name_change";
    static constexpr std::string_view COMPANY_NAME_CHECK = "company_name_check";
    static constexpr std::string_view TALLOW_BROOK_NAME_CHANGE = "tallow_brook_name_change";
    static constexpr std::string_view CHECK_RTID_AND_GIVE_CUBE = "check_rtid_and_give_cube";
    static constexpr std::string_view GET_REWARD_BY_GIFT_BOX = "get_reward_by_gift_box";
    static constexpr std::string_view VERIFY_EB_CODE = "verify_eb_code";

    // Chooses the edition's server. Throws std::invalid_argument when a server would be reached
    // over plain http off this machine.
    NetManager(NetTransport& transport, const platform::runtime::Clock& clock, NetSettings settings,
               NetHooks hooks = {});
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // The edition's server root, fixed when the client is made; sign-in and sign-up build on it.
    static const std::string& rootURL();
    const std::string& URL_SETTINGS() const { return settingsBase_; }
    // The four credential fields that open every form; get_reward's caller starts from them.
    static RequestForm credentialForm(const UserData& userData);

    // Called once a frame: a request unanswered for 30 seconds takes its failure path.
    void update();
    // At logout: answers and failures of every request still out are dropped.
    void dropPendingAnswers();
    size_t pendingRequestCount() const { return pending_.size(); }

    // The settings file of the edition, handed over as the raw text of the file.
    void getServerStatus(OnSettingsText onComplete, OnFail onFail);

    void loadGamerInfo(const UserData& userData, OnComplete onComplete, OnFail onFail = {});

    // `customerArrivedAt` names the customer's offer a slot-3 project takes up; 0 for the others.
    void projectStarTtime(const UserData& userData, int32_t projectOrder, int32_t sumOfWork,
                          int32_t sumOfSynergy, int32_t requireMoney, int64_t customerArrivedAt,
                          OnComplete onComplete);
    void workTogether(const UserData& userData, int32_t workType, std::string officeFloors,
                      std::string sumsOfWork, std::string sumsOfSynergy, double totalReqMoney,
                      OnComplete onComplete);
    void projectImmediateComplete(const UserData& userData, int32_t projectNum,
                                  OnComplete onComplete);
    void usingCubeForProject(const UserData& userData, int32_t projectOrder, int32_t cubeNum,
                             OnComplete onComplete);
    void getReward(RequestForm form, OnComplete onComplete, OnFail onFail = {});
    void buildNextOffice(const UserData& userData, double requireMoney, int32_t currentMaxFloorNum,
                         OnComplete onComplete);
    void useCubeForBuild(const UserData& userData, int32_t cubeNum, OnComplete onComplete);
    void buildOfficeComplete(const UserData& userData, int32_t floorNum, OnComplete onComplete);
    void upgradeOfficeStart(const UserData& userData, int32_t floorNum, int32_t upgradeCost,
                            OnComplete onComplete);
    void useCubeForUpgrade(const UserData& userData, int32_t cubeNum, OnComplete onComplete);
    void upgradeOfficeComplete(const UserData& userData, int32_t floorNum, OnComplete onComplete);
    void bonusCoin(const UserData& userData, int32_t coinNum, OnComplete onComplete);
    // A tap on the spy or the reporter ("spy" or "reporter") of the visit that began at
    // `appearedAt` (server seconds).
    void getRewardAttackSpy(const UserData& userData, int32_t resultReward, std::string visitor,
                            int64_t appearedAt, OnComplete onComplete);
    void levelUpReward(const UserData& userData, int32_t resultRewardMoney, int32_t rewardCube,
                       OnComplete onComplete);
    // The beginner's hour starts; the server answers the end it keeps (`endTimeBeginnersWings`).
    void startBeginnersWings(const UserData& userData, OnComplete onComplete, OnFail onFail = {});

    void recruitStaff(const UserData& userData, int32_t listOrder, std::string requiredType,
                      int32_t requiredNum, OnComplete onComplete, OnFail onFail = {});
    void hireApplicant(const UserData& userData, int32_t cost, std::string staffId,
                       OnComplete onComplete);
    void useCubeForSpecialApplicant(const UserData& userData, int32_t cubeNum,
                                    OnComplete onComplete);
    void staffPlacementHandler(const UserData& userData, int32_t inventoryStaffOrder,
                               int32_t selectFloorNum, int32_t selectRoomNum, OnComplete onComplete,
                               OnFail onFail = {});
    void staffClear(const UserData& userData, int32_t inventoryStaffOrder, OnComplete onComplete);
    void promoteStaff(const UserData& userData, int32_t staffOrder, int32_t requireMoney,
                      OnComplete onComplete, OnFail onFail = {});
    void fireStaff(const UserData& userData, int32_t staffOrder, OnComplete onComplete,
                   OnFail onFail = {});
    void saveStaffStressIndexOnServer(const UserData& userData, int32_t staffOrder,
                                      int32_t staffStress, OnComplete onComplete);
    void allStaffStressOut(const UserData& userData, int32_t requiredMoney, OnComplete onComplete);
    void saveMoneyAndStaffExpOnServer(const UserData& userData, int32_t staffOrder,
                                      int32_t staffExp, std::string gamerMoney,
                                      OnComplete onComplete);
    void changeVovor(const UserData& userData, std::string newId, OnComplete onComplete,
                     OnFail onFail = {});
    void buyStaffBoxOnServer(const UserData& userData, int32_t requiredCubeNum,
                             OnComplete onComplete);

    void bankProductStartTime(const UserData& userData, int32_t productNum, double availableMoney,
                              OnComplete onComplete);
    void bankProductRepay(const UserData& userData, int32_t productNum, double payment,
                          OnComplete onComplete);
    void getDepositRewardMoney(const UserData& userData, double rewardMoney, OnComplete onComplete);
    void getInvestRewardMoney(const UserData& userData, double rewardMoney, OnComplete onComplete);
    void bankProductComplete(const UserData& userData, int32_t productType, OnComplete onComplete,
                             OnFail onFail = {});
    void useCubeForDeposit(const UserData& userData, int32_t cubeNum, OnComplete onComplete);
    void useCubeForInvest(const UserData& userData, int32_t cubeNum, OnComplete onComplete);

    void loadAllStock(const UserData& userData, OnComplete onComplete);
    void loadFavoriteStock(const UserData& userData, OnComplete onComplete);
    void loadOwnStock(const UserData& userData, OnComplete onComplete);
    void favoriteRegister(const UserData& userData, std::string companyId, OnComplete onComplete);
    void favoriteRemove(const UserData& userData, std::string companyId, OnComplete onComplete);
    void buyStock(const UserData& userData, std::string companyId, int32_t amount,
                  OnBought onComplete);
    // The holdings tab's buy buttons; the same purchase.
    void buyStock3(const UserData& userData, std::string companyId, int32_t amount,
                   OnBought onComplete);
    void sellStock(const UserData& userData, std::string sellType, std::string stockId,
                   int32_t tradeIndex = 0, OnSold onComplete = {}, OnFail onFail = {});
    void consumeFameForLastLogin(const UserData& userData, OnComplete onComplete);
    void loadGamerStockPrice(const UserData& userData, OnComplete onComplete);
    void loadTopRankingCompany(const UserData& userData, OnComplete onComplete, OnFail onFail = {});
    void loadLevelRanking(const UserData& userData, int32_t minExp, int32_t maxExp,
                          OnComplete onComplete, OnFail onFail = {});
    void loadPopularRanking(const UserData& userData, OnComplete onComplete, OnFail onFail = {});
    void loadMyRanking(const UserData& userData, OnComplete onComplete);

    void loadSimulationPeriod(const UserData& userData, OnComplete onComplete);
    void checkSimulationParticipation(const UserData& userData, OnComplete onComplete);
    void addTradeTicketByTimeOnServer(const UserData& userData, int32_t chargedNum,
                                      OnComplete onComplete);
    void loadAllStockForSimulation(const UserData& userData, OnComplete onComplete);
    void loadFavoriteStockForSimulation(const UserData& userData, OnComplete onComplete);
    void loadOwnStockForSimulation(const UserData& userData, OnComplete onComplete);
    void favoriteRegisterForSimulation(const UserData& userData, std::string companyId,
                                       OnComplete onComplete);
    void favoriteRemoveForSimulation(const UserData& userData, std::string companyId,
                                     OnComplete onComplete);
    void buyStockForSimulation(const UserData& userData, std::string companyId, int32_t amount,
                               OnBought onComplete);
    void buyStock3ForSimulation(const UserData& userData, std::string companyId, int32_t amount,
                                OnBought onComplete);
    void sellStockForSimulation(const UserData& userData, std::string sellType, std::string stockId,
                                int32_t tradeIndex = 0, OnSold onComplete = {}, OnFail onFail = {});
    void buyChipByCube(const UserData& userData, int32_t chipAmount, int32_t requiredCubeNum,
                       OnComplete onComplete);
    void buyTradeTicketByCube(const UserData& userData, int32_t tradeTicketAmount,
                              int32_t requiredCubeNum, OnComplete onComplete);
    void loadTradeShopInfo(const UserData& userData, OnComplete onComplete);
    void recruitForSimulationEventReward(const UserData& userData, int32_t cost,
                                         std::string staffId, int32_t recruitOrder,
                                         OnComplete onComplete);

    void loadQuestProcess(const UserData& userData, OnComplete onComplete);
    void takeRewardFromQuest(const UserData& userData, int32_t questCategory, int32_t questOrder,
                             int32_t rewardExp, int32_t rewardMoney, int32_t rewardFame,
                             int32_t rewardCube, OnComplete onComplete, OnFail onFail = {});
    void saveQuestCount(const UserData& userData, int32_t questCategory, int32_t questOrder,
                        int32_t questCurrentCount, OnComplete onComplete);
    void loadmessage(const UserData& userData, OnComplete onComplete);
    void takeGiftFromMessage(const UserData& userData, std::string messageIndex,
                             OnComplete onComplete);
    void messageMaker(const UserData& userData, int32_t sumStaffSalary, OnComplete onComplete);

    void loadConstructData(const UserData& userData, OnComplete onComplete);
    void constructStart(const UserData& userData, int32_t areaId, int32_t btype, int32_t grade,
                        int32_t status, double requireMoney = 0, double requireCube = 0,
                        double requireFame = 0, OnComplete onComplete = {});
    void constructComplete(const UserData& userData, int32_t areaId, int32_t status = 2,
                           int32_t grade = 0, OnComplete onComplete = {}, OnFail onFail = {});
    void useCubeForConstruct(const UserData& userData, int32_t areaId, int32_t cubeNum,
                             OnComplete onComplete);
    void getConstructReward(const UserData& userData, int32_t areaId, int32_t rewardMoney = 0,
                            int32_t rewardFame = 0, int32_t rewardExp = 0,
                            OnComplete onComplete = {});
    void buyCarByMoney(const UserData& userData, int32_t requireMoney, int32_t vehicleIdx,
                       OnComplete onComplete);
    void buyCarByCube(const UserData& userData, int32_t cubeNum, int32_t vehicleIdx,
                      OnComplete onComplete);
    void rideVehicle(const UserData& userData, int32_t vehicleIdx, OnComplete onComplete = {});
    void gasPriceCheck(const UserData& userData, int32_t gasPrice, OnComplete onComplete,
                       OnFail onFail = {});
    void carAddReward(const UserData& userData, int32_t rewardMoney, OnComplete onComplete);

    void buyMoneyByCube(const UserData& userData, int32_t moneyAmount, int32_t requiredCubeNum,
                        OnComplete onComplete);
    void buyCompanyNameChangeOnServer(const UserData& userData, int32_t requiredCubeNum,
                                      OnComplete onComplete);
    void companyNameDuplicateCheckOnServer(const UserData& userData, std::string companyName,
                                           OnComplete onComplete);
    void tallowBrookNameChangeOnServer(const UserData& userData, std::string companyName,
                                       OnComplete onComplete);
    void checkRtidAndGiveCube(const UserData& userData, std::string rtid, int32_t cubeNum,
                              OnComplete onComplete);
    // The video of `placement` ("shop" or "gift") has ended: the server rolls the reward and
    // answers `rewardType`, `rewardAmount` and the new balance of that type.
    void getRewardByGiftBox(const UserData& userData, std::string placement, OnComplete onComplete,
                            OnFail onFail = {});
    void veryfyEarlyBirdCode(const UserData& userData, std::string code, OnComplete onComplete);

private:
    struct Pending {
        double deadline;
        OnFail failurePath;     // none: the client's own (the wait closed, the failure told)
        bool ownsWait;          // the request was sent in the frame that opened a busy wait
        bool changesState;      // not a load: the server may change the game for it
        std::string request;    // the operation and its form, as the server would see it again
        std::string requestId;  // what the server knows the request by
        std::optional<NetTransport::Ticket> ticket;  // once the transport has taken it
    };

    void loadRequest(std::string_view path, RequestForm form, OnComplete onComplete = {},
                     OnFail onFail = {});
    // The credential fields without the account number, as the two full share lists send them.
    static RequestForm signInFields(const UserData& userData);
    void loadShareList(std::string_view path, const UserData& userData, OnComplete onComplete);
    // Purchases and sales of the share market and of the contest differ only in their path.
    void loadPurchase(std::string_view path, const UserData& userData, std::string companyId,
                      int32_t amount, OnBought onComplete);
    void loadSale(std::string_view path, const UserData& userData, std::string sellType,
                  std::string stockId, int32_t tradeIndex, OnSold onComplete, OnFail onFail);
    void onFailure(uint64_t id, const NetFailure& failure);
    // The caller's failure path, then the player is told.
    void fail(const Pending& pending, const NetFailure& failure);
    void runFailurePath(const Pending& pending, const NetFailure& failure);
    // True when the game is to load the server's state again for it.
    bool timeOut(const Pending& pending);
    void onIOError(const NetFailure& failure, bool ownsWait);
    void onAnswer(uint64_t id, const std::string& body, const OnComplete& onComplete);
    void signedInElsewhere();
    void hideBusyIndicator();
    uint64_t open(OnFail failurePath, bool changesState = false, std::string request = {},
                  std::string requestId = {});
    // The id a change goes by: the one of the same request whose answer was lost, so that
    // the server, which may have carried it out, answers it again instead of doing it twice.
    std::string requestIdFor(const std::string& request);
    void sent(uint64_t id, NetTransport::Ticket ticket);
    // The request's entry, taken out; none when it was answered, timed out or dropped already.
    std::optional<Pending> close(uint64_t id);
    // Takes the entry out and tells the transport to stop waiting for the answer.
    std::optional<Pending> abandon(uint64_t id);

    NetTransport& transport_;
    const platform::runtime::Clock& clock_;
    NetSettings settings_;
    NetHooks hooks_;
    std::string settingsBase_;
    std::map<uint64_t, Pending> pending_;
    // Requests whose answer was lost, by what they asked, with their ids.
    std::map<std::string, std::string> lostRequestIds_;
    // Ids are this run's prefix and a count, so that no two runs of the game share one.
    std::string requestIdPrefix_;
    uint64_t nextRequestNumber_ = 1;
    uint64_t nextId_ = 1;
};

}  // namespace game
