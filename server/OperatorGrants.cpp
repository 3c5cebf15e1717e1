// What the server's operator starts and no player can: trading events and gifts to everyone.
#include "server/GameServer.hpp"
#include "server/MailTexts.hpp"
#include "server/Transaction.hpp"

namespace server {

// Sender and time are filled in before the check, since isValid refuses an empty sender; an
// invalid mail reaches nobody and gives 0. The inserts share one transaction, and the count adds 1
// for each account send() accepts.
int GameServer::sendMailToAll(const Edition& edition, Mailbox::Mail mail) {
    std::lock_guard lock(dbMutex_);
    if (mail.sender.empty()) mail.sender = MailTexts::sender(edition, mail.senderKind);
    if (mail.madeAt == 0) mail.madeAt = now();
    if (!Mailbox::isValid(mail)) return 0;
    Transaction tx(db_);
    auto st = db_.prepare("SELECT idx FROM accounts WHERE edition = ?1");
    st.bind(1, edition.code());
    int sent = 0;
    while (st.step()) sent += Mailbox(db_, st.integer(0)).send(mail);
    tx.commit();
    // Kept for accounts still to come. It follows the commit, so a mail whose inserts threw is not
    // remembered.
    mailsToAll_[editionIndex(edition)].push_back(mail);
    return sent;
}

// OR REPLACE lets the new row displace one that clashes on a unique key, where a plain insert
// would fail.
void GameServer::openTradingEvent(const Edition& edition, std::string_view period,
                                  int64_t closingTime) {
    std::lock_guard lock(dbMutex_);
    db_.prepare(
           "INSERT OR REPLACE INTO trading_events (edition, period, closing_time) "
           "VALUES (?1, ?2, ?3)")
        .bind(1, edition.code())
        .bind(2, period)
        .bind(3, closingTime)
        .run();
}

}  // namespace server
