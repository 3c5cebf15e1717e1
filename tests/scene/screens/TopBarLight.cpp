/*
 * Compares the brightness of one pixel now with a sample kept from construction.
 */
#include "tests/scene/screens/TopBarLight.hpp"

namespace scene {

namespace {

constexpr platform::display::Point kPoint{4, 50};

int brightness(uint32_t colour) {
    return static_cast<int>(((colour >> 16) & 0xFF) + ((colour >> 8) & 0xFF) + (colour & 0xFF));
}

}  // namespace

TopBarLight::TopBarLight(platform::testing::Harness& harness)
    : harness_(harness), bare_(harness.pixel(kPoint).value_or(0)) {}

double TopBarLight::now() const {
    const int bare = brightness(bare_);
    // A first sample that is black or unreadable gives 0 instead of a division by zero; 300 now
    // against 600 gives 0.5.
    return bare > 0 ? brightness(harness_.pixel(kPoint).value_or(0)) / static_cast<double>(bare)
                    : 0;
}

}  // namespace scene
