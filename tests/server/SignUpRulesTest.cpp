// The character rules of ids, passwords and names, at the edges of each range.
#include "server/SignUpRules.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/view/InputCharacters.hpp"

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
        {U'a', true},    {U'Z', true},     {U'0', true},    {U'-', true},    {U'.', true},
        {U'_', true},    {U'(', true},     {U')', true},    {U' ', false},   {U'\'', false},
        {U'"', false},   {U'/', false},    {U',', false},   {U';', false},   {U'%', false},
        {0x00E9, false}, {0x1F600, false}, {0x200B, false}, {0x3000, false}, {0x303F, false},
        {0x3040, false}, {0x3041, true},   {0x3096, true},  {0x3097, false}, {0x3099, false},
        {0x309A, false}, {0x309B, true},   {0x309F, true},  {0x30A0, true},  {0x30FF, true},
        {0x3130, false}, {0x3131, true},   {0x3163, true},  {0x3164, false}, {0x3165, true},
        {0x318E, true},  {0x318F, false},  {0x31F0, false}, {0x3200, false}, {0x33FF, false},
        {0x3400, true},  {0x4DBF, true},   {0x4DC0, false}, {0x4E00, true},  {0x9FFF, true},
        {0xA000, false}, {0xA960, false},  {0xABFF, false}, {0xAC00, true},  {0xD7A3, true},
        {0xD7A4, false}, {0xF8FF, false},  {0xF900, true},  {0xFA6C, false}, {0xFA6E, false},
        {0xFA70, true},  {0xFAD9, true},   {0xFADA, false}, {0xFB00, false}, {0xFFA0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignUpRules::validName(utf8(c.c)), c.allowed)
            << std::hex << static_cast<uint32_t>(c.c);
}

// What the game's inputs let a player type the server takes; what they refuse the server never
// stores as it is (it refuses it, or it keeps the name character it stands for, as "K" for the
// Kelvin sign).
TEST(SignUpRules, TheGamesInputTakesWhatTheServerTakes) {
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const auto stored = SignUpRules::normalName(utf8(c));
        if (game::InputCharacters::isNameCharacter(c))
            ASSERT_TRUE(stored) << std::hex << static_cast<uint32_t>(c);
        else
            ASSERT_NE(stored, utf8(c)) << std::hex << static_cast<uint32_t>(c);
    }
}

TEST(SignUpRules, NamesAreKeptComposed) {
    const std::string ga = utf8(0x304C);
    const std::string kaAndMark = utf8(0x304B) + utf8(0x3099);
    EXPECT_EQ(SignUpRules::normalName(kaAndMark), ga);
    EXPECT_EQ(SignUpRules::normalName("Co" + kaAndMark), "Co" + ga);
    EXPECT_EQ(SignUpRules::normalName(utf8(0xF900)), utf8(0x8C48)) << "a compatibility ideograph";
    EXPECT_EQ(SignUpRules::normalName(ga), ga);
    // A sound mark that joins nothing stays a mark, which no name holds.
    EXPECT_FALSE(SignUpRules::normalName("a" + utf8(0x3099)));
    // Sixteen characters once joined, though typed as thirty-two.
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += kaAndMark;
    EXPECT_TRUE(SignUpRules::validName(sixteen));
    EXPECT_FALSE(SignUpRules::validName(sixteen + ga));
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
