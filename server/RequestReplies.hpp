#pragma once
// Answers the server gave to requests that named themselves, kept for a while. A request whose
// answer was lost (the player's connection timed out while the server carried it out) may come
// again under the same id: it then gets the first answer back and is not carried out twice, so
// a hire or a project start is paid once. Callers hold the server's database lock, inside the
// request's transaction.
#include <cstdint>
#include <optional>
#include <string_view>

#include "server/Answer.hpp"
#include "server/Database.hpp"

namespace server {

class RequestReplies {
public:
    // How long an answer is kept: far longer than any time-out and retry of the game.
    static constexpr int64_t KEPT_SECONDS = 3600;
    static constexpr size_t LONGEST_ID = 64;

    // An id the server keeps answers under: 1 to 64 letters, digits, "-" or "_".
    static bool isId(std::string_view requestId);

    static std::optional<Answer> earlier(Database& db, int64_t account, std::string_view requestId,
                                         int64_t now);
    static void keep(Database& db, int64_t account, std::string_view requestId,
                     const Answer& answer, int64_t now);
};

}  // namespace server
