#pragma once
// The offer wall's provider as it stands in on this machine: while one lives, every reward the
// device kit's wall gives is reported to the game server of the same process, as a provider's
// own servers would report it. The server then pays the game's claim of that reward once.
#include "server/GameServer.hpp"

namespace server {

class OfferWallProvider {
public:
    explicit OfferWallProvider(GameServer& server);
    ~OfferWallProvider();
    OfferWallProvider(const OfferWallProvider&) = delete;
    OfferWallProvider& operator=(const OfferWallProvider&) = delete;
};

}  // namespace server
