#pragma once
// The device's time zone: how far its calendar runs ahead of UTC at a given moment.
#include <cstdint>

namespace platform::runtime {

class TimeZone {
public:
    // Seconds to add to `unixSeconds` for the device's local calendar time (32,400 at UTC+9).
    static int64_t utcOffsetAt(int64_t unixSeconds);
};

}  // namespace platform::runtime
