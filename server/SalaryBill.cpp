#include "server/SalaryBill.hpp"
#include "server/AccountBalances.hpp"

#include <limits>

#include "server/MailTexts.hpp"
#include "server/Mailbox.hpp"
#include "server/StaffSlots.hpp"

namespace server {

namespace {

int64_t lastPayday(Database& db, int64_t account) {
    auto paid = db.prepare("SELECT paid_at FROM salary_paydays WHERE account = ?1");
    paid.bind(1, account);
    if (paid.step()) return paid.integer(0);
    auto founded = db.prepare("SELECT created_at FROM accounts WHERE idx = ?1");
    founded.bind(1, account);
    return founded.step() ? founded.integer(0) : 0;
}

}  // namespace

int64_t SalaryBill::settle(Database& db, const Edition& edition, int64_t account, int64_t now) {
    const int64_t last = lastPayday(db, account);
    if (now < last) return 0;
    const int64_t days = (now - last) / DAY;
    if (days < 1) return 0;
    const int64_t perDay = StaffSlots(db, account).salarySum();
    // Held below what any balance could pay, so no count of days can overflow it.
    const int64_t bill = perDay > 0 && days > std::numeric_limits<int64_t>::max() / perDay
                             ? std::numeric_limits<int64_t>::max()
                             : perDay * days;
    const int64_t money = AccountBalances::of(db, account).money;
    AccountBalances::set(db, account, &Balances::money, money > bill ? money - bill : 0);
    // The next payday counts from the last day billed, so no part of a day is lost or billed
    // twice.
    db.prepare("INSERT OR REPLACE INTO salary_paydays (account, paid_at) VALUES (?1, ?2)")
        .bind(1, account)
        .bind(2, last + days * DAY)
        .run();
    Mailbox::Mail notice;
    notice.senderKind = "secretary";
    notice.sender = MailTexts::sender(edition, notice.senderKind);
    notice.title = MailTexts::salaryTitle(edition);
    notice.content = MailTexts::salaryContent(edition, bill);
    notice.madeAt = now;
    notice.type = "notice";
    notice.amount = bill;
    Mailbox(db, account).send(notice);
    return bill;
}

}  // namespace server
