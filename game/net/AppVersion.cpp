/*
 * Splits both versions at the dots and lets the first unequal part decide.
 */
#include "game/net/AppVersion.hpp"

#include <algorithm>

#include "game/net/LooseNumber.hpp"
#include "game/net/ServerAnswer.hpp"

namespace game {

std::strong_ordering AppVersion::compare(std::string_view version, std::string_view other) {
    const auto parts = ServerAnswer::split(version, '.');
    const auto otherParts = ServerAnswer::split(other, '.');
    for (size_t i = 0; i < std::max(parts.size(), otherParts.size()); ++i) {
        // Parts are compared as numbers, so "02" equals "2", a part that is no number counts as 0,
        // and "1.5" equals "1.5.0".
        const int64_t part = i < parts.size() ? LooseNumber::toInt64(parts[i]) : 0;
        const int64_t otherPart = i < otherParts.size() ? LooseNumber::toInt64(otherParts[i]) : 0;
        if (part != otherPart) return part <=> otherPart;
    }
    return std::strong_ordering::equal;
}

}  // namespace game
