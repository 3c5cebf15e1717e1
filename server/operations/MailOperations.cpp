// The mailbox, its gifts and the salary bill that comes before every look at it.
#include <array>

#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/ListField.hpp"
#include "server/MailTexts.hpp"
#include "server/Mailbox.hpp"
#include "server/SalaryBill.hpp"

namespace server {

namespace {

// The goods a gift adds to.
void credit(Database& db, int64_t account, const Mailbox::Mail& gift) {
    static constexpr std::array<std::pair<std::string_view, int64_t Balances::*>, 4> kGoods = {{
        {"money", &Balances::money},
        {"cube", &Balances::cube},
        {"fame", &Balances::fame},
        {"ticket", &Balances::ticket},
    }};
    for (const auto& [type, goods] : kGoods) {
        if (gift.type == type) {
            Balances balances = AccountBalances::of(db, account);
            balances.*goods += gift.amount;
            AccountBalances::store(db, account, balances);
            return;
        }
    }
    if (gift.type == "chip") {
        db.prepare("INSERT OR IGNORE INTO event_wallets (account) VALUES (?1)")
            .bind(1, account)
            .run();
        db.prepare("UPDATE event_wallets SET chips = chips + ?1 WHERE account = ?2")
            .bind(1, gift.amount)
            .bind(2, account)
            .run();
    }
}

}  // namespace

// The client's sum is only its claim: the bill is the server's own (SalaryBill).
Answer GameServer::messageMaker(const Session& session) {
    if (!session.form.integer("sum_of_salary")) return Answer().set("success", kRefused);
    SalaryBill::settle(db_, session.edition, session.account, session.now);
    return Answer().set("success", kDone).set("gamerMoney", accounts_.money(session.account));
}

// The mails of the last week, newest first, as seven parallel lists.
Answer GameServer::loadMessage(const Session& session, ReadConnections::Reader& reader) {
    std::vector<int64_t> ids, dates, amounts;
    std::vector<std::string> senders, titles, contents, types;
    for (const auto& mail : Mailbox(reader.db(), session.account).current(session.now)) {
        ids.push_back(mail.id);
        senders.push_back(mail.sender);
        titles.push_back(mail.title);
        contents.push_back(mail.content);
        dates.push_back(mail.madeAt);
        types.push_back(mail.type);
        amounts.push_back(mail.amount);
    }
    return Answer()
        .set("success", kDone)
        .set("serverTimeStamp", session.now)
        .set("messageIndexList", ListField::join(ids, '/'))
        .set("senderList", ListField::joinTexts(senders, '/'))
        .set("titleList", ListField::joinTexts(titles, '/'))
        .set("contentList", ListField::joinTexts(contents, '/'))
        .set("regdateList", ListField::join(dates, '/'))
        .set("typeList", ListField::joinTexts(types, '/'))
        .set("amountList", ListField::join(amounts, '/'));
}

// Takes a mail out of the box and pays what it carries; a mail already taken, another
// player's, or one past its week pays nothing.
Answer GameServer::takeGiftFromMessage(const Session& session) {
    const auto id = session.form.integer("message_index");
    if (!id) return Answer().set("success", kRefused);
    const auto mail = Mailbox(db_, session.account).take(*id, session.now);
    if (!mail) return Answer().set("success", kRefused);
    credit(db_, session.account, *mail);
    const Balances now = AccountBalances::of(db_, session.account);
    return Answer()
        .set("success", kDone)
        .set("gamerMoney", now.money)
        .set("gamerCube", now.cube)
        .set("gamerFame", now.fame)
        .set("gamerTicket", now.ticket);
}

bool GameServer::sendMail(const Edition& edition, std::string_view gamerId, Mailbox::Mail mail) {
    std::lock_guard lock(dbMutex_);
    const auto record = accounts_.find(edition, std::string(gamerId));
    if (!record) return false;
    if (mail.sender.empty()) mail.sender = MailTexts::sender(edition, mail.senderKind);
    if (mail.madeAt == 0) mail.madeAt = now();
    return Mailbox(db_, record->idx).send(mail);
}

}  // namespace server
