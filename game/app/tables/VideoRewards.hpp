#pragma once
// The rules of rewarded videos that the game and the local server share: the cube store's free
// row (three videos, then two hours of rest), what a finished video wins, and when the lobby's
// gift box shows up. The server rolls every reward; the game shows what the server paid.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

class VideoRewards {
public:
    static constexpr int32_t SHOP_VIDEOS_PER_CYCLE = 3;
    static constexpr int64_t SHOP_REST_SECONDS = 7200;
    // A gift box stays this long, and a video started on it may take this much longer.
    static constexpr int64_t GIFT_BOX_STAY = 180;
    static constexpr int64_t LONGEST_VIDEO = 120;

    struct Reward {
        std::string type;  // "money", "fame", "ticket" or "cube"
        int32_t amount = 0;
    };

    // Seconds left of the free row's rest that began at `restStart`; 0 when the row is free.
    static int64_t restLeft(std::optional<int64_t> restStart, int64_t now);

    // The cubes of a free-row video by a uniform draw in [0, 1): a roll of 1 to 100 gives one
    // cube below 80, two below 99 and three at 99 and 100.
    static int32_t shopCubes(double draw);
    // The gift of a gift-box video by two uniform draws in [0, 1): the first picks the kind
    // (half money, three tenths fame, a tenth a ticket, a tenth a cube), the second the amount
    // (money 10 to 49 times the level, fame 5 to 19).
    static Reward gift(double kindDraw, double amountDraw, int32_t level);

    // The gift box's roll of 1 to 1000 for one second of an account whose seed is `seed`; a
    // roll below 3 brings a box.
    static int32_t giftBoxRoll(int64_t seed, int64_t second);
    static bool giftBoxAppears(int64_t seed, int64_t second) {
        return giftBoxRoll(seed, second) < 3;
    }
};

}  // namespace game
