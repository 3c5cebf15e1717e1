#pragma once
// The money steps at which the game asks the player to rate it. The threshold kept on the
// device climbs the ladder: the load raises it above the money held, each No moves it past the
// money of that prompt, and -1 stops the prompt for good. Money is taken whole, never cut to
// 32 bits.
#include <array>
#include <cstdint>
#include <optional>

namespace game {

class RatingLadder {
public:
    static constexpr int32_t NEVER_AGAIN = -1;
    static constexpr std::array<int32_t, 5> STEPS = {500000, 1000000, 3000000, 5000000, 10000000};

    // The first step strictly above `money`; none from the top step on.
    static std::optional<int32_t> nextStepAbove(double money);
    // The threshold after a load with `money`: the next step when it lies above the stored one;
    // never lower, never -1, and -1 stays.
    static int32_t afterLoad(int32_t stored, double money);
    // The threshold after No to a prompt shown for `money`: the next step, or -1 past the top,
    // stored when it is -1 or above the stored one.
    static int32_t afterNo(int32_t stored, double money);
    // Whether money of that amount is to be asked about.
    static bool isDue(int32_t stored, double money);
};

}  // namespace game
