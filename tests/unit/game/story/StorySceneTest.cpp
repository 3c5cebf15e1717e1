// Telling a scene of the story: where it starts, who speaks each line, where it ends.
#include "game/story/StoryScene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game {
namespace {

// Stands for the CEO's current grade. It differs from every speaker in the small table, so a 4001
// in the result can only have been put in by the scene.
constexpr int32_t kCeo = 4001;

// Two scenes; the second is the table's last.
const TableDocument& smallTable() {
    static const TableDocument table(R"(<t>
        <dialog><id>2002</id><char>6001</char><lines>a</lines></dialog>
        <dialog><id>2002</id><char>1001</char><lines>b</lines></dialog>
        <dialog><id>2003</id><char>1001</char><lines>c</lines></dialog>
        <dialog><id>2003</id><char>2020</char><lines>d</lines></dialog>
    </t>)",
                                     "story");
    return table;
}

// A copy of one shown line that owns its text, so that whole scenes can be compared with one
// equality check.
struct Told {
    int32_t position;
    int32_t speaker;
    std::string lines;
    bool operator==(const Told&) const = default;
};

// GoogleTest finds this by its name and prints the fields when a comparison fails.
void PrintTo(const Told& t, std::ostream* os) {
    *os << "{" << t.position << ", " << t.speaker << ", " << t.lines << "}";
}

// Every line the scene shows, from the open to the tap that closes it.
std::vector<Told> tell(StoryScene& scene, const TableDocument& table, int32_t id,
                       int32_t position = -1) {
    std::vector<Told> told;
    // The scene hands out an empty result after its last row, which ends the loop. An open that
    // fails gives an empty list in the same way.
    for (auto line = scene.open(table, id, position, kCeo); line; line = scene.next(kCeo)) {
        told.push_back({line->position, line->speaker, line->lines});
        EXPECT_EQ(scene.cursor(), line->position);
        // Stops a scene that never closes, so that the test fails on its contents instead of
        // hanging.
        if (told.size() > 100) break;
    }
    return told;
}

TEST(StoryScene, TellsASceneRowByRowWithTheCeoAtHisGradeAndClosesAfterItsLastRow) {
    struct Case {
        const char* name;
        int32_t id;
        int32_t position;
        std::vector<Told> told;
    };
    // Positions count rows of the whole table, not of the scene, so scene 2003 starts at 2.
    // Speaker 1001 is told as the CEO's grade, while 6001 and 2020 pass through unchanged.
    const std::vector<Case> cases{
        {"from its first row", 2002, -1, {{0, 6001, "a"}, {1, kCeo, "b"}}},
        {"the last scene ends at the table's end", 2003, -1, {{2, kCeo, "c"}, {3, 2020, "d"}}},
        {"from a row of its own", 2003, 3, {{3, 2020, "d"}}},
        {"a row of another scene opens nothing", 2003, 1, {}},
        {"a row past the table opens nothing", 2003, 4, {}},
        {"a scene the table lacks opens nothing", 2043, -1, {}},
    };
    for (const Case& c : cases) {
        StoryScene scene;
        EXPECT_EQ(tell(scene, smallTable(), c.id, c.position), c.told) << c.name;
        EXPECT_FALSE(scene.isOpen()) << c.name;
        // A closed scene has its cursor at -1, both after its last line and when it never opened.
        EXPECT_EQ(scene.cursor(), -1) << c.name;
    }
}

TEST(StoryScene, AnUnknownSceneLeavesTheOneBeingToldWhereItIs) {
    StoryScene scene;
    ASSERT_TRUE(scene.open(smallTable(), 2002, -1, kCeo));
    // The lookup has to succeed before any state changes. If the failed open had reset the cursor,
    // the next line would not be "b".
    EXPECT_FALSE(scene.open(smallTable(), 2099, -1, kCeo));
    EXPECT_TRUE(scene.isOpen());
    EXPECT_EQ(scene.sceneId(), 2002);
    EXPECT_EQ(scene.next(kCeo)->lines, "b");

    // A known one takes its place.
    ASSERT_TRUE(scene.open(smallTable(), 2003, -1, kCeo));
    // The new scene has already shown "c" on opening, so the next line is its second and last.
    EXPECT_EQ(scene.next(kCeo)->lines, "d");
    EXPECT_FALSE(scene.next(kCeo));
    EXPECT_FALSE(scene.next(kCeo)) << "a closed scene stays closed";
}

TEST(StoryScene, FacesAreTheSpeakersFirstFrame) {
    EXPECT_EQ(StoryScene::facePicture(3001), "staff3001_01");
    EXPECT_EQ(StoryScene::facePicture(6005), "staff6005_01");
}

// Runs the same checks on the real story table of each edition, named by the test's parameter.
class EditionStory : public ::testing::TestWithParam<const char*> {
protected:
    const TableDocument& table() const { return testing_tables::edition(GetParam()).storyXML(); }
};

TEST_P(EditionStory, LevelTwoOpensTheFirstRowAndTheLastSceneReadsToTheTablesEnd) {
    StoryScene scene;
    const auto first = scene.open(table(), 2002, -1, kCeo);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->position, 0);

    // The scene still open from the check above is reused, so this also replaces one scene with
    // another.
    const auto told = tell(scene, table(), 2042);
    ASSERT_FALSE(told.empty());
    // The last scene has no following id to stop it and must end at the row count.
    EXPECT_EQ(told.back().position, table().rowCount() - 1);
    for (const Told& line : told) {
        EXPECT_NE(line.speaker, StoryScene::CEO_SPEAKER) << "the CEO speaks as himself";
        EXPECT_FALSE(line.lines.empty());
    }
    // Levels 2 to 42 map to scenes 2002 to 2042. A fresh scene for each level keeps one result
    // from leaning on the last.
    for (int32_t level = 2; level <= 42; ++level)
        EXPECT_TRUE(StoryScene().open(table(), 2000 + level, -1, kCeo)) << level;
}

// An edition added here gets all the checks above.
INSTANTIATE_TEST_SUITE_P(BothEditions, EditionStory, ::testing::Values("ja", "ko"));

}  // namespace
}  // namespace game
