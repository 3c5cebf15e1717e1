#pragma once
// Cubes asked for the time a countdown has left: the price the game showed when the player
// tapped still holds while its question stays open a little while.
#include <cstdint>

namespace server {

class CubePrice {
public:
    // A cube price asked for at a tap still holds while the question stays open this long.
    static constexpr int64_t HOLD_SECONDS = 120;

    // Seconds held in the 32-bit range the cube table reads.
    static int32_t clampedSeconds(int64_t seconds);
    // A claim is the price of the time left now, or of the time left a little earlier.
    static bool holds(int64_t claim, int64_t remaining);
};

}  // namespace server
