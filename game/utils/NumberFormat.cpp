/*
 * Turns numbers, or texts that hold numbers, into display text. Amounts are first brought to a
 * string of digits scaled by the wanted decimals, and one helper then places the marks, so that
 * 64-bit and floating amounts look alike. Durations are first reduced to whole seconds by the
 * wholeSeconds pair and then split by the int64_t overloads.
 */
#include "game/utils/NumberFormat.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "game/app/AppSettings.hpp"
#include "game/app/LanguagePack.hpp"

namespace game {

namespace {

// Enough places for any caller; more would only be noise below a double's precision.
constexpr int kMostDecimals = 18;

// A number read from a text: whole texts stay whole so that big amounts keep every digit.
using ReadNumber = std::variant<std::monostate, int64_t, double>;

ReadNumber readNumber(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so a leading plus is taken off by hand.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return {};
    const char* end = text.data() + text.size();
    int64_t whole = 0;
    auto [wholeEnd, wholeError] = std::from_chars(text.data(), end, whole);
    // The whole text must be used up, so "12px" is no number. "12.5" stops this read at the point
    // and goes on to the floating one, as does a whole number too big for 64 bits.
    if (wholeError == std::errc() && wholeEnd == end) return whole;
    double real = 0;
    auto [realEnd, realError] = std::from_chars(text.data(), end, real);
    if (realError == std::errc() && realEnd == end) return real;
    return {};
}

// `digits` are those of the amount times 10^decimals, without sign.
std::string written(bool negative, std::string digits, int decimals, bool forceDecimals,
                    bool siStyle) {
    // Leaves at least one digit before the decimal mark: "5" with 2 decimals becomes "005", which
    // splits into "0" and "05".
    if (static_cast<int>(digits.size()) <= decimals) {
        digits.insert(0, decimals + 1 - digits.size(), '0');
    }
    std::string whole = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(digits.size() - decimals);
    if (!forceDecimals) {
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    }
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    std::string text = negative && !zero ? "-" : "";
    const char separator = siStyle ? '.' : ',';
    for (size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: 1234567
        // gets one with 6 left and one with 3 left, giving 1,234,567.
        if (i > 0 && (whole.size() - i) % 3 == 0) text += separator;
        text += whole[i];
    }
    if (!fraction.empty()) text += (siStyle ? ',' : '.') + fraction;
    return text;
}

int64_t wholeSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    const double cut = std::trunc(seconds);
    // Converting a double outside the int64_t range is undefined, so the cut is made a little
    // below the type's limit of about 9.223e18. NaN has already been answered with 0.
    if (cut >= 9.2e18) return std::numeric_limits<int64_t>::max();
    return cut < 0 ? 0 : static_cast<int64_t>(cut);
}

int64_t wholeSeconds(std::string_view seconds) {
    ReadNumber n = readNumber(seconds);
    if (const int64_t* whole = std::get_if<int64_t>(&n)) return *whole;
    if (const double* real = std::get_if<double>(&n)) return wholeSeconds(*real);
    return 0;
}

}  // namespace

std::string NumberFormat::style1(double number, int maxDecimals, bool forceDecimals, bool siStyle) {
    if (std::isnan(number)) return "NaN";
    const int decimals = std::clamp(maxDecimals, 0, kMostDecimals);
    // Adding a half and flooring sends halves upwards on both sides of zero: with one decimal,
    // 1.25 becomes 13 and reads 1.3, while -1.25 becomes -12 and reads -1.2.
    const double scaled = std::floor(number * std::pow(10.0, decimals) + 0.5);
    if (std::isinf(scaled)) return scaled < 0 ? "-Infinity" : "Infinity";
    // An integer-valued double prints its exact digits in fixed notation.
    char buffer[400];
    // The largest finite double has 309 digits before the point, so the buffer has room for any
    // value that gets here.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(scaled),
                                      std::chars_format::fixed, 0);
    if (error != std::errc()) return "NaN";
    return written(scaled < 0, std::string(buffer, end), decimals, forceDecimals, siStyle);
}

std::string NumberFormat::style1(int64_t number, int maxDecimals, bool forceDecimals,
                                 bool siStyle) {
    const int decimals = std::clamp(maxDecimals, 0, kMostDecimals);
    // The magnitude as unsigned, so that the lowest amount has one too.
    const uint64_t magnitude =
        number < 0 ? uint64_t{0} - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    // The added zeros are the fraction that the helper expects: 1234 with 2 decimals becomes
    // "123400", written 1,234.00 when decimals are forced and 1,234 otherwise.
    std::string digits = std::to_string(magnitude) + std::string(decimals, '0');
    return written(number < 0, std::move(digits), decimals, forceDecimals, siStyle);
}

std::string NumberFormat::style1(std::string_view number, int maxDecimals, bool forceDecimals,
                                 bool siStyle) {
    ReadNumber n = readNumber(number);
    if (const int64_t* whole = std::get_if<int64_t>(&n)) {
        return style1(*whole, maxDecimals, forceDecimals, siStyle);
    }
    if (const double* real = std::get_if<double>(&n)) {
        return style1(*real, maxDecimals, forceDecimals, siStyle);
    }
    return "NaN";
}

// Hours do not roll over into days, and lower units are kept even at zero: 3725 gives "1h 2m 5s"
// and 3600 gives "1h 0m 0s".
std::string NumberFormat::secondToHour(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    const std::string s = std::to_string(seconds % 60) + "s";
    const std::string m = std::to_string(seconds % 3600 / 60) + "m ";
    if (seconds > 3599) return std::to_string(seconds / 3600) + "h " + m + s;
    if (seconds > 59) return m + s;
    return s;
}

std::string NumberFormat::secondToHour(double seconds) {
    return secondToHour(wholeSeconds(seconds));
}

std::string NumberFormat::secondToHour(std::string_view seconds) {
    return secondToHour(wholeSeconds(seconds));
}

// The pack is looked up at each call, so a change of language counts at once. A zero minute part
// is left out: 5400 gives 1 hour and 30 minutes, 3600 only the hour, and 119 just 1 minute.
std::string NumberFormat::secondToHour_elapsed(int64_t seconds) {
    const LanguagePack::Pack& words = LanguagePack::of(AppSettings::sysLanguage);
    seconds = std::max<int64_t>(seconds, 0);
    const int64_t minutes = seconds % 3600 / 60;
    if (seconds > 3599) {
        std::string text = std::to_string(seconds / 3600) + words["HOUR"];
        if (minutes > 0) text += std::to_string(minutes) + words["MINUTE"];
        return text;
    }
    if (seconds > 59) return std::to_string(minutes) + words["MINUTE"];
    return std::to_string(seconds) + words["SECOND"];
}

std::string NumberFormat::secondToHour_elapsed(double seconds) {
    return secondToHour_elapsed(wholeSeconds(seconds));
}

std::string NumberFormat::secondToHour_elapsed(std::string_view seconds) {
    return secondToHour_elapsed(wholeSeconds(seconds));
}

}  // namespace game
