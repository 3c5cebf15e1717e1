/*
 * Walks a table of bands in rising order of their last roll and takes the first that holds the
 * roll, which settles both the line and the money. The money-only call goes through the same walk,
 * so the two cannot disagree. Rolls made from a draw or taken from an answer are first held within
 * the die's range.
 */
#include "game/app/tables/DriveDice.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

struct Band {
    int32_t lastRoll;
    // Rare bands count back from the last line; 0 is a common line.
    int32_t linesFromEnd;
    double gasShare;
    int32_t bicycle0, bicycle1;
};

constexpr Band kBands[] = {
    {299, 0, 0, 0, 0},    {499, 0, 0.4, 0, 0}, {799, 0, 1.2, 0, 0},   {899, 4, 1.5, 2, 10},
    {979, 3, 1.8, 5, 20}, {994, 2, 10, 5, 20}, {1000, 1, 20, 10, 50},
};

// Cut toward zero and held within the 32-bit range.
int32_t wholeMoney(double amount) {
    // The test is negated so that NaN gives 0 too; a plain "amount <= 0" would let it through.
    if (!(amount > 0)) return 0;
    const double cut = std::trunc(amount);
    return cut >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                      : static_cast<int32_t>(cut);
}

int32_t bandReward(const Band& band, int32_t vehicle, double gasPrice) {
    if (vehicle == 0) return band.bicycle0;
    if (vehicle == 1) return band.bicycle1;
    return wholeMoney(gasPrice * band.gasShare);
}

}  // namespace

DriveDice::Outcome DriveDice::of(int32_t roll, int32_t vehicle, double gasPrice, int32_t lineCount,
                                 int32_t commonLine) {
    for (const Band& band : kBands) {
        if (roll > band.lastRoll) continue;
        const int32_t line =
            band.linesFromEnd == 0 ? commonLine : lineCount - band.linesFromEnd + 1;
        return {line, bandReward(band, vehicle, gasPrice)};
    }
    // A roll above 1000 counts as 1000, which the last band holds, so this recursion goes one
    // level deep.
    return of(1000, vehicle, gasPrice, lineCount, commonLine);
}

int32_t DriveDice::rewardOf(int32_t roll, int32_t vehicle, double gasPrice) {
    return of(roll, vehicle, gasPrice, RARE_LINES + 1, 1).rewardForDrive;
}

int32_t DriveDice::rollOf(double draw) {
    return heldRoll(static_cast<int64_t>(std::floor(draw * SIDES)) + 1);
}

int32_t DriveDice::heldRoll(int64_t roll) {
    return static_cast<int32_t>(std::clamp<int64_t>(roll, 1, SIDES));
}

}  // namespace game
