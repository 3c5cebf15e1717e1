#pragma once
// Accounts in the database: who they are and how they sign in. Callers hold the server's
// database lock.
#include <cstdint>
#include <optional>
#include <string>

#include "server/Database.hpp"
#include "server/Edition.hpp"

namespace server {

class Accounts {
public:
    struct SignInRecord {
        int64_t idx;
        std::string passwordHash;
    };
    struct Founding {
        Edition edition;
        std::string gamerId;
        std::string passwordHash;
        std::string companyName;
        std::string ceoName;
        int64_t appType;
        int32_t sessionKey;
        int64_t now;
    };

    explicit Accounts(Database& db) : db_(db) {}

    std::optional<SignInRecord> find(const Edition& edition, const std::string& gamerId);
    bool idTaken(const Edition& edition, const std::string& gamerId);
    // Whether a company of the edition has the name, or one that differs only in case or by
    // lookalike letters.
    bool companyNameTaken(const Edition& edition, const std::string& companyName);
    // Gives the company its name, as it is stored (NFC) and compared.
    void nameCompany(int64_t idx, const std::string& companyName);
    // A new company with its founder and the starting balances; returns its number.
    int64_t found(const Founding& founding);
    int32_t sessionKey(int64_t idx);
    void setSessionKey(int64_t idx, int32_t key);
    int64_t money(int64_t idx);
    // The owner's attendance the share market shows.
    void recordSignIn(int64_t idx, int64_t now);

private:
    Database& db_;
};

}  // namespace server
