#pragma once
// Numbers as the game shows them: amounts grouped in thousands, and durations in letters for a
// running countdown (1h 2m 5s) or in the edition's words for a fixed span (1시간30분).
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class NumberFormat {
public:
    // Whole numbers other than int64_t, which they widen to without loss.
    template <typename T>
    static constexpr bool kWidensToInt64 =
        std::integral<T> && !std::same_as<T, int64_t> && !std::same_as<T, bool> &&
        (std::signed_integral<T> || sizeof(T) < sizeof(int64_t));

    // Rounds to `maxDecimals` places, halves going up, and groups the whole part in threes with
    // "," ("." with `siStyle`, whose decimal mark is then ","). `forceDecimals` pads the fraction
    // with zeros to `maxDecimals` places. Whole 64-bit amounts are written without loss; a text
    // that does not hold a number gives "NaN".
    static std::string style1(double number, int maxDecimals = 0, bool forceDecimals = false,
                              bool siStyle = false);
    static std::string style1(int64_t number, int maxDecimals = 0, bool forceDecimals = false,
                              bool siStyle = false);
    static std::string style1(std::string_view number, int maxDecimals = 0,
                              bool forceDecimals = false, bool siStyle = false);
    template <typename Whole>
    requires kWidensToInt64<Whole>
    static std::string style1(Whole number, int maxDecimals = 0, bool forceDecimals = false,
                              bool siStyle = false) {
        return style1(static_cast<int64_t>(number), maxDecimals, forceDecimals, siStyle);
    }

    // "25h 1m 1s", "59m 59s", "0s". A fraction of a second is cut off; a text is read as its
    // number. A count below zero reads as 0.
    static std::string secondToHour(int64_t seconds);
    static std::string secondToHour(double seconds);
    static std::string secondToHour(std::string_view seconds);
    template <typename Whole>
    requires kWidensToInt64<Whole>
    static std::string secondToHour(Whole seconds) {
        return secondToHour(static_cast<int64_t>(seconds));
    }

    // Hours and minutes, or minutes, or seconds, in the words of the current edition's pack
    // (`HOUR`, `MINUTE`, `SECOND`), with no spaces; seconds are dropped from a minute up.
    static std::string secondToHour_elapsed(int64_t seconds);
    static std::string secondToHour_elapsed(double seconds);
    static std::string secondToHour_elapsed(std::string_view seconds);
    template <typename Whole>
    requires kWidensToInt64<Whole>
    static std::string secondToHour_elapsed(Whole seconds) {
        return secondToHour_elapsed(static_cast<int64_t>(seconds));
    }
};

}  // namespace game
