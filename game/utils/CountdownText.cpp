#include "game/utils/CountdownText.hpp"

namespace game {

std::string CountdownText::secondToHour(int32_t _second) {
    // C++ remainders take the sign of the dividend, as the countdown's rule asks.
    const int32_t withinHour = _second % 3600;
    const std::string seconds = std::to_string(withinHour % 60) + "s";
    if (_second > 3599)
        return std::to_string(_second / 3600) + "h " + std::to_string(withinHour / 60) + "m " +
               seconds;
    if (_second > 59) return std::to_string(withinHour / 60) + "m " + seconds;
    return seconds;
}

}  // namespace game
