#pragma once
// A player's mailbox on the server: notices and gifts, each taken once. A mail is kept for a
// week; an older one is neither listed nor taken. Callers hold the server's database lock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.hpp"

namespace server {

class Mailbox {
public:
    static constexpr int64_t KEPT_SECONDS = 7 * 86400;
    // No gift is larger, so that crediting one never runs past a 64-bit balance.
    static constexpr int64_t LARGEST_AMOUNT = 1'000'000'000'000;

    struct Mail {
        int64_t id = 0;
        // Who sent it, as the client picks its picture: "secretary", "securities" or "company".
        std::string senderKind;
        std::string sender;
        std::string title;
        std::string content;
        int64_t madeAt = 0;
        // "notice", "money", "cube", "fame", "ticket" or "chip".
        std::string type;
        int64_t amount = 0;
    };

    // A notice carries nothing to take; a gift carries 1 to LARGEST_AMOUNT of one of the five
    // goods.
    static bool isValid(const Mail& mail);

    Mailbox(Database& db, int64_t account) : db_(db), account_(account) {}

    // Puts the mail in (its id is the box's own); false for a mail that is not valid.
    bool send(const Mail& mail);
    // The mails kept at `now`, newest first.
    std::vector<Mail> current(int64_t now);
    // Takes mail `id` out of the box; none when the box holds no such mail any more.
    std::optional<Mail> take(int64_t id, int64_t now);

private:
    Database& db_;
    int64_t account_;
};

}  // namespace server
