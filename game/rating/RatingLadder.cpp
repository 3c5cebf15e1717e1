/*
 * Moves a stored money threshold up a fixed list of steps and tells when the money held has passed
 * it.
 */
#include "game/rating/RatingLadder.hpp"

namespace game {

std::optional<int32_t> RatingLadder::nextStepAbove(double money) {
    // Relies on STEPS ascending: 500000 gives 1000000, as an equal step does not count.
    for (const int32_t step : STEPS)
        if (step > money) return step;
    return std::nullopt;
}

int32_t RatingLadder::afterLoad(int32_t stored, double money) {
    if (stored == NEVER_AGAIN) return stored;
    const auto next = nextStepAbove(money);
    return next && *next > stored ? *next : stored;
}

int32_t RatingLadder::afterNo(int32_t stored, double money) {
    const int32_t next = nextStepAbove(money).value_or(NEVER_AGAIN);
    return next == NEVER_AGAIN || next > stored ? next : stored;
}

bool RatingLadder::isDue(int32_t stored, double money) {
    return stored != NEVER_AGAIN && money > stored;
}

}  // namespace game
