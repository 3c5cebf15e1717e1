/*
 * Pins the countdown text at the borders between its forms and at both ends of the 32-bit range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/utils/CountdownText.hpp"

namespace {

TEST(CountdownText, EveryFormOfTheText) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Hours never turn into days. For negative input only the signed remainder of the minute is
    // shown: -65 % 60 is -5, so the text is "-5s", and -60 leaves "0s".
    for (const Case c : {
             Case{0, "0s"},
             Case{59, "59s"},
             Case{60, "1m 0s"},
             Case{3599, "59m 59s"},
             Case{3600, "1h 0m 0s"},
             Case{3612, "1h 0m 12s"},
             Case{3700, "1h 1m 40s"},
             Case{86400, "24h 0m 0s"},
             Case{90000, "25h 0m 0s"},
             Case{INT32_MAX, "596523h 14m 7s"},
             Case{-5, "-5s"},
             Case{-65, "-5s"},
             Case{-125, "-5s"},
             Case{-60, "0s"},
             Case{-3600, "0s"},
             Case{INT32_MIN, "-8s"},
         }) {
        EXPECT_EQ(game::CountdownText::secondToHour(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
