#pragma once
// What a drive brings: a roll from 1 to 1000 picks a band, the band the line the CEO says and
// the money. Common bands pay a share of the gas price (nothing with the two bicycles, which
// burn no gas); the four rare bands have lines of their own at the end of the drive lines.
// The server rolls the band when it takes the gas and pays only that band's money; the game
// draws the common line itself, which pays nothing.
#include <cstdint>

namespace game {

struct DriveDice {
    struct Outcome {
        // Row of the drive lines, counted from 1.
        int32_t line = 0;
        int32_t rewardForDrive = 0;
    };

    static constexpr int32_t SIDES = 1000;
    static constexpr int32_t RARE_LINES = 4;

    // The band of `roll` (1 to 1000) for vehicle `vehicle` with gas price `gasPrice`, among
    // `lineCount` drive lines; `commonLine` (1 to lineCount - 4) is the line of a common band.
    static Outcome of(int32_t roll, int32_t vehicle, double gasPrice, int32_t lineCount,
                      int32_t commonLine);
    // The money alone of the band of `roll`.
    static int32_t rewardOf(int32_t roll, int32_t vehicle, double gasPrice);
    // 1 to 1000 from a draw in [0, 1); a roll out of range from an answer is held within it.
    static int32_t rollOf(double draw);
    static int32_t heldRoll(int64_t roll);
};

}  // namespace game
