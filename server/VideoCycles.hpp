#pragma once
// Each account's record of rewarded videos: the cube store's free row (videos paid in the
// current cycle and when its rest began) and the gift box (the seed that decides when a box
// shows up, and the appearance whose gift was last paid). Created on first use.
#include <cstdint>
#include <optional>

#include "server/Answer.hpp"
#include "server/Database.hpp"

namespace server {

struct VideoCycle {
    int64_t shopCount = 0;
    std::optional<int64_t> restStart;
    int64_t giftSeed = 0;
    // The second of the last gift box whose video was paid; 0 none.
    int64_t giftPaidFor = 0;

    static VideoCycle read(Database& db, int64_t account);
    void write(Database& db, int64_t account) const;
    // The fields the game's free row and gift box read: `freeAdCount`, `freeAdStartTime`
    // (-1 no rest begun) and `giftBoxSeed`.
    void addTo(Answer& answer) const;
};

}  // namespace server
