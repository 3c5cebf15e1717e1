/*
 * Keeps the accounts table: looking up sign-ins, checking whether names are free, founding
 * companies and storing session keys. Gamer ids and company names are looked up within one
 * edition, while the other operations go by the account's number. Founding also fills the staff
 * and staff book tables, and balances are read through AccountBalances.
 */
#include "server/Accounts.hpp"
#include "server/AccountBalances.hpp"

#include "server/NewAccount.hpp"
#include "server/Nfc.hpp"
#include "server/RandomTokens.hpp"

namespace server {

// Returns the account number and stored password hash without checking any password; nothing comes
// back when the edition has no such gamer id.
std::optional<Accounts::SignInRecord> Accounts::find(const Edition& edition,
                                                     const std::string& gamerId) {
    auto st = db_.prepare(
        "SELECT idx, password_hash, session_key FROM accounts WHERE edition = ?1 AND gamer_id = "
        "?2");
    st.bind(1, edition.code()).bind(2, gamerId);
    if (!st.step()) return std::nullopt;
    return SignInRecord{st.integer(0), st.text(1)};
}

bool Accounts::idTaken(const Edition& edition, const std::string& gamerId) {
    auto st = db_.prepare("SELECT 1 FROM accounts WHERE edition = ?1 AND gamer_id = ?2");
    st.bind(1, edition.code()).bind(2, gamerId);
    return st.step();
}

bool Accounts::companyNameTaken(const Edition& edition, const std::string& companyName) {
    // Names are compared by their keys; a company named before keys were kept by its name.
    auto st = db_.prepare(
        "SELECT 1 FROM accounts WHERE edition = ?1 AND (company_key = ?2 OR (company_key IS NULL "
        "AND company_name = ?3))");
    // A name without a key stands in for its own key, just as nameCompany stores it, so both sides
    // compare alike.
    st.bind(1, edition.code())
        .bind(2, nameKey(companyName).value_or(companyName))
        .bind(3, nfc(companyName).value_or(companyName));
    return st.step();
}

// Name and key are written together so that companyNameTaken never compares against the key of an
// earlier name. The name is stored exactly as passed.
void Accounts::nameCompany(int64_t idx, const std::string& companyName) {
    db_.prepare("UPDATE accounts SET company_name = ?1, company_key = ?2 WHERE idx = ?3")
        .bind(1, companyName)
        .bind(2, nameKey(companyName).value_or(companyName))
        .bind(3, idx)
        .run();
}

// Inserts the account first, because the staff and book rows need its number. It does not check
// for a taken id or company name; idTaken and companyNameTaken answer that beforehand.
int64_t Accounts::found(const Founding& f) {
    auto st = db_.prepare(
        "INSERT INTO accounts (edition, gamer_id, password_hash, session_key, public_id, "
        "company_name, ceo_name, app_type, created_at, exp, money, cube, fame, ticket, "
        "stock_price) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)");
    st.bind(1, f.edition.code())
        .bind(2, f.gamerId)
        .bind(3, f.passwordHash)
        .bind(4, int64_t{f.sessionKey})
        .bind(5, RandomTokens::publicId())
        .bind(6, f.companyName)
        .bind(7, f.ceoName)
        .bind(8, f.appType)
        .bind(9, f.now)
        .bind(10, NewAccount::kExp)
        .bind(11, NewAccount::kMoney)
        .bind(12, NewAccount::kCube)
        .bind(13, NewAccount::kFame)
        .bind(14, NewAccount::kTicket)
        .bind(15, NewAccount::kStockPrice);
    st.run();
    // Must be read before the inserts below, which would put their own row's id in its place.
    const int64_t idx = db_.lastInsertId();
    // The INSERT above leaves company_key out; this fills it in, so the new company is compared by
    // key from the start.
    nameCompany(idx, f.companyName);

    // The founder takes slot 0 with no experience and no stress.
    auto ceo = db_.prepare(
        "INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
        "VALUES (?1, 0, ?2, 0, ?3, ?4, ?5, 0)");
    ceo.bind(1, idx)
        .bind(2, NewAccount::kCeoStaffId)
        .bind(3, NewAccount::kCeoFloor)
        .bind(4, NewAccount::kCeoRoom)
        .bind(5, NewAccount::kCeoRank);
    ceo.run();

    // The founder is entered in the staff book as well as in the staff list.
    auto book = db_.prepare("INSERT INTO staff_book (account, staff_id) VALUES (?1, ?2)");
    book.bind(1, idx).bind(2, NewAccount::kCeoStaffId);
    book.run();
    return idx;
}

// Gives 0 for an account that does not exist, which a caller cannot tell from a stored key of 0.
int32_t Accounts::sessionKey(int64_t idx) {
    auto st = db_.prepare("SELECT session_key FROM accounts WHERE idx = ?1");
    st.bind(1, idx);
    return st.step() ? static_cast<int32_t>(st.integer(0)) : 0;
}

// Replacing the earlier row keeps just the latest sign-in, which relies on account being a unique
// key of the table.
void Accounts::recordSignIn(int64_t idx, int64_t now) {
    db_.prepare("INSERT OR REPLACE INTO sign_ins (account, signed_in_at) VALUES (?1, ?2)")
        .bind(1, idx)
        .bind(2, now)
        .run();
}

void Accounts::setSessionKey(int64_t idx, int32_t key) {
    auto st = db_.prepare("UPDATE accounts SET session_key = ?1 WHERE idx = ?2");
    st.bind(1, int64_t{key}).bind(2, idx);
    st.run();
}

int64_t Accounts::money(int64_t idx) {
    return AccountBalances::of(db_, idx).money;
}

}  // namespace server
