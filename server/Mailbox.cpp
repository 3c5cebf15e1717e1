/*
 * Keeps one account's mails as rows of the `mails` table: send() checks and inserts, current()
 * lists and take() reads a row and deletes it. Both reading paths use the same column list and the
 * same age limit, so a mail that has dropped out of the list can't be taken either. Old rows are
 * filtered out by the queries, not deleted here.
 */
#include "server/Mailbox.hpp"

#include <algorithm>
#include <array>

namespace server {

namespace {

constexpr std::array<std::string_view, 5> kGifts = {"money", "cube", "fame", "ticket", "chip"};
constexpr std::array<std::string_view, 3> kSenders = {"secretary", "securities", "company"};

template <size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Reads the columns by position, so the indexes 0 to 7 must follow the order in kColumns.
Mailbox::Mail mailAt(const Statement& st) {
    Mailbox::Mail m;
    m.id = st.integer(0);
    m.senderKind = st.text(1);
    m.sender = st.text(2);
    m.title = st.text(3);
    m.content = st.text(4);
    m.madeAt = st.integer(5);
    m.type = st.text(6);
    m.amount = st.integer(7);
    return m;
}

// Ends with the table name and a space, so that a WHERE clause can be appended directly.
constexpr const char* kColumns =
    "id, sender_kind, sender, title, content, made_at, type, amount FROM mails ";

}  // namespace

// The range check comes first and holds for notices too; a gift must also be above zero. "cube"
// with 0 is refused, "notice" with 0 passes.
bool Mailbox::isValid(const Mail& mail) {
    if (!among(kSenders, mail.senderKind) || mail.sender.empty()) return false;
    if (mail.amount < 0 || mail.amount > LARGEST_AMOUNT) return false;
    return mail.type == "notice" || (among(kGifts, mail.type) && mail.amount > 0);
}

// The mail's own id is not written; the account comes from this mailbox, not from the caller's
// mail.
bool Mailbox::send(const Mail& mail) {
    if (!isValid(mail)) return false;
    db_.prepare(
           "INSERT INTO mails (account, sender_kind, sender, title, content, made_at, type, "
           "amount) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .bind(1, account_)
        .bind(2, mail.senderKind)
        .bind(3, mail.sender)
        .bind(4, mail.title)
        .bind(5, mail.content)
        .bind(6, mail.madeAt)
        .bind(7, mail.type)
        .bind(8, mail.amount)
        .run();
    return true;
}

std::vector<Mailbox::Mail> Mailbox::current(int64_t now) {
    // The id breaks ties between mails made in the same second, so the order is stable. The limit
    // is strict: at now = 1000000 a mail made at 395200 is gone and one made at 395201 is listed.
    auto st = db_.prepare(std::string("SELECT ") + kColumns +
                          "WHERE account = ?1 AND made_at > ?2 ORDER BY made_at DESC, id DESC");
    st.bind(1, account_).bind(2, now - KEPT_SECONDS);
    std::vector<Mail> mails;
    while (st.step()) mails.push_back(mailAt(st));
    return mails;
}

// Asking for the account as well as the id keeps a player from taking another player's mail.
std::optional<Mailbox::Mail> Mailbox::take(int64_t id, int64_t now) {
    auto st = db_.prepare(std::string("SELECT ") + kColumns +
                          "WHERE id = ?1 AND account = ?2 AND made_at > ?3");
    st.bind(1, id).bind(2, account_).bind(3, now - KEPT_SECONDS);
    if (!st.step()) return std::nullopt;
    Mail mail = mailAt(st);
    // The row is read into `mail` before it is deleted, since nothing is left to read afterwards.
    // The database lock the caller holds keeps a second take from slipping in between.
    db_.prepare("DELETE FROM mails WHERE id = ?1 AND account = ?2")
        .bind(1, id)
        .bind(2, account_)
        .run();
    return mail;
}

}  // namespace server
