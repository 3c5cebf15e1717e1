/*
 * Connects the reward reports to a game server for as long as the object lives. The callback holds
 * a reference, so the server must outlive it.
 */
#include "server/OfferWallProvider.hpp"

namespace server {

OfferWallProvider::OfferWallProvider(GameServer& server, Connect connect)
    : connect_(std::move(connect)) {
    // Calls the member, because the parameter `connect` has already been moved from.
    connect_([&server](const std::string& userId, const std::string& rewardKey, int quantity) {
        server.offerWallRewardEarned(userId, rewardKey, quantity);
    });
}

// The null becomes an empty report, which ends the reporting before the reference to the server
// can go stale.
OfferWallProvider::~OfferWallProvider() {
    connect_(nullptr);
}

}  // namespace server
