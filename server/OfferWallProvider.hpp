#pragma once
// The offer wall's provider as it stands in on this machine: while one lives, every reward the
// device kit's wall gives is reported to the game server of the same process, as a provider's
// own servers would report it. The server then pays the game's claim of that reward once.
#include <functional>
#include <string>

#include "server/GameServer.hpp"

namespace server {

class OfferWallProvider {
public:
    // The provider's report of a reward its wall gave: the user id the game set, the reward's
    // key and its quantity.
    using Report =
        std::function<void(const std::string& userId, const std::string& rewardKey, int quantity)>;
    // Tells the device kits of the process where to report their rewards; an empty report
    // stops them.
    using Connect = std::function<void(Report)>;

    OfferWallProvider(GameServer& server, Connect connect);
    ~OfferWallProvider();
    OfferWallProvider(const OfferWallProvider&) = delete;
    OfferWallProvider& operator=(const OfferWallProvider&) = delete;

private:
    Connect connect_;
};

}  // namespace server
