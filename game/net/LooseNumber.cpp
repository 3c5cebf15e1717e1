/*
 * Reads numbers out of server texts and writes reals back. parse does the strict reading after
 * trimming; the integer readers build on it and turn every outcome into a storable value.
 */
#include "game/net/LooseNumber.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

template <typename Int>
Int toWhole(std::string_view text) {
    const auto number = LooseNumber::parse(text);
    if (!number || std::isnan(*number)) return 0;
    const double whole = std::trunc(*number);
    // The bounds are tested before the cast, since casting a double outside the type's range is
    // undefined. "3000000000" read as int32_t therefore stops at 2147483647.
    if (whole <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (whole >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(whole);
}

}  // namespace

std::optional<double> LooseNumber::parse(std::string_view text) {
    text = trimmed(text);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text has to be used up: "12a" stops at "a" and gives none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int32_t LooseNumber::toInt32(std::string_view text) {
    return toWhole<int32_t>(text);
}

int64_t LooseNumber::toInt64(std::string_view text) {
    return toWhole<int64_t>(text);
}

std::string LooseNumber::format(double value) {
    // Fixed notation of the longest doubles takes well over 300 characters, which still fits.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace game
