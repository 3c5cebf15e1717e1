// The load of the whole game state.
#include "server/GameServer.hpp"
#include "server/LoadAnswer.hpp"
#include "server/VideoCycles.hpp"

namespace server {

Answer GameServer::load(const Session& session) {
    Answer answer = LoadAnswer::build(db_, session.account, session.edition, session.now);
    VideoCycle::read(db_, session.account).addTo(answer);
    return answer;
}

}  // namespace server
