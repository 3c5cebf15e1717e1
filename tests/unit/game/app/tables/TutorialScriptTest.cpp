/*
 * Checks the tutorial dialogue table of both editions, first by position and then by walking it as
 * a player would. One test fixes which positions each tutorial id covers and what kinds of rows
 * stand there; others drive a TutorialWalk with tap() and act() and compare the lines shown and
 * the pointers met. A walk ends at the first row with another id, so the rows of one tutorial must
 * stand together. The parameter "ja" or "ko" picks the edition whose table a test reads.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game::testing_tables {
namespace {

// Walks a tutorial the way the secretary's dialogue box does: a tap moves one row on unless a
// pointer is up; a pointer waits for the pointed action, after which the row below it shows.
class TutorialWalk {
public:
    // The walk starts on the first row of the id and counts it as shown without a tap. If no row
    // has the id, position_ stops at rowCount().
    TutorialWalk(const TableDocument& table, int id) : table_(table), id_(id) {
        for (position_ = 0; position_ < table.rowCount(); ++position_)
            if (table.row(position_).int32Value("id") == id) break;
        shown_.push_back(position_);
    }

    bool ended() const { return ended_; }
    bool pointing() const { return pointing_; }
    int position() const { return position_; }
    // This list holds row positions, while indicated() holds the numbers from the indicate column.
    const std::vector<int>& shownLines() const { return shown_; }
    const std::vector<int>& indicated() const { return indicated_; }

    void tap() {
        if (ended_ || pointing_) return;
        ++position_;
        // Past the last row the table gives an empty row whose id reads 0, so a walk with a
        // nonzero id ends there as well.
        TableRow row = table_.row(position_);
        if (row.int32Value("id") != id_) {
            // position_ stays on the row that ended the walk, the first one after the tutorial.
            // For id 1001 that is 67.
            ended_ = true;
            return;
        }
        // A pointer row is not added to the shown lines. A row with any other speaker than these
        // two is stepped on but recorded nowhere.
        if (row.value("char") == "system") {
            pointing_ = true;
            indicated_.push_back(row.int32Value("indicate"));
        } else if (row.value("char") == "jesica") {
            shown_.push_back(position_);
        }
    }

    // The player did what the pointer asked; the tutorial starts again below the pointer.
    void act() {
        // A failed assertion returns from act() and leaves the walk as it was. The row below is
        // recorded without a look at its speaker or id, which relies on a pointer being followed
        // by a line of the same tutorial.
        ASSERT_TRUE(pointing_);
        pointing_ = false;
        ++position_;
        shown_.push_back(position_);
    }

private:
    // The walk keeps only a reference, so the table must outlive it.
    const TableDocument& table_;
    int id_;
    int position_ = 0;
    bool ended_ = false, pointing_ = false;
    std::vector<int> shown_, indicated_;
};

class TutorialScript : public ::testing::TestWithParam<const char*> {
protected:
    bool ja() const { return std::string(GetParam()) == "ja"; }
    const TableDocument& table() const { return edition(GetParam()).dialogXML(); }
};

TEST_P(TutorialScript, TutorialsStandTogetherInTheirOrder) {
    ASSERT_EQ(table().rowCount(), 114);
    struct Span {
        int id, first, last, talks, pointers;
    };
    // Talks and pointers add up to the rows of a span: 46 + 21 = 67 for positions 0 to 66. Span
    // 1004 has 19 rows but 16 + 2 = 18, because position 99 is neither kind. The spans cover 113
    // rows, and the closing row makes 114.
    const std::vector<Span> spans{{1001, 0, 66, 46, 21},
                                  {1002, 67, 74, 8, 0},
                                  {1003, 75, 80, 6, 0},
                                  {1004, 81, 99, 16, 2},
                                  {1005, 100, 112, 9, 4}};
    for (const Span& s : spans) {
        SCOPED_TRACE(s.id);
        int talks = 0, pointers = 0;
        for (int p = s.first; p <= s.last; ++p) {
            TableRow row = table().row(p);
            EXPECT_EQ(row.int32Value("id"), s.id) << p;
            std::string_view speaker = row.value("char");
            if (speaker == "jesica") {
                ++talks;
                EXPECT_FALSE(row.value("lines").empty()) << p;
                EXPECT_TRUE(row.value("indicate").empty()) << p;
            } else if (speaker == "system") {
                ++pointers;
                EXPECT_TRUE(row.value("lines").empty()) << p;
                // Act() goes straight to the row below a pointer, so that row may be neither a
                // second pointer nor part of the next tutorial.
                EXPECT_NE(table().row(p + 1).value("char"), "system") << "pointer at " << p;
                EXPECT_EQ(table().row(p + 1).int32Value("id"), s.id) << "pointer at " << p;
            } else {
                EXPECT_EQ(p, 99) << "the one plain line ends the stock tutorial";
                EXPECT_FALSE(row.value("lines").empty());
            }
            // Only the first 18 rows carry a level; on the others the column must be empty, not 0.
            EXPECT_EQ(row.value("level"), p < 18 ? "1" : "") << p;
        }
        EXPECT_EQ(table().row(s.first).value("char"), "jesica");
        EXPECT_NE(table().row(s.last + 1).int32Value("id"), s.id);
        EXPECT_EQ(talks, s.talks);
        EXPECT_EQ(pointers, s.pointers);
    }
    TableRow closing = table().row(113);
    EXPECT_EQ(closing.int32Value("id"), 9999);
    EXPECT_TRUE(closing.value("char").empty() && closing.value("lines").empty());
}

TEST_P(TutorialScript, FirstTutorialLeadsThroughTwentyOnePointedActions) {
    TutorialWalk walk(table(), 1001);
    EXPECT_EQ(walk.position(), 0);
    // Each pass moves one row on, so 67 passes are enough. The bound of 200 keeps a faulty table
    // from looping forever, and the assertion below catches a walk that did not end.
    for (int step = 0; step < 200 && !walk.ended(); ++step) {
        if (walk.pointing()) {
            walk.tap();  // a tap beside the pointed element changes nothing
            walk.act();
        } else {
            walk.tap();
        }
    }
    ASSERT_TRUE(walk.ended());
    EXPECT_EQ(walk.position(), 67);
    std::vector<int> expected;
    for (int i = 1; i <= 21; ++i) expected.push_back(i);
    EXPECT_EQ(walk.indicated(), expected);
    const std::vector<int>& shown = walk.shownLines();
    // All 46 talk rows are shown, whether reached by a tap or by act(); the 21 pointers are not
    // among them.
    EXPECT_EQ(shown.size(), 46u);
    EXPECT_EQ(std::vector<int>(shown.end() - 4, shown.end()), (std::vector<int>{63, 64, 65, 66}));
    EXPECT_EQ(table().row(7).int32Value("indicate"), 1) << "the first pointer after seven lines";
}

TEST_P(TutorialScript, WindowTalksEndOnTheirLastTap) {
    for (auto [id, lines] : std::vector<std::pair<int, int>>{{1002, 8}, {1003, 6}}) {
        TutorialWalk walk(table(), id);
        int taps = 0;
        // The first line shows before any tap, so of eight lines seven taps show the rest and the
        // eighth tap ends the talk.
        while (!walk.ended()) {
            walk.tap();
            ++taps;
        }
        EXPECT_EQ(taps, lines) << id;
        EXPECT_EQ(walk.shownLines().size(), size_t(lines)) << id;
    }
}

TEST_P(TutorialScript, StockAndCampusTutorialsPointAtTheirActions) {
    TutorialWalk stock(table(), 1004);
    while (!stock.pointing()) stock.tap();
    stock.act();
    while (!stock.pointing()) stock.tap();
    stock.act();
    // The second pointer stands at 98, and act() moves to the plain line at 99. One more tap meets
    // id 1005 and ends the walk.
    EXPECT_EQ(stock.position(), 99) << "the plain line shows after the sale";
    stock.tap();
    EXPECT_TRUE(stock.ended());
    EXPECT_EQ(stock.indicated(), (std::vector<int>{1, 2}));

    TutorialWalk campus(table(), 1005);
    int pointerTwo = -1;
    while (!campus.ended()) {
        if (campus.pointing()) {
            // The position must be noted before act() moves off the pointer, as the line above it
            // is looked up later.
            if (campus.indicated().back() == 2) pointerTwo = campus.position();
            campus.act();
        } else {
            campus.tap();
        }
    }
    EXPECT_EQ(campus.position(), 113) << "the campus tutorial ends on the closing row";
    EXPECT_EQ(campus.indicated(), (std::vector<int>{1, 2, 3, 4}));
    // The line before the second pointer names a building anyone can build at once.
    ASSERT_GT(pointerTwo, 0);
    std::string line(table().row(pointerTwo - 1).value("lines"));
    bool named = false;
    for (TableRow building : edition(GetParam()).constructXML().rows()) {
        std::string name(building.value("name"));
        if (building.int32Value("btype") < 400 && building.int32Value("requireLevel") == 0 &&
            line.find(name) != std::string::npos)
            named = true;
    }
    EXPECT_TRUE(named) << line;
}

TEST_P(TutorialScript, LinesFitTheBoxAndGreetTheCeoTwice) {
    // The bound of 113 leaves out the closing row, which has no line.
    for (int p = 0; p < 113; ++p) {
        std::string_view line = table().row(p).value("lines");
        if (line.empty()) continue;
        SCOPED_TRACE(p);
        EXPECT_TRUE(oneLine(line));
        EXPECT_TRUE(ja() ? hasKana(line) : hasHangul(line));
        // 54 characters are three lines of eighteen.
        EXPECT_LE(characters(line), 54u);
        if (ja()) {
            EXPECT_GE(characters(line), 11u);
        }
    }
    // Positions 0 and 4 continue the CEO's name, which the box puts in front of them; the
    // name is at most 16 characters, and the box holds five lines of eighteen.
    EXPECT_EQ(table().row(0).value("lines").substr(0, 2), "! ");
    std::string_view address = ja() ? "社長、" : "님, ";
    // The size is in bytes, and so is the cut made by substr(), so the comparison also holds for
    // these multibyte characters.
    EXPECT_EQ(table().row(4).value("lines").substr(0, address.size()), address);
    for (int p : {0, 4}) EXPECT_LE(16 + characters(table().row(p).value("lines")), 90u);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, TutorialScript, ::testing::Values("ja", "ko"));

}  // namespace
}  // namespace game::testing_tables
