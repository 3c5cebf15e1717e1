#pragma once
// How much of the top bar's light the layers over it let through: the colour of a point of the
// bar left of its level badge, where no window's panel reaches, against the colour there when
// it is taken. A pop-up's veil at 30 % lets 0.7 through, the pop-up overlay 0.2, two veils
// their product.
#include <cstdint>

#include "platform/testing/Harness.hpp"

namespace scene {

class TopBarLight {
public:
    // Takes the bar's colour as it is now, with nothing over it.
    explicit TopBarLight(platform::testing::Harness& harness);
    // The share of that colour drawn there now, over the three channels.
    double now() const;

private:
    platform::testing::Harness& harness_;
    uint32_t bare_;
};

}  // namespace scene
