/*
 * Checks where text is broken into lines for Japanese, Korean and Latin text. Each case names a
 * piece of text that just fits, the box is made exactly that wide, and the resulting lines are
 * compared. This ties the cases to whole characters instead of pixel widths, so they hold whatever
 * the glyphs measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/FontRegistry.hpp"
#include "platform/display/TextField.hpp"

using namespace platform::display;

namespace {

struct BreakCase {
    const char* name;
    const char* family;
    std::string text;
    std::string fits;  // the box is exactly as wide as this text
    std::vector<std::string> lines;
};
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

class LineBreaks : public ::testing::TestWithParam<BreakCase> {
protected:
    // The registry is shared by the whole process, so it is emptied before and after each test. A
    // font that fails to load ends the set-up fatally, and GoogleTest then skips the test body.
    void SetUp() override {
        FontRegistry::reset();
        ASSERT_TRUE(FontRegistry::registerFont(
            "ko", "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf"));
        ASSERT_TRUE(
            FontRegistry::registerFont("ja", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"));
    }
    void TearDown() override { FontRegistry::reset(); }
};

TEST_P(LineBreaks, FollowTheRule) {
    const auto& c = GetParam();
    // Measured in a box wide enough to keep the text on one line, with the same family and size as
    // the field under test; a different size would make the width meaningless.
    double width = TextField(2000, 400, c.fits, c.family, 20).textBounds().width;
    EXPECT_EQ(TextField(width, 400, c.text, c.family, 20).lines(), c.lines);
}

// In the first case the box holds four characters and the closing mark is the fifth. It may not
// start a line, so it pulls the character before it down: three characters, then two. Where a text
// has only such marks, the rule gives way and the line is filled, three and then two.
INSTANTIATE_TEST_SUITE_P(
    Rule, LineBreaks,
    ::testing::Values(
        BreakCase{"closingGoesWithTheCharacterBefore",
                  "ja",
                  "あいうえ。",
                  "あいうえ",
                  {"あいう", "え。"}},
        BreakCase{
            "closingRunGoesTogether", "ja", "あいうえ」。", "あいうえ」", {"あいう", "え」。"}},
        BreakCase{"smallKanaStaysWithItsSyllable",
                  "ja",
                  "あいうきょう",
                  "あいうき",
                  {"あいう", "きょう"}},
        BreakCase{"longVowelMarkStays", "ja", "あいうケーキ", "あいうケ", {"あいう", "ケーキ"}},
        BreakCase{"openingGoesWithWhatFollows",
                  "ja",
                  "あいう「えお」",
                  "あいう「",
                  {"あいう", "「えお」"}},
        BreakCase{"latinWordInJapaneseStaysWhole",
                  "ja",
                  "あいうTallow",
                  "あいうTal",
                  {"あいう", "Tallow"}},
        BreakCase{
            "anythingBreaksWhenNothingElseCan", "ja", "！！！！！", "！！！", {"！！！", "！！"}},
        BreakCase{"koreanBreaksAtSpaces",
                  "ko",
                  "직원을 고용하고 사무실을 넓히세요!",
                  "직원을 고용하고 사무실을",
                  {"직원을 고용하고 사무실을", "넓히세요!"}},
        BreakCase{"longWordBreaksInsideNotBeforePunctuation",
                  "ko",
                  "넓히세요!",
                  "넓히세요",
                  {"넓히세", "요!"}},
        BreakCase{"asciiBracketStaysWithItsWord", "ko", "abc(d", "abc(", {"abc", "(d"}},
        BreakCase{"spacesAtABreakAreDropped", "ko", "ab   cd  ", "ab", {"ab", "cd"}},
        BreakCase{"keepsLineBreaks", "ko", "ab cd\nef", "ab", {"ab", "cd", "ef"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
