#pragma once
// A die that the game and the local server both roll from an account's seed and a second of
// server time, so the server knows every roll the game made without being told.
#include <cstdint>

namespace game {

class SeededRoll {
public:
    // 1 to `sides` for second `second` of seed `seed`; neighbouring seconds roll apart.
    static int32_t roll(int64_t seed, int64_t second, int32_t sides);
};

}  // namespace game
