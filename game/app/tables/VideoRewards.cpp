#include "game/app/tables/VideoRewards.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A whole number from `low` to `high`, both included, by a draw in [0, 1).
int32_t between(double draw, int32_t low, int32_t high) {
    const double u = std::clamp(draw, 0.0, std::nextafter(1.0, 0.0));
    return low + static_cast<int32_t>(std::floor(u * (high - low + 1)));
}

// A well-mixed 64-bit value of a 64-bit input, so neighbouring seconds roll apart.
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

int64_t VideoRewards::restLeft(std::optional<int64_t> restStart, int64_t now) {
    if (!restStart) return 0;
    const int64_t passed = now - *restStart;
    return passed < SHOP_REST_SECONDS ? SHOP_REST_SECONDS - std::max<int64_t>(passed, 0) : 0;
}

int32_t VideoRewards::shopCubes(double draw) {
    const int32_t e = between(draw, 1, 100);
    return e < 80 ? 1 : (e < 99 ? 2 : 3);
}

VideoRewards::Reward VideoRewards::gift(double kindDraw, double amountDraw, int32_t level) {
    const int32_t d = between(kindDraw, 0, 99);
    if (d < 50) return {"money", between(amountDraw, 10, 49) * std::max(level, 1)};
    if (d < 80) return {"fame", between(amountDraw, 5, 19)};
    if (d < 90) return {"ticket", 1};
    return {"cube", 1};
}

int32_t VideoRewards::giftBoxRoll(int64_t seed, int64_t second) {
    const uint64_t h = mix(static_cast<uint64_t>(seed) ^ mix(static_cast<uint64_t>(second)));
    return static_cast<int32_t>(h % 1000) + 1;
}

}  // namespace game
