/*
 * Checks the tutorial script in two ways: against a small table written here, where each row's
 * outcome is known, and against the real dialog table of both editions. The small table fixes how
 * a position turns into an id, a kind, an indicate number and a line. The edition tests then walk
 * each tutorial from its first row and look up every pointing row in PointingCases, so the table
 * and the cases have to agree.
 */
#include "game/tutorial/TutorialScript.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/tutorial/PointingCases.hpp"
#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game {
namespace {

using Kind = TutorialScript::Kind;

// Six rows of two tutorials and the closing row.
const TableDocument& smallScript() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The lines of rows 0 and 4 begin with a comma because the CEO's name is put in front of them.
    static const TableDocument table(R"(<t>
        <dialog><id>1001</id><char>jesica</char><lines>, welcome.</lines></dialog>
        <dialog><id>1001</id><char>jesica</char><lines>Second.</lines></dialog>
        <dialog><id>1001</id><char>system</char><indicate>3</indicate></dialog>
        <dialog><id>1001</id><char>jesica</char><lines>Fourth.</lines></dialog>
        <dialog><id>1004</id><char>jesica</char><lines>, the market.</lines></dialog>
        <dialog><id>1004</id><lines>Plain.</lines></dialog>
        <dialog><id>9999</id></dialog></t>)",
                                     "small");
    return table;
}

// A row with a char and lines is TALK, one with an indicate is POINTING with an empty line, and
// one without a char is QUIET. Positions outside the table give id -1 and an empty QUIET row
// instead of failing.
TEST(TutorialScriptRules, RowsByPosition) {
    const TutorialScript script(smallScript());
    struct Case {
        int32_t position, id;
        Kind kind;
        int32_t indicate;
        const char* line;
    } cases[] = {
        {0, 1001, Kind::TALK, 0, "Robin, welcome."},  // the CEO's name leads the first row
        {1, 1001, Kind::TALK, 0, "Second."},
        {2, 1001, Kind::POINTING, 3, ""},
        {4, 1004, Kind::TALK, 0, "Robin, the market."},  // and the fifth
        {5, 1004, Kind::QUIET, 0, "Plain."},
        {6, 9999, Kind::QUIET, 0, ""},
        {7, -1, Kind::QUIET, 0, ""},   // past the end
        {-1, -1, Kind::QUIET, 0, ""},  // before the start
    };
    for (const Case& c : cases) {
        EXPECT_EQ(script.idAt(c.position), c.id) << c.position;
        EXPECT_EQ(script.kindAt(c.position), c.kind) << c.position;
        EXPECT_EQ(script.indicateAt(c.position), c.indicate) << c.position;
        EXPECT_EQ(script.lineAt(c.position, "Robin"), c.line) << c.position;
    }
    EXPECT_EQ(script.firstRowOf(1001), 0);
    EXPECT_EQ(script.firstRowOf(1004), 4);
    // An id without rows gives no value, so a caller can tell it from a tutorial that starts at
    // row 0.
    EXPECT_EQ(script.firstRowOf(1003), std::nullopt);
}

class EditionScript : public ::testing::TestWithParam<const char*> {
protected:
    // Reads the dialog table of the edition that the test parameter names.
    TutorialScript script() const {
        return TutorialScript(testing_tables::edition(GetParam()).dialogXML());
    }
};

TEST_P(EditionScript, TheFirstAndFifthLinesGoOnFromTheCeosName) {
    const TutorialScript s = script();
    for (const int32_t position : {0, 4}) {
        const std::string line = s.lineAt(position, "Robin");
        // rfind with start 0 can match only at the very beginning, so this is a test for a prefix.
        EXPECT_EQ(line.rfind("Robin", 0), 0u) << position;
        // The name has five letters, so a longer line proves that the table's own text follows it.
        EXPECT_GT(line.size(), 5u) << position;
    }
    EXPECT_NE(s.lineAt(1, "Robin").rfind("Robin", 0), 0u);
}

// Every pointing row has a case, and the cases point at the controls in the order in which the
// screens report them.
TEST_P(EditionScript, PointingRowsPointAtTheirScreensControlsInOrder) {
    using S = TutorialSite;
    // The desk, pick box and placement steps come twice in a row, so a site may repeat and only
    // its place in the list tells the two apart.
    const std::vector<S> firstSteps = {
        S::LOBBY_APPLICANTS, S::HIRE_BUTTON,        S::HIRE_YES,           S::HOME_BUTTON,
        S::FLOOR_BUTTON,     S::EMPTY_DESK,         S::SEAT_PICK_BOX,      S::PLACEMENT_BUTTON,
        S::EMPTY_DESK,       S::SEAT_PICK_BOX,      S::PLACEMENT_BUTTON,   S::PROJECT_START,
        S::FLOOR_BUTTON,     S::PROJECT_FINISH_NOW, S::PROJECT_FINISH_YES, S::PROJECT_REWARD,
        S::HOME_BUTTON,      S::FLOOR_LOCK,         S::BUILD_YES,          S::BUILD_FINISH_NOW,
        S::BUILD_FINISH_YES};
    // An empty list means that the tutorial has rows but none of them points at a control.
    const struct {
        int32_t id;
        std::vector<S> sites;
    } tutorials[] = {
        {1001, firstSteps},
        {1002, {}},
        {1003, {}},
        {1004, {S::STOCK_OWN_TAB, S::STOCK_SELL}},
        {1005, {S::CAMPUS_BUILD, S::CATALOGUE_BUILD, S::CAMPUS_PLOT, S::CAMPUS_CONFIRM}},
    };
    const TutorialScript s = script();
    for (const auto& tutorial : tutorials) {
        const std::optional<int32_t> first = s.firstRowOf(tutorial.id);
        // Stops here on a missing tutorial, because the position is dereferenced below.
        ASSERT_TRUE(first) << tutorial.id;
        EXPECT_EQ(s.kindAt(*first), Kind::TALK) << tutorial.id;
        std::vector<S> sites;
        // The rows of a tutorial lie together, so the walk ends at the first other id. After the
        // last row of the table idAt gives -1, which ends it too.
        for (int32_t p = *first; s.idAt(p) == tutorial.id; ++p) {
            if (s.kindAt(p) != Kind::POINTING) continue;
            const PointingCase* pointing = PointingCases::find(tutorial.id, s.indicateAt(p));
            ASSERT_NE(pointing, nullptr) << tutorial.id << " row " << p;
            sites.push_back(pointing->site);
            // The tutorial goes on below a pointing row with a line of its own.
            EXPECT_EQ(s.idAt(p + 1), tutorial.id) << p;
            EXPECT_NE(s.kindAt(p + 1), Kind::POINTING) << p;
        }
        // Comparing whole lists catches a missing, an extra and a swapped pointing row alike.
        EXPECT_EQ(sites, tutorial.sites) << tutorial.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionScript, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace game
