#pragma once
// The "+ amount" that greets a bonus on the tower: it rises 70 units while it fades out over
// 1.4 seconds and then goes.
#include <cstdint>

#include "platform/display/Sprite.hpp"

namespace game {

struct RisingAmount {
    static constexpr double RISE = 70;
    static constexpr double SECONDS = 1.4;

    // Centred on `centreX`, its top at `y`, in `parent`.
    static void show(platform::display::Sprite& parent, double centreX, double y, int64_t amount);
};

}  // namespace game
