#include "server/RewardedVideoProvider.hpp"

#include "platform/ext/RewardedVideo.hpp"

namespace server {

using platform::ext::RewardedVideo;

RewardedVideoProvider::RewardedVideoProvider(GameServer& server) {
    RewardedVideo::setProviderBackEnd(
        [&server](const std::string& userId, const std::string& viewKey) {
            server.rewardedVideoWatched(userId, viewKey);
        });
}

RewardedVideoProvider::~RewardedVideoProvider() {
    RewardedVideo::setProviderBackEnd(nullptr);
}

}  // namespace server
