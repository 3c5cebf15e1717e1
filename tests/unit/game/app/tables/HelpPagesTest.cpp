/*
 * Checks the twelve help pages in both editions: their size and script, and the numbered guide
 * that runs across the first eleven. The fixture takes the language as its parameter and fetches
 * that edition's help table, and linesOf cuts the pages into lines for the size and section
 * checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game::testing_tables {
namespace {

// Splits at each newline and adds the rest after the last one, so the result is never empty: a
// page without a newline gives one line, and a trailing newline adds an empty one.
std::vector<std::string> linesOf(std::string_view page) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = page.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.emplace_back(page.substr(start, end - start));
    lines.emplace_back(page.substr(start));
    return lines;
}

class HelpPages : public ::testing::TestWithParam<const char*> {
protected:
    bool ja() const { return std::string(GetParam()) == "ja"; }
    const TableDocument& table() const { return edition(GetParam()).helpXML(); }
};

TEST_P(HelpPages, TwelvePagesThatFitTheHelpView) {
    ASSERT_EQ(table().rowCount(), 12);
    for (TableRow page : table().rows()) {
        std::string_view text = page.text();
        SCOPED_TRACE(text.substr(0, 30));
        EXPECT_FALSE(text.empty());
        EXPECT_NE(text.front(), '\n') << "a page starts with what the player reads";
        EXPECT_NE(text.back(), ' ');
        size_t lines = linesOf(text).size();
        EXPECT_GE(lines, 3u);
        EXPECT_LE(lines, 18u);
        if (ja()) {
            EXPECT_GE(characters(text), 52u);
            EXPECT_LE(characters(text), 671u);
        }
        EXPECT_TRUE(ja() ? hasKana(text) : hasHangul(text));
    }
}

TEST_P(HelpPages, TheGuideRunsThroughEighteenSectionsInOrder) {
    std::string first(table().row(0).text());
    EXPECT_EQ(first.find("★"), 0u);
    std::string title = linesOf(first).front();
    // The star takes several bytes in UTF-8, so its length is taken from a string instead of being
    // assumed to be 1.
    EXPECT_EQ(title.substr(title.size() - std::string("★").size()), "★");

    // Only the next expected number is looked for, so a missing or misplaced section stops the
    // count. After section 18 it stands at 19.
    int nextSection = 1;
    std::vector<int> sectionPages;
    for (int page = 0; page < 11; ++page) {
        for (const std::string& line : linesOf(table().row(page).text())) {
            std::string number = std::to_string(nextSection) + ". ";
            if (line.starts_with(number)) {
                sectionPages.push_back(page + 1);
                ++nextSection;
            }
        }
    }
    EXPECT_EQ(nextSection, 19);
    EXPECT_EQ(sectionPages,
              (std::vector<int>{1, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 9, 10, 10, 11, 11, 11}));
    // Section 1 runs on over the first page break with its fourth item.
    EXPECT_TRUE(std::string(table().row(1).text()).starts_with("4) "));

    std::string closing(table().row(11).text());
    EXPECT_NE(closing.find("Tallow Brook"), std::string::npos);
    // The closing page may hold no digit at all, and so no section number either.
    EXPECT_EQ(closing.find_first_of("0123456789"), std::string::npos);
}

// The reader must deliver the character itself: text still holding an XML entity would not contain
// a bare ampersand between spaces.
TEST_P(HelpPages, AnAmpersandReadsAsTyped) {
    int pagesWithAmpersand = 0;
    for (TableRow page : table().rows())
        if (page.text().find(" & ") != std::string_view::npos) ++pagesWithAmpersand;
    EXPECT_EQ(pagesWithAmpersand, 1);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, HelpPages, ::testing::Values("ja", "ko"));

}  // namespace
}  // namespace game::testing_tables
