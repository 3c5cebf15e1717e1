#include "game/app/tables/SeededRoll.hpp"

#include <algorithm>

namespace game {

namespace {

// A well-mixed 64-bit value of a 64-bit input.
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

int32_t SeededRoll::roll(int64_t seed, int64_t second, int32_t sides) {
    const uint64_t h = mix(static_cast<uint64_t>(seed) ^ mix(static_cast<uint64_t>(second)));
    return static_cast<int32_t>(h % static_cast<uint64_t>(std::max(sides, 1))) + 1;
}

}  // namespace game
