#pragma once
// The pseudonymous id under which the analytics and offer-wall provider knows each company.
// The provider never learns the account number, and its reports name the company by this id
// alone. Callers hold the server's database lock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/Database.hpp"

namespace server {

class AnalyticsIds {
public:
    // The account's id, made at the first ask and the same ever after.
    static std::string of(Database& db, int64_t account);
    // The account an id stands for; nothing for an id no account was given.
    static std::optional<int64_t> accountOf(Database& db, std::string_view analyticsId);
};

}  // namespace server
