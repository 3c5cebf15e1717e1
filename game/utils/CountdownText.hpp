#pragma once
// The short text of every running countdown: "1h 0m 12s", "1m 0s", "59s". Hours keep counting
// past a day; the letters are the same in both editions.
#include <cstdint>
#include <string>

namespace game {

class CountdownText {
public:
    // A count below zero keeps only the signed seconds within its minute ("-5s", and "0s" for a
    // whole minute); callers that must not show it clamp to 0 first.
    static std::string secondToHour(int32_t _second);
};

}  // namespace game
