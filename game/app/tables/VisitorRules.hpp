#pragma once
// The rules of the spy's and the reporter's visits that the game and the local server share:
// when one shows up (a roll of 1 to 1000 each second from the account's visitor seed, below
// 22 in a tower of up to five floors and below 10 above), how long it stays, how many taps
// pay, and what each tap of a visit pays at a level (a roll of the same seed).
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

class VisitorRules {
public:
    enum class Visitor { SPY, REPORTER };
    // A visitor leaves once its stay is over, or at its tenth tap.
    static constexpr int64_t STAY = 180;
    static constexpr int32_t PAID_TAPS = 10;

    // "spy" or "reporter"; none for any other name.
    static std::optional<Visitor> named(std::string_view name);
    // The roll of 1 to 1000 for `visitor` in second `second` of seed `seed`.
    static int32_t roll(int64_t seed, Visitor visitor, int64_t second);
    // Rolls below this bring a visitor into a tower whose highest open floor is `topFloor`.
    static int32_t threshold(int32_t topFloor) { return topFloor <= 5 ? 22 : 10; }
    static bool appears(int64_t seed, Visitor visitor, int64_t second, int32_t topFloor) {
        return roll(seed, visitor, second) < threshold(topFloor);
    }

    // A tap pays int(r x level / 20) for r from 30 to 69.
    static int64_t leastTapReward(int32_t level) { return 30 * int64_t{level} / 20; }
    static int64_t mostTapReward(int32_t level) { return 69 * int64_t{level} / 20; }
    // What tap `tap` (0 to 9) on the visit that showed up at `appearedAt` pays at `level`:
    // r rolled from the seed for that visit and tap.
    static int64_t tapReward(int64_t seed, Visitor visitor, int64_t appearedAt, int32_t tap,
                             int32_t level);
};

}  // namespace game
