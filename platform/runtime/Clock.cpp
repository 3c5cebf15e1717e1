/*
 * Reads real time in two ways: now() from the steady clock, which calendar changes cannot move,
 * and epochSeconds() from the system clock.
 */
#include "platform/runtime/Clock.hpp"

namespace platform::runtime {

double RealClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int64_t RealClock::epochSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace platform::runtime
