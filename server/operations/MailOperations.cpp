// The mailbox and the salary report that comes before every look at it.
#include "server/GameServer.hpp"

namespace server {

// The salary mail is not written yet: the report is taken and the money stays as it is.
Answer GameServer::messageMaker(const Session& session) {
    if (!session.form.integer("sum_of_salary")) return Answer().set("success", 0);
    return Answer().set("success", 1).set("gamerMoney", accounts_.money(session.account));
}

// No mail has been sent to anyone yet, so every list is empty.
Answer GameServer::loadMessage(const Session& session) {
    Answer a;
    a.set("success", 1).set("serverTimeStamp", session.now);
    for (const char* list : {"messageIndexList", "senderList", "titleList", "contentList",
                             "regdateList", "typeList", "amountList"})
        a.set(list, "");
    return a;
}

}  // namespace server
