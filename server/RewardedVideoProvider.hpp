#pragma once
// The rewarded-video network as it stands in on this machine: while one lives, every view the
// device kit plays to its end is confirmed to the game server of the same process, as the
// network's own servers would confirm it. The server pays a video's reward only on that.
#include "server/GameServer.hpp"

namespace server {

class RewardedVideoProvider {
public:
    explicit RewardedVideoProvider(GameServer& server);
    ~RewardedVideoProvider();
    RewardedVideoProvider(const RewardedVideoProvider&) = delete;
    RewardedVideoProvider& operator=(const RewardedVideoProvider&) = delete;
};

}  // namespace server
