/*
 * Ties the operation names a client posts to the GameServer methods that carry them out, and marks
 * for each what happens when the same request comes in twice. A row is a name, a pointer to a
 * member function and a flag; the table holds no game logic of its own. Name and method are linked
 * here and not by spelling: "use_cube" runs useCubeForProject and "get_reward_by_attack_spy" runs
 * rewardByAttackSpy. Adding an operation therefore takes both a method and a row. Choose its flag
 * with care, since a wrong one shows up only when a request is repeated.
 */
#include "server/GameServer.hpp"

namespace server {

namespace {

// A request sent again under its id gets its first answer back, or is carried out again: only
// reads, and the operations that come before sign-in, are.
constexpr bool Replays = true;
// For operations that may be carried out twice without harm. A repeated load is better run again,
// because it then answers with the state as it is now and not with an older copy. An operation
// that spends or pays out must not use this flag: if the answer to "buy_money_by_cube" is lost on
// the way and the client sends the request again under the same id, running it a second time would
// buy twice.
constexpr bool RunsAgain = false;

}  // namespace

// Gives a view of the whole table. The rows are a function-local static, set up once even when
// several threads make the first call together, and they last until the program ends. The names
// are part of the protocol with the client, so their mixed styles, such as "staffplacement" and
// "projectImmediateComplete", must stay as spelled. Each name stands once, and a second row under
// it would be ambiguous. Don't judge the flag by the sound of a name: "car_gas_price_check"
// replays its answer, while "company_name_check", which stands among the purchases, runs again.
std::span<const GameServer::Operation> GameServer::operations() {
    // Sign-in and sign-up come before there is an account to keep answers for: a sign-in sent
    // again only deals a new session key, and a sign-up sent again finds its id taken.
    static const Operation kOperations[] = {
        {"signin_complete", &GameServer::signIn, RunsAgain},
        {"signup_complete100100250", &GameServer::signUp, RunsAgain},
        {"load", &GameServer::load, RunsAgain},
        {"message_maker", &GameServer::messageMaker, Replays},
        {"load_message", &GameServer::loadMessage, RunsAgain},
        {"take_gift_from_message", &GameServer::takeGiftFromMessage, Replays},
        {"load_quest_process", &GameServer::loadQuestProcess, RunsAgain},
        {"save_quest_count", &GameServer::saveQuestCount, Replays},
        {"take_reward_from_quest", &GameServer::takeRewardFromQuest, Replays},
        {"level_up_reward", &GameServer::levelUpReward, Replays},
        {"ride_vehicle", &GameServer::rideVehicle, Replays},
        {"buy_vehicle_by_money", &GameServer::buyVehicleByMoney, Replays},
        {"buy_vehicle_by_cube", &GameServer::buyVehicleByCube, Replays},
        {"car_gas_price_check", &GameServer::carGasPriceCheck, Replays},
        {"car_reward", &GameServer::carReward, Replays},
        {"load_construct", &GameServer::loadConstruct, RunsAgain},
        {"construct_start", &GameServer::constructStart, Replays},
        {"construct_complete", &GameServer::constructComplete, Replays},
        {"use_cube_construct", &GameServer::useCubeConstruct, Replays},
        {"get_construct_reward", &GameServer::getConstructReward, Replays},
        {"bank_product_complete", &GameServer::bankProductComplete, Replays},
        {"bank_product_starttime", &GameServer::bankProductStartTime, Replays},
        {"bank_product_repay", &GameServer::bankProductRepay, Replays},
        {"get_deposit_reward_money", &GameServer::getDepositRewardMoney, Replays},
        {"get_invest_reward_money", &GameServer::getInvestRewardMoney, Replays},
        {"use_cube_for_deposit", &GameServer::useCubeForDeposit, Replays},
        {"use_cube_for_invest", &GameServer::useCubeForInvest, Replays},
        {"load_gamer_stock_price", &GameServer::loadGamerStockPrice, RunsAgain},
        {"load_all_stock_list", &GameServer::loadAllStockList, RunsAgain},
        {"load_favorite_stock_list", &GameServer::loadFavoriteStockList, RunsAgain},
        {"load_own_stock_list", &GameServer::loadOwnStockList, RunsAgain},
        {"simulation_load_all_stock_list", &GameServer::simulationLoadAllStockList, RunsAgain},
        {"simulation_load_favorite_stock_list", &GameServer::simulationLoadFavoriteStockList,
         RunsAgain},
        {"simulation_load_own_stock_list", &GameServer::simulationLoadOwnStockList, RunsAgain},
        {"buy_stock_limit", &GameServer::buyStockLimit, Replays},
        {"sell_stock", &GameServer::sellStock, Replays},
        {"simulation_buy_stock_limit", &GameServer::simulationBuyStockLimit, Replays},
        {"simulation_sell_stock", &GameServer::simulationSellStock, Replays},
        {"favorite_stock_register", &GameServer::favoriteStockRegister, Replays},
        {"favorite_stock_remove", &GameServer::favoriteStockRemove, Replays},
        {"simulation_favorite_stock_register", &GameServer::simulationFavoriteStockRegister,
         Replays},
        {"simulation_favorite_stock_remove", &GameServer::simulationFavoriteStockRemove, Replays},
        {"consume_fame_for_lastlogin", &GameServer::consumeFameForLastLogin, Replays},
        {"load_top_ranking_company", &GameServer::loadTopRankingCompany, RunsAgain},
        {"load_level_rank", &GameServer::loadLevelRank, RunsAgain},
        {"load_popular_rank", &GameServer::loadPopularRank, RunsAgain},
        {"load_my_ranking", &GameServer::loadMyRanking, RunsAgain},
        {"simulation_event_info", &GameServer::simulationEventInfo, RunsAgain},
        {"simulation_event_participation", &GameServer::simulationEventParticipation, Replays},
        {"simulation_add_ticket_by_time", &GameServer::simulationAddTicketByTime, Replays},
        {"simulation_trade_shop_info", &GameServer::simulationTradeShopInfo, RunsAgain},
        {"simulation_event_recruit", &GameServer::simulationEventRecruit, Replays},
        {"staffplacement", &GameServer::staffPlacement, Replays},
        {"staffclear", &GameServer::staffClear, Replays},
        {"hire_applicant", &GameServer::hireApplicant, Replays},
        {"use_cube_for_special_applicant", &GameServer::useCubeForSpecialApplicant, Replays},
        {"promote_staff", &GameServer::promoteStaff, Replays},
        {"firestaff", &GameServer::fireStaff, Replays},
        {"save_after_vacation", &GameServer::saveAfterVacation, Replays},
        {"save_after_education", &GameServer::saveAfterEducation, Replays},
        {"all_staff_vacation", &GameServer::allStaffVacation, Replays},
        {"buy_staff_box", &GameServer::buyStaffBox, Replays},
        {"recruit_staff", &GameServer::recruitStaff, Replays},
        {"projectstarttime", &GameServer::projectStartTime, Replays},
        {"work_together", &GameServer::workTogether, Replays},
        {"projectImmediateComplete", &GameServer::projectImmediateComplete, Replays},
        {"use_cube", &GameServer::useCubeForProject, Replays},
        {"get_reward", &GameServer::getReward, Replays},
        {"start_beginners_wings", &GameServer::startBeginnersWings, Replays},
        {"change_vovor", &GameServer::changeVovor, Replays},
        {"nextoffice", &GameServer::nextOffice, Replays},
        {"use_cube_for_build", &GameServer::useCubeForBuild, Replays},
        {"buildOfficeComplete", &GameServer::buildOfficeComplete, Replays},
        {"upgrade_office_start", &GameServer::upgradeOfficeStart, Replays},
        {"use_cube_for_upgrade", &GameServer::useCubeForUpgrade, Replays},
        {"upgradeOfficeComplete", &GameServer::upgradeOfficeComplete, Replays},
        {"bonus_coin", &GameServer::bonusCoin, Replays},
        {"get_reward_by_attack_spy", &GameServer::rewardByAttackSpy, Replays},
        {"get_reward_by_gift_box", &GameServer::getRewardByGiftBox, Replays},
        {"company_name_check", &GameServer::companyNameCheck, RunsAgain},
        {"buy_money_by_cube", &GameServer::buyMoneyByCube, Replays},
        {"simulation_buy_chip_by_cube", &GameServer::simulationBuyChipByCube, Replays},
        {"simulation_buy_trade_ticket_by_cube", &GameServer::simulationBuyTradeTicketByCube,
         Replays},
        {"check_rtid_and_give_cube", &GameServer::checkRtidAndGiveCube, Replays},
        {"buy_company_name_change", &GameServer::buyCompanyNameChange, Replays},
        {"tallow_brook_name_change", &GameServer::tallowBrookNameChange, Replays},
        {"verify_eb_code", &GameServer::verifyEbCode, Replays},
    };
    // The array turns into a span that takes its length from the array type, so adding or removing
    // a row needs no count changed. The span refers to the static rows and copies none of them.
    return kOperations;
}

}  // namespace server
