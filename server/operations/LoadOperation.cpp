// The load of the whole game state.
#include "server/GameServer.hpp"
#include "server/LoadAnswer.hpp"

namespace server {

Answer GameServer::load(const Session& session) {
    return LoadAnswer::build(db_, session.account, session.edition, session.now);
}

}  // namespace server
