/*
 * Keeps an answer as its encoded body under account and request id, and rebuilds it by decoding
 * that body entry by entry. earlier() has to be asked before a request is carried out and keep()
 * called after it, or a repeat would not be recognised.
 */
#include "server/RequestReplies.hpp"

#include <algorithm>

#include "platform/runtime/UrlVariables.hpp"

namespace server {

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
    // At a now of 10000 an answer from 6400 has expired and one from 6401 still counts; keep()
    // deletes by the exact opposite condition.
    st.bind(1, account).bind(2, requestId).bind(3, now - KEPT_SECONDS);
    if (!st.step()) return std::nullopt;
    const auto kept = platform::runtime::UrlVariables::decode(st.text(0));
    Answer answer;
    for (const auto& [name, value] : kept.entries()) answer.set(name, value);
    return answer;
}

void RequestReplies::keep(Database& db, int64_t account, std::string_view requestId,
                          const Answer& answer, int64_t now) {
    // Clears expired rows of this account only, so its table share is trimmed whenever it stores
    // an answer.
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
