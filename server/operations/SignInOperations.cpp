// Sign-up and sign-in: the two requests made before there is a session.
#include "server/AnswerCodes.hpp"
#include "server/BeginnersWindow.hpp"
#include "server/GameServer.hpp"
#include "server/RandomTokens.hpp"
#include "server/SignUpRules.hpp"
#include "server/Transaction.hpp"

namespace server {

namespace {

// Both requests refuse empty or malformed fields before any database work, and end by answering
// with a fresh session key. They hold dbMutex_ only around database access, so hashing and
// checking a password never block it. signUp writes the account, its beginners' window and its
// mails in one transaction. signIn copies the record out under one lock, checks the password
// unlocked, then stores the new key under a second lock.
Answer refused(int code) {
    return Answer().set("success", code);
}

Answer signedIn(int code, int64_t idx, int32_t key) {
    return Answer().set("success", code).set("gamer_idx", idx).set("randomKey", int64_t{key});
}

}  // namespace

Answer GameServer::signUp(const Form& form) {
    const Edition edition = Edition::fromLocation(form.text("location"));
    const std::string id = form.text("gamer_id");
    const std::string password = form.text("passwd");
    if (id.empty() || password.empty() || form.text("company_name").empty() ||
        form.text("ceo_name").empty())
        return refused(sign_up_codes::kEmptyField);
    // Names are kept in the form they are compared in.
    const auto company = SignUpRules::normalName(form.text("company_name"));
    const auto ceo = SignUpRules::normalName(form.text("ceo_name"));
    if (!SignUpRules::validId(id) || !SignUpRules::validPassword(password) || !company || !ceo)
        return refused(sign_up_codes::kBadCharacters);
    // Only an exact 1 is kept as 1; a missing field or another number, such as 2, becomes 0.
    const int64_t appType = form.integer("app_type").value_or(0) == 1 ? 1 : 0;

    // The slow hash runs outside the lock, so other players are not kept waiting.
    const std::string hash = hasher_.hash(password);
    const int32_t key = RandomTokens::sessionKey();
    int64_t idx;
    {
        std::lock_guard lock(dbMutex_);
        Transaction tx(db_);
        // The taken checks and the insert share one lock, so two sign-ups under dbMutex_ cannot
        // both find the same id free.
        if (accounts_.idTaken(edition, id)) return refused(sign_up_codes::kIdTaken);
        if (accounts_.companyNameTaken(edition, *company))
            return refused(sign_up_codes::kCompanyTaken);
        idx = accounts_.found({edition, id, hash, *company, *ceo, appType, key, now()});
        BeginnersWindow::open(db_, idx, now());
        // The mails sent to all before he came reach him too.
        for (Mailbox::Mail mail : mailsToAll_[editionIndex(edition)]) {
            // The loop variable is a copy, so the new date stays out of the shared list.
            mail.madeAt = now();
            Mailbox(db_, idx).send(mail);
        }
        tx.commit();
    }
    // Reached only after the commit, so no password is remembered for a refused sign-up.
    passwords_.remember(idx, password);
    return signedIn(kDone, idx, key);
}

Answer GameServer::signIn(const Form& form) {
    const Edition edition = Edition::fromLocation(form.text("location"));
    const std::string id = form.text("gamer_id");
    const std::string password = form.text("passwd");
    if (id.empty() || password.empty()) return refused(sign_in_codes::kEmptyField);
    if (!SignUpRules::validId(id) || !SignUpRules::validPassword(password))
        return refused(sign_in_codes::kBadCharacters);

    std::optional<Accounts::SignInRecord> record;
    {
        std::lock_guard lock(dbMutex_);
        record = accounts_.find(edition, id);
    }
    if (!record) {
        // An unknown id answers with the same code as a wrong password, so the reply does not tell
        // which of the two was wrong.
        hasher_.verifyNothing(password);
        return refused(sign_in_codes::kWrongIdOrPassword);
    }
    if (!passwords_.passes(record->idx, record->passwordHash, password, PasswordGate::Use::SignIn,
                           form.text(Form::kSource)))
        return refused(sign_in_codes::kWrongIdOrPassword);

    // A new key for this device; every earlier session of the account is superseded.
    const int32_t key = RandomTokens::sessionKey();
    {
        std::lock_guard lock(dbMutex_);
        Transaction tx(db_);
        // The key and the sign-in time are committed together, before the player is told the key.
        accounts_.setSessionKey(record->idx, key);
        accounts_.recordSignIn(record->idx, now());
        tx.commit();
    }
    return signedIn(kDone, record->idx, key);
}

}  // namespace server
