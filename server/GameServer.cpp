#include "server/GameServer.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "server/RequestReplies.hpp"
#include "server/Savepoint.hpp"
#include "server/SessionKey.hpp"
#include "server/Transaction.hpp"

namespace server {

namespace {

Answer signedInElsewhere() {
    return Answer().set("randomKey", SessionKey::kSignedInElsewhere);
}

}  // namespace

GameServer::GameServer(const std::string& databasePath, const platform::runtime::Clock& clock,
                       PasswordHasher::Cost passwordCost)
    : clock_(clock), hasher_(passwordCost), db_(databasePath), readers_(databasePath) {}

std::optional<Answer> GameServer::handle(std::string_view operation, const Form& form) {
    static const auto kByName = [] {
        std::map<std::string_view, const Operation*> byName;
        for (const Operation& row : operations()) byName.emplace(row.name, &row);
        return byName;
    }();
    const auto it = kByName.find(operation);
    if (it == kByName.end()) return std::nullopt;
    const Operation& row = *it->second;
    if (const auto* open = std::get_if<OpenOperation>(&row.handler)) return (this->*(*open))(form);
    return withSession(row, form);
}

Answer GameServer::withSession(const Operation& operation, const Form& form) {
    const Edition edition = Edition::fromLocation(form.text("location"));
    const auto key = form.integer("random_key");
    if (!key) return signedInElsewhere();

    // The account is looked up on a snapshot, which waits for no write.
    auto reader = readers_.take();
    const auto record = Accounts(reader.db()).find(edition, form.text("gamer_id"));
    if (!record) return signedInElsewhere();
    // The share lists send no account number; -1 is a client that was never given one.
    if (const auto idx = form.integer("gamer_idx"); idx && *idx != -1 && *idx != record->idx)
        return signedInElsewhere();
    if (!passwords_.passes(record->idx, record->passwordHash, form.text("passwd"),
                           PasswordGate::Use::Session))
        return signedInElsewhere();

    if (const auto* read = std::get_if<ReadOperation>(&operation.handler)) {
        // The snapshot holds every sign-in answered before this request came.
        if (Accounts(reader.db()).sessionKey(record->idx) != *key) return signedInElsewhere();
        return (this->*(*read))(Session{record->idx, edition, form, now(), {}}, reader);
    }
    // A snapshot left open would keep the file's log from being folded back while writes go on.
    reader.renew();
    std::lock_guard lock(dbMutex_);
    Transaction tx(db_);
    // Read again under the lock: a sign-in elsewhere may have replaced the key meanwhile.
    if (accounts_.sessionKey(record->idx) != *key) return signedInElsewhere();
    // A request sent again under its id gets its first answer and is not carried out again.
    const std::string requestId = form.text("request_id");
    const bool once = operation.replays && RequestReplies::isId(requestId);
    // Ids are the client's own: each operation has its own, so one never answers for another.
    const std::string kept = std::string(operation.name) + " " + requestId;
    if (once) {
        if (auto earlier = RequestReplies::earlier(db_, record->idx, kept, now())) return *earlier;
    }
    const auto handler = std::get<SessionOperation>(operation.handler);
    const Session session{record->idx, edition, form, now(), {}};
    Answer answer = [&] {
        Savepoint handlerWrites(db_);
        Answer a = (this->*handler)(session);
        if (a.code() && operation.refused.has(*a.code())) handlerWrites.rollBack();
        return a;
    }();
    for (const auto& write : session.keptWrites) write();
    if (once) RequestReplies::keep(db_, record->idx, kept, answer, now());
    tx.commit();
    return answer;
}

void GameServer::setRandom(std::unique_ptr<platform::runtime::Random> random) {
    std::lock_guard lock(dbMutex_);
    random_ = std::move(random);
}

std::string GameServer::settingsFile(const Edition& edition) const {
    std::lock_guard lock(noticeMutex_);
    const Notice& n = notices_[editionIndex(edition)];
    return nlohmann::json{{"code", n.code}, {"msg", n.message}}.dump();
}

void GameServer::setSettingsNotice(const Edition& edition, int code, std::string message) {
    std::lock_guard lock(noticeMutex_);
    Notice& n = notices_[editionIndex(edition)];
    n.code = code;
    n.message = std::move(message);
}

void GameServer::setCubeSale(const Edition& edition, bool onSale) {
    std::lock_guard lock(noticeMutex_);
    notices_[editionIndex(edition)].cubeSale = onSale;
}

bool GameServer::isCubeSale(const Edition& edition) const {
    std::lock_guard lock(noticeMutex_);
    return notices_[editionIndex(edition)].cubeSale;
}

}  // namespace server
