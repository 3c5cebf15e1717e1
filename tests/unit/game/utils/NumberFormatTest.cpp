/*
 * Pins the texts that NumberFormat makes from numbers and from numeric strings: grouped amounts,
 * clock-like durations and durations in the edition's words. Doubles, whole numbers and texts are
 * tested apart because each has its own limits, such as digits that a double cannot hold or text
 * that is not a number. The last form depends on the static AppSettings::sysLanguage, which its
 * test switches and then resets.
 */
#include "game/utils/NumberFormat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/app/AppSettings.hpp"
#include "game/app/LanguagePack.hpp"

namespace game {
namespace {

// The arguments of one style1 call in their order, and the text expected from it.
struct Amount {
    double number;
    int maxDecimals;
    bool forceDecimals;
    bool siStyle;
    std::string text;
};

// Halves round up towards positive infinity, not away from zero: 2.5 gives "3" but -2.5 gives
// "-2". A result that rounds to zero loses its minus sign, as -0.004 with two decimals does.
// Decimals are a maximum unless forced, so 1234 with two stays "1,234" or becomes "1,234.00". The
// siStyle flag swaps the comma and the point.
TEST(NumberFormatTest, Style1) {
    const std::vector<Amount> cases = {
        {0, 0, false, false, "0"},
        {999, 0, false, false, "999"},
        {1000, 0, false, false, "1,000"},
        {1234567, 0, false, false, "1,234,567"},
        {-123, 0, false, false, "-123"},
        {-999999, 0, false, false, "-999,999"},
        {999.5, 0, false, false, "1,000"},
        {1234.5, 0, false, false, "1,235"},
        {-1234.5, 0, false, false, "-1,234"},
        {0.5, 0, false, false, "1"},
        {-0.5, 0, false, false, "0"},
        {-0.0, 0, false, false, "0"},
        {-2.5, 0, false, false, "-2"},
        {2.5, 0, false, false, "3"},
        {1234, 2, false, false, "1,234"},
        {1234.5678, 2, false, false, "1,234.57"},
        {12.3456, 1, false, false, "12.3"},
        {1234.5, 2, true, false, "1,234.50"},
        {1234, 2, true, false, "1,234.00"},
        {1234567.891, 2, false, true, "1.234.567,89"},
        {-0.004, 2, false, false, "0"},
        {-1234.5678, 2, false, false, "-1,234.57"},
        {0.05, 1, false, false, "0.1"},
        {39534180000, 0, false, false, "39,534,180,000"},
        {2147483648, 0, false, false, "2,147,483,648"},
        {1e20, 0, false, false, "100,000,000,000,000,000,000"},
    };
    for (const Amount& c : cases) {
        EXPECT_EQ(NumberFormat::style1(c.number, c.maxDecimals, c.forceDecimals, c.siStyle), c.text)
            << c.number << " " << c.maxDecimals;
    }
    // Not a number has a text of its own and does not turn into zero.
    EXPECT_EQ(NumberFormat::style1(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(NumberFormatTest, Style1OfWholeAmountsKeepsEveryDigit) {
    // This is 2^53 + 1, the first whole number that a double cannot hold. Going through a double
    // would change its last digit.
    EXPECT_EQ(NumberFormat::style1(int64_t{9'007'199'254'740'993}), "9,007,199,254,740,993");
    EXPECT_EQ(NumberFormat::style1(std::numeric_limits<int64_t>::max()),
              "9,223,372,036,854,775,807");
    // The smallest value has no positive counterpart in 64 bits, so the sign cannot be handled by
    // simply negating it.
    EXPECT_EQ(NumberFormat::style1(std::numeric_limits<int64_t>::min()),
              "-9,223,372,036,854,775,808");
    EXPECT_EQ(NumberFormat::style1(int64_t{-39'534'180'000}), "-39,534,180,000");
    // Forced decimals apply to whole amounts too; without the flag, the next case shows none.
    EXPECT_EQ(NumberFormat::style1(int64_t{1234}, 2, true), "1,234.00");
    EXPECT_EQ(NumberFormat::style1(int64_t{1234}, 2), "1,234");
    EXPECT_EQ(NumberFormat::style1(1000), "1,000");
    EXPECT_EQ(NumberFormat::style1(-999), "-999");
    EXPECT_EQ(NumberFormat::style1(uint32_t{4'294'967'295}), "4,294,967,295");
}

// Answers of the game server carry numbers as text.
TEST(NumberFormatTest, Style1OfTexts) {
    // Spaces around a number and a leading plus are accepted, but the whole text must be a number:
    // "12abc" and even the grouped "1,000" give "NaN". Whole numbers keep all digits while they
    // fit 64 bits; twenty nines do not fit, and come out rounded to 1e20.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1234567", "1,234,567"},
        {"-123", "-123"},
        {"9007199254740993", "9,007,199,254,740,993"},
        {"39534180000", "39,534,180,000"},
        {"1234.5", "1,235"},
        {" 42 ", "42"},
        {"+7", "7"},
        {"99999999999999999999", "100,000,000,000,000,000,000"},
        {"", "NaN"},
        {"abc", "NaN"},
        {"12abc", "NaN"},
        {"1,000", "NaN"},
        {"-", "NaN"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(NumberFormat::style1(std::string_view(text)), shown) << text;
    }
    EXPECT_EQ(NumberFormat::style1("1234.5678", 2), "1,234.57");
}

// A larger unit brings all smaller ones with it, even at zero, and hours run on past a day: 90061
// is 25 * 3600 + 60 + 1, so "25h 1m 1s". Negative input gives "0s". The last case needs more than
// 32 bits of seconds.
TEST(NumberFormatTest, SecondToHour) {
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0s"},
        {59, "59s"},
        {60, "1m 0s"},
        {3599, "59m 59s"},
        {3600, "1h 0m 0s"},
        {3725, "1h 2m 5s"},
        {90061, "25h 1m 1s"},
        {-5, "0s"},
        {7'200'000'000, "2000000h 0m 0s"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(NumberFormat::secondToHour(seconds), text) << seconds;
    }
    // Fractions are cut off, not rounded, so the text does not reach the next minute early.
    EXPECT_EQ(NumberFormat::secondToHour(59.9), "59s");
    EXPECT_EQ(NumberFormat::secondToHour(3725), "1h 2m 5s");
    EXPECT_EQ(NumberFormat::secondToHour("3725"), "1h 2m 5s");
    EXPECT_EQ(NumberFormat::secondToHour("60.7"), "1m 0s");
    // Unlike style1, a duration shows zero for text that is not a number, and for NaN below.
    EXPECT_EQ(NumberFormat::secondToHour("x"), "0s");
    EXPECT_EQ(NumberFormat::secondToHour(std::numeric_limits<double>::quiet_NaN()), "0s");
}

// Seconds appear only below one minute, and above that they are dropped: 119 is still one minute.
// Zero minutes are left out, so 3659 shows just the hour and 3660 is the first to add a minute.
TEST(NumberFormatTest, SecondToHourElapsedInTheEditionsWords) {
    struct Case {
        int64_t seconds;
        std::string ko, ja;
    };
    const std::vector<Case> cases = {
        {45, "45초", "45秒"},
        {59, "59초", "59秒"},
        {60, "1분", "1分"},
        {119, "1분", "1分"},
        {3599, "59분", "59分"},
        {3600, "1시간", "1時間"},
        {3601, "1시간", "1時間"},
        {3659, "1시간", "1時間"},
        {3660, "1시간1분", "1時間1分"},
        {5400, "1시간30분", "1時間30分"},
        {7200, "2시간", "2時間"},
        {90061, "25시간1분", "25時間1分"},
    };
    for (const Case& c : cases) {
        // The language is read at each call, so switching it between two calls is enough to change
        // the words.
        AppSettings::sysLanguage = "ko";
        EXPECT_EQ(NumberFormat::secondToHour_elapsed(c.seconds), c.ko) << c.seconds;
        AppSettings::sysLanguage = "ja";
        EXPECT_EQ(NumberFormat::secondToHour_elapsed(c.seconds), c.ja) << c.seconds;
    }
    // Still Japanese here, as the loop's last step left it.
    EXPECT_EQ(NumberFormat::secondToHour_elapsed(5400.9), "1時間30分");
    // The campus reward rule joins the words form with its pieces.
    const auto& ja = LanguagePack::of("ja");
    EXPECT_EQ(NumberFormat::secondToHour_elapsed(3600) + ja["INFO_BUILD_REWARD_0"] + ja["FAME"] +
                  " " + NumberFormat::style1(1500) + ja["INFO_BUILD_REWARD_1"],
              "1時間毎に名声 1,500獲得します");
    EXPECT_EQ(NumberFormat::secondToHour_elapsed("45"), "45秒");
    // Puts the default language back, which the next line shows to be Korean, and keeps the switch
    // from reaching other tests.
    AppSettings::reset();
    EXPECT_EQ(NumberFormat::secondToHour_elapsed(45), "45초");
    const auto& ko = LanguagePack::of("ko");
    EXPECT_EQ(NumberFormat::secondToHour_elapsed(5400) + ko["INFO_BUILD_REWARD_0"] + ko["MONEY"] +
                  " " + NumberFormat::style1(500) + ko["INFO_BUILD_REWARD_1"],
              "1시간30분 마다 자본 500 획득합니다");
    EXPECT_EQ(ko["REMAIN_TIME"] + NumberFormat::secondToHour(3725), "남은시간: 1h 2m 5s");
}

}  // namespace
}  // namespace game
