#pragma once
// The rewarded-video network as it stands in on this machine: while one lives, every view the
// device kit plays to its end is confirmed to the game server of the same process, as the
// network's own servers would confirm it. The server pays a video's reward only on that.
#include <functional>
#include <string>

#include "server/GameServer.hpp"

namespace server {

class RewardedVideoProvider {
public:
    // The network's confirmation of a view watched to its end: the user id the game set and
    // the view's own key.
    using Confirmation = std::function<void(const std::string& userId, const std::string& viewKey)>;
    // Tells the device kits of the process where to confirm their views; an empty
    // confirmation stops them.
    using Connect = std::function<void(Confirmation)>;

    RewardedVideoProvider(GameServer& server, Connect connect);
    ~RewardedVideoProvider();
    RewardedVideoProvider(const RewardedVideoProvider&) = delete;
    RewardedVideoProvider& operator=(const RewardedVideoProvider&) = delete;

private:
    Connect connect_;
};

}  // namespace server
