/*
 * Checks the staff table of both language editions against fixed expectations: ids, abilities,
 * jobs, personalities, names and stories. Most tests go through members(), which turns the parsed
 * rows into owned values, while lookups by id query the table directly. Words that differ between
 * editions are compared through the language pack, so the same expectations serve both. A change
 * to the table data therefore has to be made in both editions and in the counts and bands here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/app/LanguagePack.hpp"
#include "game/app/tables/StaffPersonality.hpp"
#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game::testing_tables {
namespace {

// The order matters: personality code n belongs to entry n - 1, and the row counts in
// PersonalitiesAreThePacksWords follow it too. Each key must match the pack's own spelling letter
// for letter.
const std::vector<std::string> personalityKeys{"CHAR_CREATIVE", "CHAR_SENSITIVE", "CHAR_ACTIVE",
                                               "CHAR_SINCERE", "CHAR_FREINDLY"};

// One row of the table. The keys of abilities are the same words that job uses, so
// abilities.at(job) is the member's main ability.
struct Member {
    int id, grade;
    std::string name, job, personality, story;
    std::map<std::string, int> abilities;
    // The id alone tells the kind of row: the thousands are the grade, a remainder of 1 is the CEO
    // and 90 or above is a special. 3098 is thus a grade 3 special.
    bool isCeo() const { return id % 1000 == 1; }
    bool isSpecial() const { return id % 1000 >= 90; }
    int sum() const {
        int total = 0;
        for (const auto& [column, value] : abilities) total += value;
        return total;
    }
};

// Keeps the order of the table, on which the ascending id check and the use of all.front() depend.
std::vector<Member> members(const TableDocument& table) {
    std::vector<Member> all;
    for (TableRow r : table.rows()) {
        // The initialisers follow the declaration order of Member. The text is copied into
        // strings, and abilities starts empty to be filled by column name below.
        Member m{r.int32Value("id"),
                 r.int32Value("rare"),
                 std::string(r.value("name")),
                 std::string(r.value("job")),
                 std::string(r.value("personality")),
                 std::string(r.value("story")),
                 {}};
        for (const char* column : {"design", "coding", "creative", "media"})
            m.abilities[column] = r.int32Value(column);
        all.push_back(m);
    }
    return all;
}

// The parameter is the edition code, which selects both the table and the pack, so a test compares
// data and words of the same language.
class StaffTable : public ::testing::TestWithParam<const char*> {
protected:
    std::string code() const { return GetParam(); }
    const TableDocument& table() const { return edition(code()).staffXML(); }
    const LanguagePack::Pack& pack() const { return LanguagePack::of(code()); }
};

TEST_P(StaffTable, IdsFormOneBlockPerGradeAfterTheCeo) {
    // The blocks hold 13 + 25 + 35 + 17 + 9 = 99 ids, and the four specials bring them to the 103
    // rows asserted below.
    const std::set<int> expected = [] {
        std::set<int> ids;
        for (auto [first, last] : std::vector<std::pair<int, int>>{
                 {1001, 1013}, {2001, 2025}, {3001, 3035}, {4001, 4017}, {5001, 5009}})
            for (int id = first; id <= last; ++id) ids.insert(id);
        ids.insert({3098, 4094, 4095, 5098});
        return ids;
    }();
    std::vector<Member> all = members(table());
    ASSERT_EQ(all.size(), 103u);
    std::set<int> ids;
    int previous = 0;
    for (const Member& m : all) {
        // Strictly greater, so a repeated id fails here even though the set would swallow it.
        EXPECT_GT(m.id, previous) << "rows stand in ascending id order";
        previous = m.id;
        ids.insert(m.id);
        EXPECT_EQ(m.grade, m.id / 1000) << m.id;
        if (m.id / 1000 <= 2) {
            EXPECT_FALSE(m.isSpecial()) << m.id;
        }
    }
    EXPECT_EQ(ids, expected);
}

// The draw adds a roll to a base, so a gap in a block would yield an id without a row. Grade 3 has
// 34 ids from 3002, and the highest roll, 33, gives 3035.
TEST_P(StaffTable, ApplicantDrawsFindARowForEveryIdTheyCanYield) {
    // The lobby counts the ids of a grade, leaving out the trade shop's specials, and draws
    // G002 + 0 .. count - 1.
    const std::map<int, int> drawBound{{1, 2000}, {2, 3000}, {3, 3098}, {4, 4094}};
    const std::map<int, int> blockSize{{1, 12}, {2, 24}, {3, 34}, {4, 16}};
    for (auto [grade, bound] : drawBound) {
        int base = grade * 1000;
        int count = 0;
        for (const Member& m : members(table()))
            if (m.id > base + 1 && m.id < (grade + 1) * 1000 && m.id < bound) ++count;
        EXPECT_EQ(count, blockSize.at(grade)) << grade;
        for (int roll = 0; roll < count; ++roll) {
            TableRow row = table().findFirst("id", std::to_string(base + 2 + roll));
            EXPECT_TRUE(row.exists()) << base + 2 + roll;
            EXPECT_EQ(row.int32Value("rare"), grade);
        }
    }
}

TEST_P(StaffTable, RetiredRowsInCommentsAreNoRows) {
    std::string file = sourceFile("data/" + code() + "/staffXML.xml");
    // Counted in the raw text, comments included. The parsed table has only 103 rows, so 49 of
    // these openings must not become rows.
    EXPECT_EQ(occurrences(file, "<staff>"), 152u);
    // Ids are matched as text: "01001" finds nothing although 1001 exists.
    for (const char* id : {"3036", "3040", "3053", "3100", "4018", "4035", "4098", "4100", "5010",
                           "5017", "5100", "01001", "0", ""})
        EXPECT_FALSE(table().findFirst("id", id).exists()) << id;
}

// The CEO has one row in each of the five grades, with the same name, job, personality and
// abilities. Only the story differs, between grade 1 and the later ones.
TEST_P(StaffTable, TheCeoIsTheSameManInEveryGrade) {
    std::vector<Member> all = members(table());
    std::set<std::string> laterStories;
    for (const Member& m : all) {
        SCOPED_TRACE(m.id);
        if (!m.isCeo()) {
            EXPECT_NE(m.name, pack()["VOVOR"]) << "only the CEO bears the CEO's name";
            continue;
        }
        EXPECT_EQ(m.name, pack()["VOVOR"]);
        EXPECT_EQ(m.job, "coding");
        EXPECT_EQ(m.personality, pack()["CHAR_CREATIVE"]);
        EXPECT_EQ(m.abilities,
                  (std::map<std::string, int>{
                      {"design", 24}, {"coding", 52}, {"creative", 18}, {"media", 22}}));
        // A set collapses equal stories, so a size of 1 after four rows proves that they share one
        // text.
        if (m.id != 1001) laterStories.insert(m.story);
    }
    EXPECT_EQ(laterStories.size(), 1u);
    // The first row is 1001, because the ids ascend.
    EXPECT_NE(*laterStories.begin(), all.front().story);
}

// Limits for the ordinary members of one grade: the allowed values of the main ability, the
// inclusive range of each other ability and of the sum of all four, and how many members have each
// job.
struct GradeBand {
    std::set<int> top;
    int otherLow, otherHigh, sumLow, sumHigh;
    std::map<std::string, int> jobs;
};

// Row 1002 shows the rule: its main ability is design 24, the others are 12, 18 and 16, within 8
// to 20, and the sum of 70 lies within 65 to 78.
TEST_P(StaffTable, AbilitiesKeepTheBandsOfTheirGrade) {
    const std::map<int, GradeBand> bands{
        {1,
         {{24, 26, 28},
          8,
          20,
          65,
          78,
          {{"coding", 3}, {"design", 3}, {"creative", 3}, {"media", 3}}}},
        {2,
         {{29, 30, 31, 32, 33, 34, 35, 36},
          9,
          24,
          63,
          93,
          {{"coding", 6}, {"design", 6}, {"creative", 6}, {"media", 6}}}},
        {3,
         {{38, 39, 40, 41, 42, 43, 44, 45},
          12,
          30,
          98,
          118,
          {{"coding", 9}, {"design", 9}, {"creative", 7}, {"media", 9}}}},
        {4,
         {{45, 46, 47, 48, 49, 50},
          18,
          36,
          118,
          130,
          {{"coding", 4}, {"design", 4}, {"creative", 3}, {"media", 5}}}},
        {5,
         {{52}, 20, 38, 132, 136, {{"coding", 1}, {"design", 3}, {"creative", 2}, {"media", 2}}}},
    };
    std::map<int, std::map<std::string, int>> jobs;
    int highestSum = 0, highestId = 0;
    for (const Member& m : members(table())) {
        SCOPED_TRACE(m.id);
        // Stops here on an unknown job, since at() below would throw for it.
        ASSERT_TRUE(m.abilities.contains(m.job)) << m.job;
        for (const auto& [column, value] : m.abilities) {
            EXPECT_LE(value, 52);
            if (column != m.job) {
                // The main ability must be strictly the highest; a tie fails.
                EXPECT_LT(value, m.abilities.at(m.job)) << column;
            }
        }
        // Taken before the skip below, because the highest sum belongs to a special: 5098 has 34 +
        // 52 + 28 + 30 = 144. On a tie the earlier id would stay.
        if (m.sum() > highestSum) highestSum = m.sum(), highestId = m.id;
        // The CEO and the specials keep no band: the CEO's coding of 52 would break grade 1, whose
        // main abilities end at 28. They are left out of the job counts too.
        if (m.isCeo() || m.isSpecial()) continue;
        const GradeBand& band = bands.at(m.grade);
        ++jobs[m.grade][m.job];
        EXPECT_TRUE(band.top.contains(m.abilities.at(m.job)));
        for (const auto& [column, value] : m.abilities) {
            if (column == m.job) continue;
            EXPECT_GE(value, band.otherLow) << column;
            EXPECT_LE(value, band.otherHigh) << column;
        }
        EXPECT_GE(m.sum(), band.sumLow);
        EXPECT_LE(m.sum(), band.sumHigh);
    }
    for (const auto& [grade, band] : bands) EXPECT_EQ(jobs[grade], band.jobs) << grade;
    EXPECT_EQ(highestId, 5098);
    EXPECT_EQ(highestSum, 144);
}

// Spot checks of whole rows: the first ordinary member and the four specials, which the bands do
// not cover.
TEST_P(StaffTable, TellingRows) {
    struct Telling {
        const char* id;
        const char* job;
        int design, coding, creative, media;
        const char* personalityKey;
    };
    for (const Telling& t :
         std::vector<Telling>{{"1002", "design", 24, 12, 18, 16, "CHAR_SINCERE"},
                              {"3098", "design", 44, 20, 28, 22, "CHAR_SINCERE"},
                              {"4094", "design", 48, 34, 20, 24, "CHAR_CREATIVE"},
                              {"4095", "media", 20, 24, 32, 46, "CHAR_SENSITIVE"},
                              {"5098", "coding", 34, 52, 28, 30, "CHAR_SENSITIVE"}}) {
        TableRow row = table().findFirst("id", t.id);
        SCOPED_TRACE(t.id);
        ASSERT_TRUE(row.exists());
        EXPECT_EQ(row.value("job"), t.job);
        EXPECT_EQ(row.int32Value("design"), t.design);
        EXPECT_EQ(row.int32Value("coding"), t.coding);
        EXPECT_EQ(row.int32Value("creative"), t.creative);
        EXPECT_EQ(row.int32Value("media"), t.media);
        EXPECT_EQ(row.value("personality"), pack()[t.personalityKey]);
    }
}

// The counts add up to 103, one word per row. Comparing whole maps also rejects a word that is not
// among the five.
TEST_P(StaffTable, PersonalitiesAreThePacksWords) {
    std::map<std::string, int> count;
    for (const Member& m : members(table())) ++count[m.personality];
    std::map<std::string, int> expected;
    const std::vector<int> rows{24, 19, 17, 22, 21};
    for (size_t i = 0; i < personalityKeys.size(); ++i) {
        // Without this, missing pack entries could share one map key and blur the comparison.
        ASSERT_FALSE(pack()[personalityKeys[i]].empty()) << personalityKeys[i];
        expected[pack()[personalityKeys[i]]] = rows[i];
    }
    EXPECT_EQ(count, expected);
}

// The server, which has no text pack, reads a row's personality code from the shared rule.
TEST_P(StaffTable, EveryPersonalityWordHasTheCodeOfItsPackKey) {
    // Codes start at 1, hence the index code - 1. Going from code to key to pack word and back
    // must return the same code in both editions.
    for (int32_t code = 1; code <= 5; ++code) {
        EXPECT_EQ(StaffPersonality::textKey(code), personalityKeys[code - 1]);
        EXPECT_EQ(StaffPersonality::codeOf(pack()[StaffPersonality::textKey(code)]), code);
    }
    EXPECT_EQ(StaffPersonality::codeOf(""), 0);
    EXPECT_EQ(StaffPersonality::textKey(6), std::string());
}

TEST_P(StaffTable, NamesAndStoriesBelongToEachPerson) {
    std::set<std::string> names;
    for (const Member& m : members(table())) {
        SCOPED_TRACE(m.id);
        if (!m.isCeo()) {
            // insert() reports false for a name already present. The CEO is left out because his
            // five rows share one name.
            EXPECT_TRUE(names.insert(m.name).second) << "name used twice: " << m.name;
        }
        EXPECT_GE(characters(m.story), 51u);
        EXPECT_LE(characters(m.story), 235u);
        EXPECT_TRUE(oneLine(m.story));
        if (code() == "ja") {
            EXPECT_TRUE(isKatakana(m.name)) << m.name;
            EXPECT_GE(characters(m.name), 2u);
            EXPECT_LE(characters(m.name), 7u);
            EXPECT_TRUE(hasKana(m.story));
        } else {
            EXPECT_TRUE(hasHangul(m.name)) << m.name;
            EXPECT_TRUE(hasHangul(m.story));
        }
        if (!m.isCeo()) {
            // Position 0 means the story starts with the name; merely containing it is not enough.
            EXPECT_EQ(m.story.find(m.name), 0u) << "a story opens with its person";
        }
    }
    // One profile quotes a motto with a ">" in it, escaped in the file.
    EXPECT_NE(table().findFirst("id", "3098").value("story").find('>'), std::string_view::npos);
}

// Runs each StaffTable test once per edition; the strings are the codes that code() returns.
INSTANTIATE_TEST_SUITE_P(BothEditions, StaffTable, ::testing::Values("ja", "ko"));

}  // namespace
}  // namespace game::testing_tables
