// The load of the whole game state.
#include "server/AnalyticsIds.hpp"
#include "server/GameServer.hpp"
#include "server/LoadAnswer.hpp"
#include "server/SalaryBill.hpp"
#include "server/VideoCycles.hpp"
#include "server/VisitorVisits.hpp"

namespace server {

Answer GameServer::load(const Session& session) {
    // The days the staff worked while the game was away are billed before the money is read.
    SalaryBill::settle(db_, session.edition, session.account, session.now);
    Answer answer = LoadAnswer::build(db_, session.account, session.edition, session.now);
    VideoCycle::read(db_, session.account).addTo(answer);
    // The game rolls the spy's and the reporter's visits from this, as the server does.
    answer.set("visitorSeed", VisitorVisits::seedOf(db_, session.account));
    // The analytics kit is told this in place of the account number.
    answer.set("analyticsId", AnalyticsIds::of(db_, session.account));
    if (isCubeSale(session.edition)) answer.set("cube_sale_event", 1);
    return answer;
}

}  // namespace server
