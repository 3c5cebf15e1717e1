/*
 * Maps draws and clock times handed in by the caller to rewards and waiting times, keeping no
 * state of its own.
 */
#include "game/app/tables/VideoRewards.hpp"

#include <algorithm>
#include <cmath>

#include "game/app/tables/SeededRoll.hpp"

namespace game {

namespace {

// A whole number from `low` to `high`, both included, by a draw in [0, 1).
int32_t between(double draw, int32_t low, int32_t high) {
    // A draw of 1.0 would otherwise give high + 1; 0.5 over 1 to 100 gives 51.
    const double u = std::clamp(draw, 0.0, std::nextafter(1.0, 0.0));
    return low + static_cast<int32_t>(std::floor(u * (high - low + 1)));
}

}  // namespace

int64_t VideoRewards::restLeft(std::optional<int64_t> restStart, int64_t now) {
    if (!restStart) return 0;
    const int64_t passed = now - *restStart;
    // A start still ahead of the clock counts as no time passed, so the rest left never exceeds
    // the full 7200 seconds.
    return passed < SHOP_REST_SECONDS ? SHOP_REST_SECONDS - std::max<int64_t>(passed, 0) : 0;
}

int32_t VideoRewards::shopCubes(double draw) {
    const int32_t e = between(draw, 1, 100);
    return e < 80 ? 1 : (e < 99 ? 2 : 3);
}

VideoRewards::Reward VideoRewards::gift(double kindDraw, double amountDraw, int32_t level) {
    const int32_t d = between(kindDraw, 0, 99);
    // A level below 1 counts as 1, so the money is at least 10.
    if (d < 50) return {"money", between(amountDraw, 10, 49) * std::max(level, 1)};
    if (d < 80) return {"fame", between(amountDraw, 5, 19)};
    if (d < 90) return {"ticket", 1};
    return {"cube", 1};
}

int32_t VideoRewards::giftBoxRoll(int64_t seed, int64_t second) {
    return SeededRoll::roll(seed, second, 1000);
}

}  // namespace game
