#include "server/GameServer.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "server/RequestReplies.hpp"
#include "server/SessionKey.hpp"
#include "server/Transaction.hpp"

namespace server {

namespace {

Answer signedInElsewhere() {
    return Answer().set("randomKey", SessionKey::kSignedInElsewhere);
}

size_t noticeIndex(const Edition& edition) {
    return edition.id() == Edition::Id::Japanese ? 1 : 0;
}

}  // namespace

GameServer::GameServer(const std::string& databasePath, const platform::runtime::Clock& clock,
                       PasswordHasher::Cost passwordCost)
    : clock_(clock), hasher_(passwordCost), db_(databasePath) {}

std::optional<Answer> GameServer::handle(std::string_view operation, const Form& form) {
    static const std::map<std::string_view, OpenOperation> kOpen = {
        {"signin_complete", &GameServer::signIn},
        {"signup_complete100100250", &GameServer::signUp},
    };
    static const std::map<std::string_view, SessionOperation> kSignedIn = {
        {"load", &GameServer::load},
        {"message_maker", &GameServer::messageMaker},
        {"load_message", &GameServer::loadMessage},
        {"take_gift_from_message", &GameServer::takeGiftFromMessage},
        {"load_quest_process", &GameServer::loadQuestProcess},
        {"save_quest_count", &GameServer::saveQuestCount},
        {"take_reward_from_quest", &GameServer::takeRewardFromQuest},
        {"level_up_reward", &GameServer::levelUpReward},
        {"ride_vehicle", &GameServer::rideVehicle},
        {"buy_vehicle_by_money", &GameServer::buyVehicleByMoney},
        {"buy_vehicle_by_cube", &GameServer::buyVehicleByCube},
        {"car_gas_price_check", &GameServer::carGasPriceCheck},
        {"car_reward", &GameServer::carReward},
        {"load_construct", &GameServer::loadConstruct},
        {"construct_start", &GameServer::constructStart},
        {"construct_complete", &GameServer::constructComplete},
        {"use_cube_construct", &GameServer::useCubeConstruct},
        {"get_construct_reward", &GameServer::getConstructReward},
        {"bank_product_complete", &GameServer::bankProductComplete},
        {"bank_product_starttime", &GameServer::bankProductStartTime},
        {"bank_product_repay", &GameServer::bankProductRepay},
        {"get_deposit_reward_money", &GameServer::getDepositRewardMoney},
        {"get_invest_reward_money", &GameServer::getInvestRewardMoney},
        {"use_cube_for_deposit", &GameServer::useCubeForDeposit},
        {"use_cube_for_invest", &GameServer::useCubeForInvest},
        {"load_gamer_stock_price", &GameServer::loadGamerStockPrice},
        {"load_all_stock_list", &GameServer::loadAllStockList},
        {"load_favorite_stock_list", &GameServer::loadFavoriteStockList},
        {"load_own_stock_list", &GameServer::loadOwnStockList},
        {"simulation_load_all_stock_list", &GameServer::simulationLoadAllStockList},
        {"simulation_load_favorite_stock_list", &GameServer::simulationLoadFavoriteStockList},
        {"simulation_load_own_stock_list", &GameServer::simulationLoadOwnStockList},
        {"buy_stock_limit", &GameServer::buyStockLimit},
        {"sell_stock", &GameServer::sellStock},
        {"simulation_buy_stock_limit", &GameServer::simulationBuyStockLimit},
        {"simulation_sell_stock", &GameServer::simulationSellStock},
        {"favorite_stock_register", &GameServer::favoriteStockRegister},
        {"favorite_stock_remove", &GameServer::favoriteStockRemove},
        {"simulation_favorite_stock_register", &GameServer::simulationFavoriteStockRegister},
        {"simulation_favorite_stock_remove", &GameServer::simulationFavoriteStockRemove},
        {"consume_fame_for_lastlogin", &GameServer::consumeFameForLastLogin},
        {"load_top_ranking_company", &GameServer::loadTopRankingCompany},
        {"load_level_rank", &GameServer::loadLevelRank},
        {"load_popular_rank", &GameServer::loadPopularRank},
        {"load_my_ranking", &GameServer::loadMyRanking},
        {"simulation_event_info", &GameServer::simulationEventInfo},
        {"simulation_event_participation", &GameServer::simulationEventParticipation},
        {"simulation_add_ticket_by_time", &GameServer::simulationAddTicketByTime},
        {"simulation_trade_shop_info", &GameServer::simulationTradeShopInfo},
        {"simulation_event_recruit", &GameServer::simulationEventRecruit},
        {"staffplacement", &GameServer::staffPlacement},
        {"staffclear", &GameServer::staffClear},
        {"hire_applicant", &GameServer::hireApplicant},
        {"use_cube_for_special_applicant", &GameServer::useCubeForSpecialApplicant},
        {"promote_staff", &GameServer::promoteStaff},
        {"firestaff", &GameServer::fireStaff},
        {"save_after_vacation", &GameServer::saveAfterVacation},
        {"save_after_education", &GameServer::saveAfterEducation},
        {"all_staff_vacation", &GameServer::allStaffVacation},
        {"buy_staff_box", &GameServer::buyStaffBox},
        {"recruit_staff", &GameServer::recruitStaff},
        {"projectstarttime", &GameServer::projectStartTime},
        {"work_together", &GameServer::workTogether},
        {"projectImmediateComplete", &GameServer::projectImmediateComplete},
        {"use_cube", &GameServer::useCubeForProject},
        {"get_reward", &GameServer::getReward},
        {"start_beginners_wings", &GameServer::startBeginnersWings},
        {"change_vovor", &GameServer::changeVovor},
        {"nextoffice", &GameServer::nextOffice},
        {"use_cube_for_build", &GameServer::useCubeForBuild},
        {"buildOfficeComplete", &GameServer::buildOfficeComplete},
        {"upgrade_office_start", &GameServer::upgradeOfficeStart},
        {"use_cube_for_upgrade", &GameServer::useCubeForUpgrade},
        {"upgradeOfficeComplete", &GameServer::upgradeOfficeComplete},
        {"bonus_coin", &GameServer::bonusCoin},
        {"get_reward_by_attack_spy", &GameServer::rewardByAttackSpy},
        {"get_reward_by_gift_box", &GameServer::getRewardByGiftBox},
        {"company_name_check", &GameServer::companyNameCheck},
        {"buy_money_by_cube", &GameServer::buyMoneyByCube},
        {"simulation_buy_chip_by_cube", &GameServer::simulationBuyChipByCube},
        {"simulation_buy_trade_ticket_by_cube", &GameServer::simulationBuyTradeTicketByCube},
        {"check_rtid_and_give_cube", &GameServer::checkRtidAndGiveCube},
        {"buy_company_name_change", &GameServer::buyCompanyNameChange},
        {"tallow_brook_name_change", &GameServer::tallowBrookNameChange},
        {"verify_eb_code", &GameServer::verifyEbCode},
    };
    if (const auto it = kOpen.find(operation); it != kOpen.end()) return (this->*it->second)(form);
    if (const auto it = kSignedIn.find(operation); it != kSignedIn.end())
        return withSession(operation, form, it->second);
    return std::nullopt;
}

Answer GameServer::withSession(std::string_view name, const Form& form,
                               SessionOperation operation) {
    const Edition edition = Edition::fromLocation(form.text("location"));
    const auto key = form.integer("random_key");
    if (!key) return signedInElsewhere();

    std::optional<Accounts::SignInRecord> record;
    {
        std::lock_guard lock(dbMutex_);
        record = accounts_.find(edition, form.text("gamer_id"));
    }
    if (!record) return signedInElsewhere();
    // The share lists send no account number; -1 is a client that was never given one.
    if (const auto idx = form.integer("gamer_idx"); idx && *idx != -1 && *idx != record->idx)
        return signedInElsewhere();
    if (!passwords_.passes(record->idx, record->passwordHash, form.text("passwd"),
                           PasswordGate::Use::Session))
        return signedInElsewhere();

    std::lock_guard lock(dbMutex_);
    Transaction tx(db_);
    // Read again under the lock: a sign-in elsewhere may have replaced the key meanwhile.
    if (accounts_.sessionKey(record->idx) != *key) return signedInElsewhere();
    // A request sent again under its id gets its first answer and is not carried out again.
    const std::string requestId = form.text("request_id");
    const bool once = RequestReplies::covers(name) && RequestReplies::isId(requestId);
    // Ids are the client's own: each operation has its own, so one never answers for another.
    const std::string kept = std::string(name) + " " + requestId;
    if (once) {
        if (auto earlier = RequestReplies::earlier(db_, record->idx, kept, now())) return *earlier;
    }
    Answer answer = (this->*operation)(Session{record->idx, edition, form, now()});
    if (once) RequestReplies::keep(db_, record->idx, kept, answer, now());
    tx.commit();
    return answer;
}

void GameServer::setRandom(std::unique_ptr<platform::runtime::Random> random) {
    std::lock_guard lock(dbMutex_);
    random_ = std::move(random);
}

std::string GameServer::settingsFile(const Edition& edition) const {
    std::lock_guard lock(noticeMutex_);
    const Notice& n = notices_[noticeIndex(edition)];
    return nlohmann::json{{"code", n.code}, {"msg", n.message}}.dump();
}

void GameServer::setSettingsNotice(const Edition& edition, int code, std::string message) {
    std::lock_guard lock(noticeMutex_);
    Notice& n = notices_[noticeIndex(edition)];
    n.code = code;
    n.message = std::move(message);
}

void GameServer::setCubeSale(const Edition& edition, bool onSale) {
    std::lock_guard lock(noticeMutex_);
    notices_[noticeIndex(edition)].cubeSale = onSale;
}

bool GameServer::isCubeSale(const Edition& edition) const {
    std::lock_guard lock(noticeMutex_);
    return notices_[noticeIndex(edition)].cubeSale;
}

}  // namespace server
