#include "game/app/tables/SharePriceRules.hpp"

#include <algorithm>

namespace game {

namespace {

// FNV-1a over the id and the period: cheap, stable across builds and machines.
uint64_t mix(std::string_view publicId, int64_t period) {
    uint64_t hash = 14695981039346656037ull;
    auto take = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (char c : publicId) take(static_cast<unsigned char>(c));
    for (int shift = 0; shift < 64; shift += 8)
        take(static_cast<unsigned char>(static_cast<uint64_t>(period) >> shift));
    return hash;
}

}  // namespace

int64_t SharePriceRules::periodOf(int64_t time) {
    return time >= 0 ? time / PERIOD : -((-time + PERIOD - 1) / PERIOD);
}

int64_t SharePriceRules::nextPrice(int64_t previous, std::string_view publicId, int64_t period) {
    const int64_t span = 2 * MAX_STEP_PERMILLE + 1;
    const int64_t permille = static_cast<int64_t>(mix(publicId, period) % span) - MAX_STEP_PERMILLE;
    int64_t move = previous / 1000 * permille + previous % 1000 * permille / 1000;
    // A cheap share still moves.
    if (move == 0 && permille != 0) move = permille > 0 ? 1 : -1;
    return std::max(MIN_PRICE, previous + move);
}

}  // namespace game
