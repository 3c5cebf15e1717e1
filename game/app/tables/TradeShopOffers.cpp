/*
 * Keeps the exchange rows in one constant array; row() checks the index and isGreyed() builds on
 * it.
 */
#include "game/app/tables/TradeShopOffers.hpp"

#include <array>

namespace game {

namespace {

constexpr std::array<TradeShopOffer, TradeShopOffers::ROWS> kRows{{
    {5099, 5098, 5, 10'000'000, 10'000'000, 1, 10},
    {4096, 4094, 4, 5'000'000, 5'000'000, 2, 30},
    {4097, 4095, 4, 500'000, 500'000, 3, 100},
    {3099, 3098, 3, 50'000, 50'000, 3, 300},
}};

}  // namespace

std::span<const TradeShopOffer> TradeShopOffers::rows() {
    return kRows;
}

std::optional<TradeShopOffer> TradeShopOffers::row(int64_t index) {
    // Checked in 64 bits before the cast, so a huge or negative index cannot wrap onto a row.
    if (index < 0 || index >= ROWS) return std::nullopt;
    return kRows[static_cast<size_t>(index)];
}

// An index without a row is not greyed.
bool TradeShopOffers::isGreyed(int64_t index, int64_t takes) {
    const auto offer = row(index);
    return offer && takes >= offer->limitPerPlayer;
}

}  // namespace game
