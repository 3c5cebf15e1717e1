#pragma once
// How share prices move on this server: a price holds for one period of the server clock, then
// takes one step up or down that a keyed hash of the company's public id and the period's number
// fixes. The key is the server's own secret, made once and kept in its database beside the
// password hashes, so no one who reads the game can foresee a step. Callers hold the server's
// database lock.
#include <cstdint>
#include <string>
#include <string_view>

#include "server/Database.hpp"

namespace server {

class SharePriceWalk {
public:
    // The walk of the server whose database is `db`; its key is made at the first ask.
    explicit SharePriceWalk(Database& db);

    // The price in `period` of the company whose price was `previous` in the period before.
    int64_t nextPrice(int64_t previous, std::string_view publicId, int64_t period) const;

private:
    std::string key_;
};

}  // namespace server
