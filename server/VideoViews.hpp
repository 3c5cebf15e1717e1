#pragma once
// Rewarded-video views as the video network confirmed them: a view pays at most one reward,
// and only to the company the network saw watch it, claimed soon after it ended. Callers hold
// the server's database lock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/Database.hpp"

namespace server {

class VideoViews {
public:
    // How long after its confirmation a view can still be claimed: the game claims at once,
    // and a claim sent again after a lost answer comes within this.
    static constexpr int64_t CLAIM_SECONDS = 120;

    // Records the network's confirmation; the first one of a key holds.
    static void confirm(Database& db, int64_t account, std::string_view viewKey, int64_t now);
    // The account's oldest confirmed view that is still unpaid and claimable at `now`.
    static std::optional<std::string> claimable(Database& db, int64_t account, int64_t now);
    static void markPaid(Database& db, std::string_view viewKey);
};

}  // namespace server
