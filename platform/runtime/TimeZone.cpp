/*
 * Reads the offset from the C library's local calendar at that very moment, so daylight saving is
 * included; a failed conversion gives 0.
 */
#include "platform/runtime/TimeZone.hpp"

#include <ctime>

namespace platform::runtime {

int64_t TimeZone::utcOffsetAt(int64_t unixSeconds) {
    const auto at = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&at, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace platform::runtime
