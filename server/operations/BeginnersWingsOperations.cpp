// The beginner's hour: the game says when its hour starts and takes the end from the server,
// which opens the hour once per account and alone decides which project starts it shortens.
#include "server/BeginnersWindow.hpp"
#include "server/GameServer.hpp"

namespace server {

// Opens the account's hour now unless it was opened before; either way answers its end.
Answer GameServer::startBeginnersWings(const Session& session) {
    return Answer()
        .set("success", 1)
        .set("serverTimeStamp", session.now)
        .set("endTimeBeginnersWings", BeginnersWindow::open(db_, session.account, session.now));
}

}  // namespace server
