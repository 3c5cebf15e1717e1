/*
 * Keeps the three price lists as constant arrays and hands them out as spans, so the rows are not
 * copied and the views stay valid for the whole run. find() searches just the list it is given, so
 * the caller must pass the one for the goods being bought.
 */
#include "game/app/tables/StoreOffers.hpp"

#include <array>

namespace game {

namespace {

// Each pair is the amount, then its price in cubes.
constexpr std::array<StoreOffer, 9> kMoney = {{{5'000, 5},
                                               {12'000, 10},
                                               {30'000, 20},
                                               {100'000, 50},
                                               {300'000, 100},
                                               {2'500'000, 500},
                                               {10'000'000, 1000},
                                               {62'500'000, 2500},
                                               {250'000'000, 5000}}};
constexpr std::array<StoreOffer, 3> kChips = {{{1'000, 10}, {3'500, 30}, {6'000, 50}}};
constexpr std::array<StoreOffer, 4> kTradeTickets = {{{5, 5}, {12, 10}, {30, 20}, {50, 30}}};

}  // namespace

std::span<const StoreOffer> StoreOffers::money() {
    return kMoney;
}

std::span<const StoreOffer> StoreOffers::chips() {
    return kChips;
}

std::span<const StoreOffer> StoreOffers::tradeTickets() {
    return kTradeTickets;
}

// Both figures must sit in the same row: among the money rows 12'000 for 10 cubes is found, 12'000
// for 5 is not. The price is compared in 64 bits, so an oversized one is not cut down to a match.
std::optional<StoreOffer> StoreOffers::find(std::span<const StoreOffer> offers, int64_t amount,
                                            int64_t cubes) {
    for (const StoreOffer& offer : offers)
        if (offer.amount == amount && offer.cubes == cubes) return offer;
    return std::nullopt;
}

}  // namespace game
