/*
 * Pins how tableInt64 and tableInt32 read decimal text, including text that is no number and
 * numbers too large for the type.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/app/tables/TableValue.hpp"

namespace game {
namespace {

struct Conversion {
    const char* text;
    int64_t value;
};

TEST(TableValue, ConvertsDecimalTextAndGivesZeroForTheRest) {
    // A fraction is cut toward zero, so -12.9 gives -12. Leading digits are not enough: 12abc and
    // 1.2.3 give 0, not 12 or 1.
    const Conversion cases[] = {
        {"", 0},
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {"12.9", 12},
        {"-12.9", -12},
        {"5.", 5},
        {".5", 0},
        {"abc", 0},
        {"12abc", 0},
        {"1e3", 0},
        {"0x1A", 0},
        {"1,000", 0},
        {"-", 0},
        {"1.2.3", 0},
        {"007", 7},
        {"inf", 0},
        {"2147483647", 2147483647},
        {"39534180000", 39534180000},
    };
    for (const Conversion& c : cases) EXPECT_EQ(tableInt64(c.text), c.value) << c.text;
}

TEST(TableValue, ThirtyTwoBitsHoldAtTheNearestEnd) {
    // 39534180000 does not fit in 32 bits and must give 2147483647, not the low bits of the
    // number.
    EXPECT_EQ(tableInt32("2147483647"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(tableInt32("39534180000"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(tableInt32("-39534180000"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(tableInt32("1080000"), 1080000);
    EXPECT_EQ(tableInt64("99999999999999999999"), std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace game
