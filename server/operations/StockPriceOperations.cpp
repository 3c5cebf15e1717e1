// The player's own share price, as the top bar refreshes it.
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/ShareMarket.hpp"

namespace server {

Answer GameServer::loadGamerStockPrice(const Session& session) {
    ShareMarket market(db_, session.edition, session.now);
    const int64_t price = market.ownPrice(session.account);
    if (price <= 0) return Answer().set("success", kRefused);
    return Answer().set("success", kDone).set("gamerStockPrice", price);
}

}  // namespace server
