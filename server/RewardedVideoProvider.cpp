/*
 * Connects views to the server on construction and disconnects on destruction; the lambda refers
 * to the server, which must outlive this object.
 */
#include "server/RewardedVideoProvider.hpp"

namespace server {

RewardedVideoProvider::RewardedVideoProvider(GameServer& server, Connect connect)
    : connect_(std::move(connect)) {
    connect_([&server](const std::string& userId, const std::string& viewKey) {
        server.rewardedVideoWatched(userId, viewKey);
    });
}

RewardedVideoProvider::~RewardedVideoProvider() {
    connect_(nullptr);
}

}  // namespace server
