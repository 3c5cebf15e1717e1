/*
 * Turns a company's id and a period number into a repeatable price step, using a secret kept in
 * the database. Constructing a walk loads that secret, making it if needed; nextPrice then touches
 * no database.
 */
#include "server/SharePriceWalk.hpp"

#include <sodium.h>

#include <algorithm>
#include <array>

#include "game/app/tables/SharePriceRules.hpp"
#include "server/RandomTokens.hpp"

namespace server {

namespace {

using game::SharePriceRules;

constexpr const char* kKeyName = "share_price_walk";

}  // namespace

SharePriceWalk::SharePriceWalk(Database& db) {
    // An existing secret wins over the new one offered here, and the select below reads back
    // whichever was kept. Another key would change the later steps.
    db.prepare("INSERT OR IGNORE INTO server_secrets (name, secret) VALUES (?1, ?2)")
        .bind(1, kKeyName)
        .bind(2, RandomTokens::serverSecret())
        .run();
    auto st = db.prepare("SELECT secret FROM server_secrets WHERE name = ?1");
    st.bind(1, kKeyName);
    if (st.step()) key_ = st.text(0);
}

int64_t SharePriceWalk::nextPrice(int64_t previous, std::string_view publicId,
                                  int64_t period) const {
    std::string message(publicId);
    // The period goes in as eight bytes, lowest first, so the message is the same on any machine.
    for (int shift = 0; shift < 64; shift += 8)
        message += static_cast<char>(static_cast<uint64_t>(period) >> shift);
    std::array<unsigned char, 8> hash{};
    crypto_generichash(hash.data(), hash.size(),
                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                       reinterpret_cast<const unsigned char*>(key_.data()), key_.size());
    uint64_t bits = 0;
    for (unsigned char byte : hash) bits = bits << 8 | byte;

    // With a limit of 30, span is 61 and the remainder 0 to 60 becomes -30 to 30.
    const int64_t span = 2 * SharePriceRules::MAX_STEP_PERMILLE + 1;
    const int64_t permille = static_cast<int64_t>(bits % span) - SharePriceRules::MAX_STEP_PERMILLE;
    // Splitting off the thousands keeps the product small for large prices. 12345 at -20 gives
    // -240 and -6, so the price falls by 246.
    int64_t move = previous / 1000 * permille + previous % 1000 * permille / 1000;
    // A cheap share still moves.
    if (move == 0 && permille != 0) move = permille > 0 ? 1 : -1;
    return std::max(SharePriceRules::MIN_PRICE, previous + move);
}

}  // namespace server
