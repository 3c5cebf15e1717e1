/*
 * Checks the story script of both language editions: which episodes exist and how long they are,
 * who speaks in them, and whether each line suits the dialogue box. Structure and speakers are
 * held against one set of numbers for both editions, and only the script of the text differs.
 * Episodes are read as runs of neighbouring rows, so the order of rows in the table is part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game::testing_tables {
namespace {

class StoryScript : public ::testing::TestWithParam<const char*> {
protected:
    // The parameter is a C string; without the conversion the comparison would be of pointers, not
    // text.
    bool ja() const { return std::string(GetParam()) == "ja"; }
    const TableDocument& table() const { return edition(GetParam()).storyXML(); }

    // The lines an episode shows, tap by tap, until a row of another episode or the end.
    std::vector<int> walk(int episode) const {
        // Returns row positions, not ids. The bound is tested before each row is read, so an
        // unknown episode runs to the end and gives an empty list.
        std::vector<int> shown;
        int position = 0;
        while (position < table().rowCount() && table().row(position).int32Value("id") != episode)
            ++position;
        // Stops at the first foreign row. Rows of the same episode further down would be missed,
        // which is why they have to stand together.
        while (position < table().rowCount() && table().row(position).int32Value("id") == episode)
            shown.push_back(position++);
        return shown;
    }
};

// An episode id is 2000 plus the level. The 41 lengths add up to the 291 rows asserted below.
TEST_P(StoryScript, OneEpisodePerLevelFromTwoToFortyTwo) {
    const std::map<int, size_t> lengths{
        {2002, 5},  {2003, 5}, {2004, 7}, {2005, 6},  {2006, 6}, {2007, 7}, {2008, 8},
        {2009, 4},  {2010, 9}, {2011, 5}, {2012, 12}, {2013, 6}, {2014, 7}, {2015, 6},
        {2016, 8},  {2017, 5}, {2018, 6}, {2019, 4},  {2020, 7}, {2021, 6}, {2022, 8},
        {2023, 7},  {2024, 5}, {2025, 8}, {2026, 7},  {2027, 9}, {2028, 8}, {2029, 6},
        {2030, 7},  {2031, 8}, {2032, 6}, {2033, 7},  {2034, 7}, {2035, 7}, {2036, 7},
        {2037, 10}, {2038, 8}, {2039, 9}, {2040, 8},  {2041, 9}, {2042, 11}};
    ASSERT_EQ(table().rowCount(), 291);
    // Starting at 2002 lets the first row pass. Each later row may repeat the id or raise it by
    // one, so a skipped or returning episode fails.
    int previous = 2002;
    std::map<int, size_t> seen;
    for (TableRow row : table().rows()) {
        int id = row.int32Value("id");
        EXPECT_TRUE(id == previous || id == previous + 1) << "episodes stand together in order";
        previous = id;
        ++seen[id];
    }
    EXPECT_EQ(seen, lengths);
    // Equal totals alone would not show that walk() reaches each row, so its length is compared as
    // well.
    for (const auto& [episode, rows] : lengths) EXPECT_EQ(walk(episode).size(), rows) << episode;
    EXPECT_TRUE(walk(2043).empty()) << "level 43 tells no story";
    // The last episode must end on the last row, position 290.
    EXPECT_EQ(walk(2042).back(), table().rowCount() - 1);
}

// Each speaker is tied to a number of rows and to the episodes holding them. The row counts add up
// to 291, so every line has its speaker accounted for.
TEST_P(StoryScript, SpeakersAndTheEpisodesTheyAppearIn) {
    struct Cast {
        size_t rows;
        std::set<int> episodes;
    };
    std::set<int> secretaryEpisodes;
    for (int e : {2002, 2003, 2004, 2006, 2029, 2030, 2031, 2032, 2033, 2034, 2040})
        secretaryEpisodes.insert(e);
    for (int e = 2008; e <= 2023; ++e) secretaryEpisodes.insert(e);
    for (int e = 2025; e <= 2027; ++e) secretaryEpisodes.insert(e);
    std::set<int> ceoEpisodes;
    // The CEO speaks in each episode except 2041, whose nine lines belong to 2017, 2023 and 2025
    // with 1 + 4 + 4 rows.
    for (int e = 2002; e <= 2042; ++e)
        if (e != 2041) ceoEpisodes.insert(e);
    const std::map<int, Cast> cast{{1001, {137, ceoEpisodes}},
                                   {6001, {106, secretaryEpisodes}},
                                   {6005, {9, {2038, 2039, 2042}}},
                                   {6006, {3, {2024}}},
                                   {6007, {8, {2036, 2037}}},
                                   {6008, {3, {2028}}},
                                   {6009, {3, {2030, 2031, 2036}}},
                                   {6010, {3, {2031}}},
                                   {2020, {7, {2005, 2007}}},
                                   {3018, {3, {2035}}},
                                   {2017, {1, {2041}}},
                                   {2023, {4, {2041}}},
                                   {2025, {4, {2041}}}};
    std::map<int, Cast> seen;
    for (TableRow row : table().rows()) {
        ASSERT_FALSE(row.value("char").empty());
        // A new map entry is value-initialised, so rows starts at 0 before the first increment.
        Cast& c = seen[row.int32Value("char")];
        ++c.rows;
        c.episodes.insert(row.int32Value("id"));
    }
    // Equal sizes together with the loop below rule out an unlisted speaker. It comes first
    // because seen[speaker] would add a missing one.
    ASSERT_EQ(seen.size(), cast.size());
    for (const auto& [speaker, c] : cast) {
        SCOPED_TRACE(speaker);
        EXPECT_EQ(seen[speaker].rows, c.rows);
        EXPECT_EQ(seen[speaker].episodes, c.episodes);
    }
    // Speakers from the staff table are rows of it.
    for (int staff : {2017, 2020, 2023, 2025, 3018})
        EXPECT_TRUE(edition(GetParam()).staffXML().findFirst("id", std::to_string(staff)).exists());
}

// A line has 4 to 61 characters without a break, and must contain the script of its edition, which
// catches text left in the other language.
TEST_P(StoryScript, LinesFitTheDialogueBox) {
    for (TableRow row : table().rows()) {
        std::string_view line = row.value("lines");
        SCOPED_TRACE(line);
        EXPECT_TRUE(oneLine(line));
        EXPECT_GE(characters(line), 4u);
        EXPECT_LE(characters(line), 61u);
        EXPECT_TRUE(ja() ? hasKana(line) : hasHangul(line));
    }
}

// Runs each StoryScript test once for either edition.
INSTANTIATE_TEST_SUITE_P(BothEditions, StoryScript, ::testing::Values("ja", "ko"));

}  // namespace
}  // namespace game::testing_tables
