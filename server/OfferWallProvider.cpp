#include "server/OfferWallProvider.hpp"

#include "platform/ext/AdAnalytics.hpp"

namespace server {

using platform::ext::AdAnalytics;

OfferWallProvider::OfferWallProvider(GameServer& server) {
    AdAnalytics::setProviderBackEnd(
        [&server](const std::string& userId, const std::string& rewardKey, int quantity) {
            server.offerWallRewardEarned(userId, rewardKey, quantity);
        });
}

OfferWallProvider::~OfferWallProvider() {
    AdAnalytics::setProviderBackEnd(nullptr);
}

}  // namespace server
