#include "server/RequestReplies.hpp"

#include <algorithm>
#include <array>

#include "platform/runtime/UrlVariables.hpp"

namespace server {

namespace {

constexpr std::array<std::string_view, 40> kCovered{
    "hire_applicant",
    "use_cube_for_special_applicant",
    "promote_staff",
    "firestaff",
    "staffplacement",
    "staffclear",
    "projectstarttime",
    "work_together",
    "use_cube",
    "get_reward",
    "change_vovor",
    "nextoffice",
    "use_cube_for_build",
    "upgrade_office_start",
    "use_cube_for_upgrade",
    "level_up_reward",
    "car_gas_price_check",
    "car_reward",
    "construct_start",
    "use_cube_construct",
    "get_construct_reward",
    "buy_vehicle_by_money",
    "buy_vehicle_by_cube",
    "bank_product_starttime",
    "bank_product_repay",
    "get_deposit_reward_money",
    "get_invest_reward_money",
    "use_cube_for_deposit",
    "use_cube_for_invest",
    "bonus_coin",
    "get_reward_by_attack_spy",
    "get_reward_by_gift_box",
    "take_gift_from_message",
    "take_reward_from_quest",
    "buy_stock_limit",
    "sell_stock",
    "simulation_buy_stock_limit",
    "simulation_sell_stock",
    "consume_fame_for_lastlogin",
    "simulation_event_recruit",
};

}  // namespace

bool RequestReplies::covers(std::string_view operation) {
    return std::find(kCovered.begin(), kCovered.end(), operation) != kCovered.end();
}

bool RequestReplies::isId(std::string_view requestId) {
    if (requestId.empty() || requestId.size() > LONGEST_ID) return false;
    return std::all_of(requestId.begin(), requestId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

std::optional<Answer> RequestReplies::earlier(Database& db, int64_t account,
                                              std::string_view requestId, int64_t now) {
    auto st = db.prepare(
        "SELECT answer FROM request_answers WHERE account = ?1 AND request_id = ?2 AND "
        "answered_at > ?3");
    st.bind(1, account).bind(2, requestId).bind(3, now - KEPT_SECONDS);
    if (!st.step()) return std::nullopt;
    const auto kept = platform::runtime::UrlVariables::decode(st.text(0));
    Answer answer;
    for (const auto& [name, value] : kept.entries()) answer.set(name, value);
    return answer;
}

void RequestReplies::keep(Database& db, int64_t account, std::string_view requestId,
                          const Answer& answer, int64_t now) {
    db.prepare("DELETE FROM request_answers WHERE account = ?1 AND answered_at <= ?2")
        .bind(1, account)
        .bind(2, now - KEPT_SECONDS)
        .run();
    db.prepare(
          "INSERT OR REPLACE INTO request_answers (account, request_id, answer, answered_at) "
          "VALUES (?1, ?2, ?3, ?4)")
        .bind(1, account)
        .bind(2, requestId)
        .bind(3, answer.body())
        .bind(4, now)
        .run();
}

}  // namespace server
