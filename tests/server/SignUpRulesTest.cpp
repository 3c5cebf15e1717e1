// The character rules of ids, passwords and names, at the edges of each range.
#include "server/SignUpRules.hpp"

#include <gtest/gtest.h>

#include <string>

namespace server_test {
namespace {

using server::SignUpRules;

// UTF-8 of one code point.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

TEST(SignUpRules, NameRangesIncludeTheirEdgesAndNothingBeside) {
    struct Case {
        char32_t c;
        bool allowed;
    };
    const Case cases[] = {
        {U'a', true},    {U'Z', true},    {U'0', true},     {U'-', true},   {U'.', true},
        {U'_', true},    {U'(', true},    {U')', true},     {U' ', false},  {U'\'', false},
        {U'"', false},   {U'/', false},   {U',', false},    {U';', false},  {U'%', false},
        {0x303F, false}, {0x3040, true},  {0x309F, true},   {0x30A0, true}, {0x30FF, true},
        {0x3130, false}, {0x3131, true},  {0xAC00, true},   {0xD7A3, true}, {0xD7A4, false},
        {0x33FF, true},  {0x3400, true},  {0x4DBF, true},   {0x4DC0, true}, {0x4E00, true},
        {0x9FFF, true},  {0xA000, true},  {0xF8FF, false},  {0xF900, true}, {0xFAFF, true},
        {0xFB00, false}, {0x00E9, false}, {0x1F600, false},
    };
    // 0x33FF, 0x4DC0 and 0xA000 lie inside the one Hangul range, which spans 0x3131 to 0xD7A3.
    for (const auto& c : cases)
        EXPECT_EQ(SignUpRules::validName(utf8(c.c)), c.allowed)
            << std::hex << static_cast<uint32_t>(c.c);
}

TEST(SignUpRules, LengthsCountCharactersNotBytes) {
    std::string hangul;
    for (int i = 0; i < 16; ++i) hangul += utf8(0xAC00);
    EXPECT_TRUE(SignUpRules::validName(hangul));
    EXPECT_FALSE(SignUpRules::validName(hangul + utf8(0xAC00)));
    EXPECT_FALSE(SignUpRules::validName(""));

    std::string password;
    for (int i = 0; i < 20; ++i) password += utf8(0x3042);
    EXPECT_TRUE(SignUpRules::validPassword(password));
    EXPECT_FALSE(SignUpRules::validPassword(password + "x"));
    EXPECT_TRUE(SignUpRules::validPassword("a b/c,'\";--"));

    EXPECT_TRUE(SignUpRules::validId("abcdefghij0123456789"));
    EXPECT_FALSE(SignUpRules::validId("abcdefghij0123456789x"));
    EXPECT_FALSE(SignUpRules::validId(utf8(0xAC00)));
}

TEST(SignUpRules, BrokenUtf8IsRefused) {
    const char* broken[] = {
        "\xC3",              // cut short
        "\xC0\xAF",          // overlong "/"
        "\xE0\x80\xAF",      // overlong "/"
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\x80",              // a lone continuation byte
        "ab\xFF",
    };
    for (const char* text : broken) {
        EXPECT_FALSE(SignUpRules::validName(text)) << text;
        EXPECT_FALSE(SignUpRules::validPassword(text)) << text;
    }
}

}  // namespace
}  // namespace server_test
