/*
 * Splits a text into sign, whole part and fraction, checks both parts for digits and converts only
 * the whole part. The 32-bit reader narrows the 64-bit result, so both follow the same rules.
 */
#include "game/app/tables/TableValue.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace game {

namespace {

// True for an empty text as well, which lets "5" and "5." pass without a fraction.
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

int64_t tableInt64(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string_view whole = text.substr(0, text.find('.'));
    // "12.75" splits into "12" and "75"; in "1.2.3" the fraction "2.3" holds a point, so the whole
    // text gives 0.
    std::string_view fraction =
        whole.size() < text.size() ? text.substr(whole.size() + 1) : std::string_view{};
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction)) return 0;

    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), magnitude);
    constexpr uint64_t maxMagnitude = std::numeric_limits<int64_t>::max();
    // A magnitude of 2^63 with a minus also ends here and gets the minimum, which is its exact
    // value.
    if (error == std::errc::result_out_of_range || magnitude > maxMagnitude)
        return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

// Clamped before the cast, so 3000000000 gives 2147483647 instead of wrapping.
int32_t tableInt32(std::string_view text) {
    return static_cast<int32_t>(std::clamp<int64_t>(tableInt64(text),
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace game
