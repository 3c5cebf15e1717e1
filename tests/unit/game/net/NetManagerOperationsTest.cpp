// What every operation puts on the wire: its URL and the exact set of form fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "game/net/NetManager.hpp"
#include "server/RequestReplies.hpp"
#include "tests/unit/game/net/RecordingTransport.hpp"

namespace game {
namespace {

using Fields = std::map<std::string, std::string>;
using NM = NetManager;

// The settings used by each test below. With ko as the language, requests go to the first address;
// the language is also sent as location and the last text as version, so a change here must be
// matched in the common fields of the test that compares them.
const NetSettings koreanEdition{"http://127.0.0.1:8080/ko/", "http://127.0.0.1:8080/ja/",
                                "http://127.0.0.1:8080", "ko", "1.5.02"};

// One row of the table: a call on the client and what it must send. Fields that every request
// shares are left out of the row and added by the test, so a row shows just what its own operation
// contributes.
struct OperationCase {
    // The constant from NetManager, without the folder in front or the .php behind; the test puts
    // both on.
    std::string_view path;
    // Makes the call with the given player. The arguments are chosen to differ within a call where
    // they could be mixed up, so that two swapped ones show in the fields.
    std::function<void(NetManager&, const UserData&)> send;
    // All values are texts, as on the wire; a number has to match digit for digit.
    Fields ownFields;
    // False for the two lists of all stocks, normal and simulation, whose requests carry no
    // gamer_idx. As it comes last and has a default, the other rows can leave it out.
    bool sendsAccountNumber = true;
};

// Callbacks that do nothing, as the test looks at the request and not at what comes back. This is
// the one for operations that hand over the answer alone.
const auto ignore = [](const ServerAnswer&) {};
// Buying shares hands its callback a number besides the answer, so it needs a form of its own.
const auto ignoreBought = [](const ServerAnswer&, int32_t) {};
// Selling in the simulation hands over a text besides the answer. The normal sale is called
// without a callback.
const auto ignoreSold = [](const ServerAnswer&, const std::string&) {};

// The table both tests below go through: one sends each row, the other checks that no operation is
// left out. Some calls send more or other than they are given. buildNextOffice gets floor 9 and
// sends 10, the floor to be built. constructStart fills requireCube and requireFame with 0 when
// only money is given, constructComplete adds status 2 and grade 0, and getConstructReward sends a
// reward_exp of 0 when none is passed. A buying path appears twice where two methods share it.
const std::vector<OperationCase>& operationCases() {
    // Built on the first call and kept, so both tests see the same rows and the reference returned
    // stays valid.
    static const std::vector<OperationCase> cases = {
        {NM::LOAD, [](NM& n, const UserData& u) { n.loadGamerInfo(u, ignore); }, {}},

        {NM::PROJ_START_TIME,
         [](NM& n, const UserData& u) { n.projectStarTtime(u, 9, 120, 15, 3000, 5000, ignore); },
         {{"project_order", "9"},
          {"sum_of_work", "120"},
          {"sum_of_synergy", "15"},
          {"require_money", "3000"},
          {"customer_arrived_at", "5000"}}},
        {NM::WORK_TOGETHER,
         [](NM& n, const UserData& u) {
             // The money goes in as a double above the 32-bit range and must come out as plain
             // digits, 4500000000, with neither a decimal point nor an exponent. The same holds
             // for the bank operations further down, such as 39534180000.0. The bundles are lists
             // joined by commas and are sent as one text each.
             n.workTogether(u, 2, "2,5,7", "10,20,30", "1,2,3", 4500000000.0, ignore);
         },
         {{"work_type", "2"},
          {"bundle_office_floor", "2,5,7"},
          {"bundle_sum_of_work", "10,20,30"},
          {"bundle_sum_of_synergy", "1,2,3"},
          {"requireMoney", "4500000000"}}},
        {NM::PROJ_IMMEDIATEP_COMPLETE,
         [](NM& n, const UserData& u) { n.projectImmediateComplete(u, 7, ignore); },
         {{"project_num", "7"}}},
        {NM::USE_CUBE,
         [](NM& n, const UserData& u) { n.usingCubeForProject(u, 7, 12, ignore); },
         {{"project_order", "7"}, {"cube_num", "12"}}},
        {NM::GET_REWARD,
         [](NM& n, const UserData& u) {
             // Unlike the other operations, this one takes a form the caller has filled, since the
             // number of selected staff varies. The form starts from the player's credentials.
             auto form = NetManager::credentialForm(u);
             // Location is set by hand here. The row doesn't list it among its own fields because
             // the test expects it of every request, and it must be there just once.
             form.setText("location", "ko")
                 .setInt("floor_num", 3)
                 .setInt("project_num", 7)
                 .setInt("reward_money", 900)
                 .setInt("selected_staff_order1", 4)
                 .setInt("selected_staff_star1", 2);
             // Version is not set in this form either, but the test still expects it in the
             // request.
             n.getReward(form, ignore);
         },
         {{"floor_num", "3"},
          {"project_num", "7"},
          {"reward_money", "900"},
          {"selected_staff_order1", "4"},
          {"selected_staff_star1", "2"}}},
        {NM::NEXTOFFICE,
         [](NM& n, const UserData& u) { n.buildNextOffice(u, 250000, 9, ignore); },
         {{"next_office_price", "250000"}, {"next_office_floor", "10"}}},
        {NM::USE_CUBE_FOR_BUILD,
         [](NM& n, const UserData& u) { n.useCubeForBuild(u, 5, ignore); },
         {{"cube_num", "5"}}},
        {NM::BUILD_OFFICE_COMPLETE,
         [](NM& n, const UserData& u) { n.buildOfficeComplete(u, 10, ignore); },
         {{"new_office_floor_num", "10"}}},
        {NM::UPGRADE_OFFICE_START,
         [](NM& n, const UserData& u) { n.upgradeOfficeStart(u, 0, 7000, ignore); },
         {{"floor_num", "0"}, {"upgrade_money", "7000"}}},
        {NM::USE_CUBE_FOR_UPGRADE,
         [](NM& n, const UserData& u) { n.useCubeForUpgrade(u, 3, ignore); },
         {{"cube_num", "3"}}},
        {NM::UPGRADE_OFFICE_COMPLETE,
         [](NM& n, const UserData& u) { n.upgradeOfficeComplete(u, 0, ignore); },
         {{"upgrade_floor_num", "0"}}},
        {NM::BONUS_COIN,
         [](NM& n, const UserData& u) { n.bonusCoin(u, 40, ignore); },
         {{"coin_num", "40"}}},
        {NM::GET_REWARD_BY_ATTACK_SPY,
         [](NM& n, const UserData& u) {
             // The time is in thousandths of a second and needs 64 bits: 1'800'000'000'000 is sent
             // with all its digits.
             n.getRewardAttackSpy(u, 300, "reporter", 1'800'000'000'000, ignore);
         },
         {{"reward_money", "300"}, {"visitor", "reporter"}, {"appeared_at", "1800000000000"}}},
        {NM::LEVEL_UP_REWARD,
         [](NM& n, const UserData& u) { n.levelUpReward(u, 4500, 1, ignore); },
         {{"reward_money", "4500"}, {"reward_cube", "1"}}},

        {NM::RECRUIT_STAFF,
         [](NM& n, const UserData& u) { n.recruitStaff(u, 6, "ticket", 1, ignore); },
         {{"list_order", "6"}, {"required_type", "ticket"}, {"required_num", "1"}}},
        {NM::HIRE_APPLICANT,
         [](NM& n, const UserData& u) { n.hireApplicant(u, 1500, "2014", ignore); },
         {{"applicantId", "2014"}, {"cost_money", "1500"}}},
        {NM::USE_CUBE_FOR_SPECIAL_APPLICANT,
         [](NM& n, const UserData& u) { n.useCubeForSpecialApplicant(u, 3, ignore); },
         {{"cube_num", "3"}}},
        {NM::STAFFPLACEMENT,
         [](NM& n, const UserData& u) { n.staffPlacementHandler(u, 5, 2, 4, ignore); },
         {{"inven_staff_order", "5"}, {"placement_floor", "2"}, {"placement_room", "4"}}},
        {NM::STAFFCLEAR,
         [](NM& n, const UserData& u) { n.staffClear(u, 5, ignore); },
         {{"inven_staff_order", "5"}}},
        {NM::PROMOTE_STAFF,
         [](NM& n, const UserData& u) { n.promoteStaff(u, 5, 8000, ignore); },
         {{"promote_staff_order", "5"}, {"require_money", "8000"}}},
        {NM::FIRESTAFF,
         [](NM& n, const UserData& u) { n.fireStaff(u, 5, ignore); },
         {{"fire_staff_order", "5"}}},
        {NM::SAVE_AFTER_VACATION,
         [](NM& n, const UserData& u) { n.saveStaffStressIndexOnServer(u, 5, 0, ignore); },
         {{"staff_order", "5"}, {"staff_stress", "0"}}},
        {NM::ALL_STAFF_VACATION,
         [](NM& n, const UserData& u) { n.allStaffStressOut(u, 20000, ignore); },
         {{"required_money", "20000"}}},
        {NM::SAVE_AFTER_EDUCATION,
         [](NM& n, const UserData& u) {
             // The experience is a number, but the money is handed over as a text and goes out
             // unchanged, so 3100000000 never has to fit a 32-bit number.
             n.saveMoneyAndStaffExpOnServer(u, 5, 340, "3100000000", ignore);
         },
         {{"staff_order", "5"}, {"staff_exp", "340"}, {"gamer_money", "3100000000"}}},
        {NM::CHANGE_VOVOR,
         [](NM& n, const UserData& u) { n.changeVovor(u, "3001", ignore); },
         {{"new_id", "3001"}}},
        {NM::BUY_STAFF_BOX,
         [](NM& n, const UserData& u) { n.buyStaffBoxOnServer(u, 30, ignore); },
         {{"required_cube_num", "30"}}},

        {NM::BANK_PRODUCT_STARTTIME,
         [](NM& n, const UserData& u) { n.bankProductStartTime(u, 2, 39534180000.0, ignore); },
         {{"product_num", "2"}, {"available_money", "39534180000"}}},
        {NM::BANK_PRODUCT_REPAY,
         [](NM& n, const UserData& u) { n.bankProductRepay(u, 1, 2200000.0, ignore); },
         {{"product_num", "1"}, {"payment", "2200000"}}},
        {NM::GET_DEPOSIT_REWARD_MONEY,
         [](NM& n, const UserData& u) { n.getDepositRewardMoney(u, 5500.0, ignore); },
         {{"reward_money", "5500"}}},
        {NM::GET_INVEST_REWARD_MONEY,
         [](NM& n, const UserData& u) { n.getInvestRewardMoney(u, 2147483648.0, ignore); },
         {{"reward_money", "2147483648"}}},
        {NM::BANK_PRODUCT_COMPLETE,
         [](NM& n, const UserData& u) { n.bankProductComplete(u, 3, ignore); },
         {{"product_num", "3"}}},
        {NM::USE_CUBE_FOR_DEPOSIT,
         [](NM& n, const UserData& u) { n.useCubeForDeposit(u, 9, ignore); },
         {{"cube_num_for_complete", "9"}}},
        {NM::USE_CUBE_FOR_INVEST,
         [](NM& n, const UserData& u) { n.useCubeForInvest(u, 9, ignore); },
         {{"cube_num_for_complete", "9"}}},

        {NM::LOAD_ALL_STOCK_LIST,
         [](NM& n, const UserData& u) { n.loadAllStock(u, ignore); },
         {},
         false},
        {NM::LOAD_FAVORITE_STOCK_LIST,
         [](NM& n, const UserData& u) { n.loadFavoriteStock(u, ignore); },
         {}},
        {NM::LOAD_OWN_STOCK_LIST, [](NM& n, const UserData& u) { n.loadOwnStock(u, ignore); }, {}},
        {NM::FAVORITE_STOCK_REGISTER,
         [](NM& n, const UserData& u) { n.favoriteRegister(u, "c-91", ignore); },
         {{"favorite_stock_id", "c-91"}}},
        {NM::FAVORITE_STOCK_REMOVE,
         [](NM& n, const UserData& u) { n.favoriteRemove(u, "c-91", ignore); },
         {{"favorite_stock_id", "c-91"}}},
        {NM::BUY_STOCK_LIMIT,
         [](NM& n, const UserData& u) { n.buyStock(u, "c-91", 10, ignoreBought); },
         {{"buy_stock_id", "c-91"}, {"buy_amount", "10"}}},
        {NM::BUY_STOCK_LIMIT,
         [](NM& n, const UserData& u) { n.buyStock3(u, "c-91", 50, ignoreBought); },
         {{"buy_stock_id", "c-91"}, {"buy_amount", "50"}}},
        {NM::SELL_STOCK,
         [](NM& n, const UserData& u) { n.sellStock(u, "all", "c-91"); },
         {{"sell_type", "all"}, {"sell_stock_id", "c-91"}, {"trade_idx", "0"}}},
        {NM::CONSUME_FAME_FOR_LASTLOGIN,
         [](NM& n, const UserData& u) { n.consumeFameForLastLogin(u, ignore); },
         {}},
        {NM::LOAD_GAMER_STOCK_PRICE,
         [](NM& n, const UserData& u) { n.loadGamerStockPrice(u, ignore); },
         {}},
        {NM::LOAD_TOP_RANKING_COMPANY,
         [](NM& n, const UserData& u) { n.loadTopRankingCompany(u, ignore); },
         {}},
        {NM::LOAD_LEVEL_RANKING,
         [](NM& n, const UserData& u) { n.loadLevelRanking(u, 1200, 5600, ignore); },
         {{"min_exp", "1200"}, {"max_exp", "5600"}}},
        {NM::LOAD_POPULAR_RANKING,
         [](NM& n, const UserData& u) { n.loadPopularRanking(u, ignore); },
         {}},
        {NM::LOAD_MY_RANKING, [](NM& n, const UserData& u) { n.loadMyRanking(u, ignore); }, {}},

        {NM::SIMULATION_EVENT_INFO,
         [](NM& n, const UserData& u) { n.loadSimulationPeriod(u, ignore); },
         {}},
        {NM::SIMULATION_EVENT_PARTICIPATION,
         [](NM& n, const UserData& u) { n.checkSimulationParticipation(u, ignore); },
         {}},
        {NM::SIMULATION_ADD_TICKET_BY_TIME,
         [](NM& n, const UserData& u) { n.addTradeTicketByTimeOnServer(u, 3, ignore); },
         {{"charged_num", "3"}}},
        {NM::SIMULATION_LOAD_ALL_STOCK_LIST,
         [](NM& n, const UserData& u) { n.loadAllStockForSimulation(u, ignore); },
         {},
         false},
        {NM::SIMULATION_LOAD_FAVORITE_STOCK_LIST,
         [](NM& n, const UserData& u) { n.loadFavoriteStockForSimulation(u, ignore); },
         {}},
        {NM::SIMULATION_LOAD_OWN_STOCK_LIST,
         [](NM& n, const UserData& u) { n.loadOwnStockForSimulation(u, ignore); },
         {}},
        {NM::SIMULATION_FAVORITE_STOCK_REGISTER,
         [](NM& n, const UserData& u) { n.favoriteRegisterForSimulation(u, "c-3", ignore); },
         {{"favorite_stock_id", "c-3"}}},
        {NM::SIMULATION_FAVORITE_STOCK_REMOVE,
         [](NM& n, const UserData& u) { n.favoriteRemoveForSimulation(u, "c-3", ignore); },
         {{"favorite_stock_id", "c-3"}}},
        {NM::SIMULATION_BUY_STOCK_LIMIT,
         [](NM& n, const UserData& u) { n.buyStockForSimulation(u, "c-3", 1, ignoreBought); },
         {{"buy_stock_id", "c-3"}, {"buy_amount", "1"}}},
        {NM::SIMULATION_BUY_STOCK_LIMIT,
         [](NM& n, const UserData& u) { n.buyStock3ForSimulation(u, "c-3", 10, ignoreBought); },
         {{"buy_stock_id", "c-3"}, {"buy_amount", "10"}}},
        {NM::SIMULATION_SELL_STOCK,
         [](NM& n, const UserData& u) {
             // Selling a single purchase sends its trade index, here 17. The normal sale above
             // sells all and gives no index, and its request then carries trade_idx 0.
             n.sellStockForSimulation(u, "each", "c-3", 17, ignoreSold);
         },
         {{"sell_type", "each"}, {"sell_stock_id", "c-3"}, {"trade_idx", "17"}}},
        {NM::BUY_CHIP_BY_CUBE,
         [](NM& n, const UserData& u) { n.buyChipByCube(u, 1000, 20, ignore); },
         {{"chip_amount", "1000"}, {"required_cube_num", "20"}}},
        {NM::BUY_TRADE_TICKET_BY_CUBE,
         [](NM& n, const UserData& u) { n.buyTradeTicketByCube(u, 5, 10, ignore); },
         {{"trade_ticket_amount", "5"}, {"required_cube_num", "10"}}},
        {NM::SIMULATION_TRADE_SHOP_INFO,
         [](NM& n, const UserData& u) { n.loadTradeShopInfo(u, ignore); },
         {}},
        {NM::SIMULATION_EVENT_RECRUIT,
         [](NM& n, const UserData& u) {
             // The order of the arguments is cost, applicant, place in the list; the field names
             // in the row show which is which. hireApplicant likewise takes the cost before the
             // applicant.
             n.recruitForSimulationEventReward(u, 800, "5102", 3, ignore);
         },
         {{"applicantId", "5102"}, {"cost_chip", "800"}, {"recruit_order", "3"}}},

        {NM::LOAD_QUEST_PROCESS,
         [](NM& n, const UserData& u) { n.loadQuestProcess(u, ignore); },
         {}},
        {NM::TAKE_REWARD_FROM_QUEST,
         [](NM& n, const UserData& u) { n.takeRewardFromQuest(u, 4, 12, 50, 600, 7, 1, ignore); },
         {{"quest_category", "4"},
          {"quest_order", "12"},
          {"reward_exp", "50"},
          {"reward_money", "600"},
          {"reward_fame", "7"},
          {"reward_cube", "1"}}},
        {NM::SAVE_QUEST_COUNT,
         [](NM& n, const UserData& u) { n.saveQuestCount(u, 1, 2, 3, ignore); },
         {{"quest_category", "1"}, {"quest_order", "2"}, {"quest_current_count", "3"}}},
        {NM::LOAD_MESSAGE, [](NM& n, const UserData& u) { n.loadmessage(u, ignore); }, {}},
        {NM::TAKE_GIFT_FROM_MESSAGE,
         [](NM& n, const UserData& u) { n.takeGiftFromMessage(u, "m-55", ignore); },
         {{"message_index", "m-55"}}},
        {NM::MESSSAGE_MAKER,
         [](NM& n, const UserData& u) { n.messageMaker(u, 12500, ignore); },
         {{"sum_of_salary", "12500"}}},

        {NM::LOAD_CONSTRUCT, [](NM& n, const UserData& u) { n.loadConstructData(u, ignore); }, {}},
        {NM::CONSTRUCT_START,
         [](NM& n, const UserData& u) { n.constructStart(u, 7, -1, 0, -1, 1250); },
         {{"area_id", "7"},
          {"btype", "-1"},
          {"grade", "0"},
          {"status", "-1"},
          {"requireMoney", "1250"},
          {"requireCube", "0"},
          {"requireFame", "0"}}},
        {NM::CONSTRUCT_COMPLETE,
         [](NM& n, const UserData& u) { n.constructComplete(u, 4); },
         {{"area_id", "4"}, {"status", "2"}, {"grade", "0"}}},
        {NM::USE_CUBE_CONSTRUCT,
         [](NM& n, const UserData& u) { n.useCubeForConstruct(u, 4, 6, ignore); },
         {{"area_id", "4"}, {"cube_num", "6"}}},
        {NM::GET_CONSTRUCT_REWARD,
         [](NM& n, const UserData& u) { n.getConstructReward(u, 4, 0, 35); },
         {{"area_id", "4"}, {"reward_money", "0"}, {"reward_fame", "35"}, {"reward_exp", "0"}}},
        {NM::BUY_VEHICLE_BY_MONEY,
         [](NM& n, const UserData& u) { n.buyCarByMoney(u, 90000, 2, ignore); },
         {{"require_money", "90000"}, {"vehicle_idx", "2"}}},
        {NM::BUY_VEHICLE_BY_CUBE,
         [](NM& n, const UserData& u) { n.buyCarByCube(u, 40, 19, ignore); },
         {{"require_cube", "40"}, {"vehicle_idx", "19"}}},
        {NM::RIDE_VEHICLE,
         [](NM& n, const UserData& u) { n.rideVehicle(u, 2); },
         {{"vehicle_idx", "2"}}},
        {NM::CAR_GAS_PRICE_CHECK,
         [](NM& n, const UserData& u) { n.gasPriceCheck(u, 150, ignore); },
         {{"gas_price", "150"}}},
        {NM::CAR_REWARD,
         [](NM& n, const UserData& u) { n.carAddReward(u, 0, ignore); },
         {{"reward_for_Drive", "0"}}},

        {NM::BUY_MONEY_BY_CUBE,
         [](NM& n, const UserData& u) { n.buyMoneyByCube(u, 100000, 10, ignore); },
         {{"money_amount", "100000"}, {"required_cube_num", "10"}}},
        {NM::BUY_COMPANY_NAME_CHANGE,
         [](NM& n, const UserData& u) { n.buyCompanyNameChangeOnServer(u, 50, ignore); },
         {{"required_cube_num", "50"}}},
        {NM::COMPANY_NAME_CHECK,
         [](NM& n,
            const UserData& u) { n.companyNameDuplicateCheckOnServer(u, "탈로우 & Co=1", ignore); },
         {{"company_name", "탈로우 & Co=1"}}},
        {NM::TALLOW_BROOK_NAME_CHANGE,
         [](NM& n, const UserData& u) { n.tallowBrookNameChangeOnServer(u, "新会社", ignore); },
         {{"company_name", "新会社"}}},
        {NM::CHECK_RTID_AND_GIVE_CUBE,
         [](NM& n, const UserData& u) { n.checkRtidAndGiveCube(u, "rt-0042", 5, ignore); },
         {{"rtid", "rt-0042"}, {"cube_num", "5"}}},
        {NM::GET_REWARD_BY_GIFT_BOX,
         [](NM& n, const UserData& u) { n.getRewardByGiftBox(u, "gift", ignore); },
         {{"placement", "gift"}}},
        {NM::VERIFY_EB_CODE,
         [](NM& n, const UserData& u) { n.veryfyEarlyBirdCode(u, "EB-77", ignore); },
         {{"code", "EB-77"}}},
    };
    return cases;
}

// Turns a form into a map so that it can be compared without regard to the order of its fields. A
// map would hide a name that occurs twice, therefore each one is checked as it goes in.
Fields sentFields(const RequestForm& form) {
    Fields fields;
    for (const auto& [name, value] : form.fields()) {
        // emplace leaves the map as it is and returns false when the name is already there, which
        // is what reveals a repeated field.
        EXPECT_TRUE(fields.emplace(name, value).second) << "field sent twice: " << name;
    }
    return fields;
}

// Each row is sent through a client of its own and the request is compared as a whole: a field too
// many fails just like a missing or a wrong one. The expected form is the row's own fields, the
// five common ones and, unless the row says otherwise, the account number.
TEST(NetManagerOperations, EachSendsItsUrlAndExactlyItsFields) {
    // The password holds an at sign and a space. It is compared as it stands in the form, before
    // any encoding for the wire. The last number, 678, is the account number and 12345 the random
    // key.
    const UserData player("kim77", "p@ss w0rd", 12345, 678);
    for (const auto& operation : operationCases()) {
        // Puts the path into the failure messages, as the rows would otherwise be hard to tell
        // apart.
        SCOPED_TRACE(std::string(operation.path));
        platform::runtime::ManualClock clock;
        // New for every row, so exactly one request is expected and nothing of an earlier
        // operation, such as a request still waiting, can affect this one.
        testing::RecordingTransport transport;
        NetManager net(transport, clock, koreanEdition);

        operation.send(net, player);

        // A call that sends nothing or sends twice ends the whole test here, so the rows after it
        // are not tried; the line below needs the first entry.
        ASSERT_EQ(transport.sent.size(), 1u);
        const auto& request = transport.sent[0];
        EXPECT_EQ(request.method, "POST");
        // Folder of the edition, path, then .php. Simulation operations have the same form and
        // differ by their path alone.
        EXPECT_EQ(request.url, "http://127.0.0.1:8080/ko/" + std::string(operation.path) + ".php");
        // Starts from a copy, because the table is shared and must not change.
        Fields expected = operation.ownFields;
        // insert doesn't replace a name that is already present, so a row that lists one of these
        // fields itself would keep its own value.
        expected.insert({{"gamer_id", "kim77"},
                         {"passwd", "p@ss w0rd"},
                         {"random_key", "12345"},
                         {"version", "1.5.02"},
                         {"location", "ko"}});
        // Added apart from the others because the two lists of all stocks go without it; for
        // these, a gamer_idx that was sent would make the comparison fail.
        if (operation.sendsAccountNumber) expected.emplace("gamer_idx", "678");
        // A copy, since the id is taken out of it below.
        Fields sent = sentFields(request.form);
        // A change goes by an id the server takes, so that one asked for again after a lost
        // answer is not carried out twice; a load changes nothing and has none.
        if (std::string_view(operation.path).find("load") == std::string_view::npos) {
            // The path's text decides which kind an operation is, not the method's name: a new one
            // that changes something must not have load anywhere in its path. If the field is
            // missing, the brackets add it empty instead of stopping, and the check is made on
            // that.
            EXPECT_TRUE(server::RequestReplies::isId(sent["request_id"])) << sent["request_id"];
            // The id isn't part of the expected fields, so it is taken out once checked. For a
            // load it is left in, and an id sent by mistake would fail the comparison below.
            sent.erase("request_id");
        }
        EXPECT_EQ(sent, expected);
    }
}

// Keeps the table complete. The list is written by hand, so a new operation has to be entered both
// here and in the table; entered in only one of them, it fails this test.
TEST(NetManagerOperations, EveryOperationConstantHasACase) {
    const std::vector<std::string_view> constants = {
        NM::LOAD,
        NM::PROJ_START_TIME,
        NM::WORK_TOGETHER,
        NM::PROJ_IMMEDIATEP_COMPLETE,
        NM::USE_CUBE,
        NM::GET_REWARD,
        NM::NEXTOFFICE,
        NM::USE_CUBE_FOR_BUILD,
        NM::BUILD_OFFICE_COMPLETE,
        NM::UPGRADE_OFFICE_START,
        NM::USE_CUBE_FOR_UPGRADE,
        NM::UPGRADE_OFFICE_COMPLETE,
        NM::BONUS_COIN,
        NM::GET_REWARD_BY_ATTACK_SPY,
        NM::LEVEL_UP_REWARD,
        NM::RECRUIT_STAFF,
        NM::HIRE_APPLICANT,
        NM::USE_CUBE_FOR_SPECIAL_APPLICANT,
        NM::STAFFPLACEMENT,
        NM::STAFFCLEAR,
        NM::PROMOTE_STAFF,
        NM::FIRESTAFF,
        NM::SAVE_AFTER_VACATION,
        NM::ALL_STAFF_VACATION,
        NM::SAVE_AFTER_EDUCATION,
        NM::CHANGE_VOVOR,
        NM::BUY_STAFF_BOX,
        NM::BANK_PRODUCT_STARTTIME,
        NM::BANK_PRODUCT_REPAY,
        NM::GET_DEPOSIT_REWARD_MONEY,
        NM::GET_INVEST_REWARD_MONEY,
        NM::BANK_PRODUCT_COMPLETE,
        NM::USE_CUBE_FOR_DEPOSIT,
        NM::USE_CUBE_FOR_INVEST,
        NM::LOAD_ALL_STOCK_LIST,
        NM::LOAD_FAVORITE_STOCK_LIST,
        NM::LOAD_OWN_STOCK_LIST,
        NM::FAVORITE_STOCK_REGISTER,
        NM::FAVORITE_STOCK_REMOVE,
        NM::BUY_STOCK_LIMIT,
        NM::SELL_STOCK,
        NM::CONSUME_FAME_FOR_LASTLOGIN,
        NM::LOAD_GAMER_STOCK_PRICE,
        NM::LOAD_TOP_RANKING_COMPANY,
        NM::LOAD_LEVEL_RANKING,
        NM::LOAD_POPULAR_RANKING,
        NM::LOAD_MY_RANKING,
        NM::SIMULATION_EVENT_INFO,
        NM::SIMULATION_EVENT_PARTICIPATION,
        NM::SIMULATION_ADD_TICKET_BY_TIME,
        NM::SIMULATION_LOAD_ALL_STOCK_LIST,
        NM::SIMULATION_LOAD_FAVORITE_STOCK_LIST,
        NM::SIMULATION_LOAD_OWN_STOCK_LIST,
        NM::SIMULATION_FAVORITE_STOCK_REGISTER,
        NM::SIMULATION_FAVORITE_STOCK_REMOVE,
        NM::SIMULATION_BUY_STOCK_LIMIT,
        NM::SIMULATION_SELL_STOCK,
        NM::BUY_CHIP_BY_CUBE,
        NM::BUY_TRADE_TICKET_BY_CUBE,
        NM::SIMULATION_TRADE_SHOP_INFO,
        NM::SIMULATION_EVENT_RECRUIT,
        NM::LOAD_QUEST_PROCESS,
        NM::TAKE_REWARD_FROM_QUEST,
        NM::SAVE_QUEST_COUNT,
        NM::LOAD_MESSAGE,
        NM::TAKE_GIFT_FROM_MESSAGE,
        NM::MESSSAGE_MAKER,
        NM::LOAD_CONSTRUCT,
        NM::CONSTRUCT_START,
        NM::CONSTRUCT_COMPLETE,
        NM::USE_CUBE_CONSTRUCT,
        NM::GET_CONSTRUCT_REWARD,
        NM::BUY_VEHICLE_BY_MONEY,
        NM::BUY_VEHICLE_BY_CUBE,
        NM::RIDE_VEHICLE,
        NM::CAR_GAS_PRICE_CHECK,
        NM::CAR_REWARD,
        NM::BUY_MONEY_BY_CUBE,
        NM::BUY_COMPANY_NAME_CHANGE,
        NM::COMPANY_NAME_CHECK,
        NM::TALLOW_BROOK_NAME_CHANGE,
        NM::CHECK_RTID_AND_GIVE_CUBE,
        NM::GET_REWARD_BY_GIFT_BOX,
        NM::VERIFY_EB_CODE,
    };
    // A set drops repeats, so it is smaller than the list when two constants have the same text.
    // This has to hold for the count at the end to mean anything.
    EXPECT_EQ(std::set<std::string_view>(constants.begin(), constants.end()).size(),
              constants.size())
        << "two operations share a path";
    // Paths used by more than one row, such as the two ways to buy shares, count once here.
    std::set<std::string_view> covered;
    for (const auto& operation : operationCases()) covered.insert(operation.path);
    // Every listed constant needs a row; the message names the one that has none.
    for (const auto constant : constants)
        EXPECT_TRUE(covered.contains(constant)) << "no case sends " << constant;
    // All the constants are known to be distinct and covered by now, so equal sizes mean the two
    // sets are the same. A larger number here points to a row whose path is not in the list.
    EXPECT_EQ(covered.size(), constants.size()) << "a case sends a path not listed here";
}

// An account can lack its number in two ways: the player was made without one, or the saved login
// holds -1. Both must look the same to the server.
TEST(NetManagerOperations, AnAccountWithoutNumberSendsMinusOne) {
    platform::runtime::ManualClock clock;
    testing::RecordingTransport transport;
    NetManager net(transport, clock, koreanEdition);
    // A saved login consists of texts; the third is the random key and the fourth the account
    // number.
    const auto saved = UserData::fromSavedLogin("kim77", "pw", "12345", "-1");

    // The three-argument player leaves out the account number. The field is still sent, as -1.
    net.loadGamerInfo(UserData("kim77", "pw", 12345), ignore);
    net.loadGamerInfo(saved, ignore);

    // Both requests go through one transport, in the order of the calls; the size is asserted
    // because both entries are read next.
    ASSERT_EQ(transport.sent.size(), 2u);
    EXPECT_EQ(transport.sent[0].form.value("gamer_idx"), "-1");
    // Compares all fields, not just the number: the random key read from the text 12345 must also
    // equal the one given as a number.
    EXPECT_EQ(transport.sent[0].form.fields(), transport.sent[1].form.fields());
}

// A random key that is empty and an account number such as x7 are read as 0 and raise no error.
// That 0 is not the -1 of an account without a number, so the two cases stay apart in what is
// sent.
TEST(NetManagerOperations, SavedLoginTextsThatAreNoNumbersBecomeZero) {
    EXPECT_EQ(UserData::fromSavedLogin("a", "b", "", "x7"), UserData("a", "b", 0, 0));
    // The counterpart: proper digits are taken over as they are, each in its own place.
    EXPECT_EQ(UserData::fromSavedLogin("a", "b", "981", "42"), UserData("a", "b", 981, 42));
}

}  // namespace
}  // namespace game
