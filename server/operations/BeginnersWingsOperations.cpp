// The beginner's hour: it opens when the company is founded; the game asks for its end, and the
// server alone decides which project starts it shortens.
#include "server/AnswerCodes.hpp"
#include "server/BeginnersWindow.hpp"
#include "server/GameServer.hpp"

namespace server {

// Answers the end of the account's hour; asking opens nothing.
Answer GameServer::startBeginnersWings(const Session& session) {
    return Answer()
        .set("success", kDone)
        .set("serverTimeStamp", session.now)
        .set("endTimeBeginnersWings",
             BeginnersWindow::endOf(db_, session.account).value_or(BeginnersWindow::kLongOver));
}

}  // namespace server
