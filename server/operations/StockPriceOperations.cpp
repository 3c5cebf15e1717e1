// The player's own share price, as the top bar refreshes it.
#include "server/GameServer.hpp"

namespace server {

Answer GameServer::loadGamerStockPrice(const Session& session) {
    auto price = db_.prepare("SELECT stock_price FROM accounts WHERE idx = ?1");
    price.bind(1, session.account);
    if (!price.step()) return Answer().set("success", 0);
    return Answer().set("success", 1).set("gamerStockPrice", price.integer(0));
}

}  // namespace server
