/*
 * Checks the two readings of an optional text from the server, as a whole number and as a zero,
 * side by side on the same inputs.
 */
#include <gtest/gtest.h>

#include "game/state/ServerText.hpp"

namespace {

using game::ServerText;

struct TextCase {
    ServerText text;
    int32_t number;
    bool zero;
};

// An absent value is no 0 for the slot rules, while every text that reads as 0 is.
TEST(ServerText, NumberAndZero) {
    // The two readings can differ: "abc" gives the number 0 yet does not equal zero. Fractions are
    // cut off, so "2.9" is 2, and a number too large for 32 bits stops at INT32_MAX.
    for (const auto& c : {TextCase{std::nullopt, 0, false},
                          {"", 0, true},
                          {"  ", 0, true},
                          {"0", 0, true},
                          {"0.0", 0, true},
                          {" 0 ", 0, true},
                          {"7", 7, false},
                          {"2.9", 2, false},
                          {"-3", -3, false},
                          {"abc", 0, false},
                          {"99999999999", INT32_MAX, false}}) {
        const std::string what = c.text.value_or("<absent>");
        EXPECT_EQ(game::textToInt(c.text), c.number) << what;
        EXPECT_EQ(game::equalsZero(c.text), c.zero) << what;
    }
}

}  // namespace
