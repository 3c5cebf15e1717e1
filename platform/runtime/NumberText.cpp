/*
 * Converts with std::from_chars, which ignores the locale and skips no blanks, then checks that
 * the whole text was used: "12" gives 12, while "12px" and " 12" give nothing.
 */
#include "platform/runtime/NumberText.hpp"

#include <charconv>
#include <cmath>

namespace platform::runtime {

std::optional<int64_t> NumberText::whole(std::string_view text) {
    int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

std::optional<double> NumberText::real(std::string_view text) {
    double d = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return d;
}

std::optional<int64_t> NumberText::truncate(double value) {
    // The limit lies just below 2^63, beyond which the cast would be undefined.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return std::nullopt;
    return static_cast<int64_t>(value);
}

}  // namespace platform::runtime
