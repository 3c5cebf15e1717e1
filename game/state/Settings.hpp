#pragma once
// The player's switches and the day stamps of the put-away popups, kept on the device, and the
// session's few flags of the same kind: the cube sale, an owned vehicle, the level last shown.
#include <cstdint>

namespace platform::runtime {
class LocalStore;
}

namespace game {

struct Settings {
    bool isBgmOn = true;
    bool isEffectOn = true;
    bool isPushOn = true;
    // Server seconds at which a popup was put away for a day; 0 never.
    int64_t doNotShowToday = 0;
    int64_t doNotShowToday3 = 0;
    int64_t doNotShowToday4 = 0;
    int64_t doNotShowToday5 = 0;
    int64_t doNotShowToday6 = 0;
    int32_t cubeSaleEvent = 0;
    bool hasUserVehicle = false;
    int32_t savedLevel = -1;

    // The switches and stamps as the device keeps them; a key never saved reads as off or 0.
    void restore(const platform::runtime::LocalStore& save);
    // This device's values under the same keys, for a device nobody has signed in on yet; the
    // caller flushes.
    void write(platform::runtime::LocalStore& save) const;
};

}  // namespace game
