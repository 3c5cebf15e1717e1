#pragma once
// A reward the offer wall reports to the game, read from the kit's event text: a JSON object
// with the kit's own tag `cv`, the reward's key `rewardkey` and its cubes `quantity`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct OfferWallReward {
    std::string cv;
    std::string rewardKey;
    // Taken as a whole number; 0 when missing or not a number.
    int32_t quantity = 0;

    // Nothing for a text that is not a JSON object or names no reward key.
    static std::optional<OfferWallReward> parse(std::string_view text);
};

}  // namespace game
