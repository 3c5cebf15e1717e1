// The story after a level-up: the scene of the level reached, told a line a tap with the
// speaker's face, over a veil and a blocker that hold the whole stage until its last line.
#include <filesystem>
#include <string>
#include <vector>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/screens/StoryBox.hpp"
#include "game/screens/StoryTeller.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "platform/display/Image.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;
using game::Root;
using game::StoryScene;

class StoryDialogScene : public GameScene {
protected:
    // A returning player of `language` at the start of level 2, whose CEO has grown to
    // `ceoId`, and a banner strip or none.
    void play(const std::string& language, const std::string& ceoId = "1001") {
        ASSERT_TRUE(returningPlayer(language, [](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET exp = 1000 WHERE idx = ?1").bind(1, account).run();
        }));
        main()->roster.slots[0].staffId = ceoId;
    }
    // The level-up window of level 2 taken, up to the story that follows its reward.
    void reachLevelTwo() {
        main()->topBarLevel->showLevelUpWindow(2);
        ASSERT_TRUE(harness().tap("confirmBtn"));
        ASSERT_TRUE(runUntil([this] { return main()->storyTeller->storyBox && !busy(); }));
    }
    const game::TableDocument& table() { return Root::xmlData->storyXML(); }
    // The rows of a scene, in table order.
    std::vector<int> rowsOf(int sceneId) {
        std::vector<int> rows;
        for (int at = 0; at < table().rowCount(); ++at)
            if (table().row(at).int32Value("id") == sceneId) rows.push_back(at);
        return rows;
    }
    // What a finger would land on at the centre of the named object.
    platform::display::DisplayObject* topmostOver(const char* name) {
        const auto box = harness().find(name)->bounds(&harness().stage());
        return harness().stage().hitTest({box.x + box.width / 2, box.y + box.height / 2});
    }
    std::string faceShown() {
        const auto* face = main()->storyTeller->storyBox
                               ? main()->storyTeller->storyBox->dialog()->face()
                               : nullptr;
        return face && face->texture() ? face->texture()->name() : "";
    }
    std::string lineShown() {
        return main()->storyTeller->storyBox
                   ? main()->storyTeller->storyBox->dialog()->text().text()
                   : "";
    }
    std::string faceOf(int row, const std::string& ceoId) {
        const int speaker = table().row(row).int32Value("char");
        return "staff" + (speaker == 1001 ? ceoId : std::to_string(speaker)) + "_01";
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots" / "story";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

// Reaching level 2 tells scene 2002 line by line: each tap shows the next row with its
// speaker's face (the CEO's at the grade he has reached), and the tap after the last row
// closes the box, leaving the screen to the player again.
class StoryInEachEdition : public StoryDialogScene,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(StoryInEachEdition, LevelTwoTellsItsSceneWithTheFacesOfItsSpeakers) {
    const std::string language = GetParam();
    play(language, "3001");
    reachLevelTwo();
    const auto rows = rowsOf(2002);
    ASSERT_GE(rows.size(), 4u);
    screenshot("story_" + language + ".png");
    std::string previousFace;
    int faceChanges = 0;
    for (int row : rows) {
        EXPECT_EQ(lineShown(), table().row(row).value("lines"));
        EXPECT_EQ(faceShown(), faceOf(row, "3001"));
        EXPECT_FALSE(game::Root::assets->getTexture(faceShown())->isPlaceholder());
        if (!previousFace.empty() && faceShown() != previousFace) ++faceChanges;
        previousFace = faceShown();
        EXPECT_EQ(topmostOver("homeBtn"), harness().find("storyBlockQuad"));
        ASSERT_TRUE(harness().tap("storyBlockQuad"));
    }
    EXPECT_EQ(faceChanges, static_cast<int>(rows.size()) - 1)
        << "the secretary and the CEO take turns";
    EXPECT_FALSE(main()->storyTeller->storyBox);
    EXPECT_EQ(harness().find("storyBlockQuad"), nullptr);
    EXPECT_EQ(harness().find("storyGrayBackQuad"), nullptr);
    EXPECT_TRUE(harness().tap("homeBtn"));
}

INSTANTIATE_TEST_SUITE_P(Editions, StoryInEachEdition, ::testing::Values("ko", "ja"));

// Every line of the story fits its box: the longest lines wrap within its height.
TEST_P(StoryInEachEdition, EveryLineOfTheStoryFitsTheBox) {
    play(GetParam());
    main()->storyTeller->storyHandler(2002);
    auto& box = *main()->storyTeller->storyBox->dialog();
    const auto& field = box.text();
    for (int row = 0; row < table().rowCount(); ++row) {
        box.show(std::string(table().row(row).value("lines")), Root::texture("staff1001_01"));
        const auto laid = field.textBounds();
        EXPECT_GE(laid.y, -1) << row;
        EXPECT_LE(laid.bottom(), field.height() + 1) << row;
        EXPECT_LE(laid.right(), field.width() + 1) << row;
        EXPECT_DOUBLE_EQ(field.usedFontSize(), 24) << row;
    }
}

TEST_F(StoryDialogScene, TheTapAfterTheTablesLastRowClosesTheLastScene) {
    play("ja");
    main()->storyTeller->storyHandler(2042);
    const auto rows = rowsOf(2042);
    ASSERT_EQ(rows.back(), table().rowCount() - 1);
    for (size_t tap = 0; tap + 1 < rows.size(); ++tap) ASSERT_TRUE(harness().tap("storyBlockQuad"));
    EXPECT_EQ(lineShown(), table().row(rows.back()).value("lines"));
    ASSERT_TRUE(harness().tap("storyBlockQuad"));
    EXPECT_FALSE(main()->storyTeller->storyBox);
    EXPECT_FALSE(main()->storyTeller->story.isOpen());
}

// The box stands 160 over the bottom edge, a banner strip higher with banners; the veil and
// the blocker cover the stage to its real bottom, however tall the screen.
struct Screen {
    int height;
    bool banners;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.height << (s.banners ? " with banners" : " without banners");
}

class StoryOnEachScreen : public StoryDialogScene, public ::testing::WithParamInterface<Screen> {};

TEST_P(StoryOnEachScreen, TheBoxSitsOverTheBannerAndTheBlockerCoversTheWholeStage) {
    const Screen c = GetParam();
    device_.screenHeight = c.height;
    play("ko");
    game::AppSettings::isAdOn = c.banners;
    // The grey veil dims what lies under it.
    const platform::display::Point floorPoint{320, 420};
    const auto before = harness().pixel(floorPoint);
    main()->storyTeller->storyHandler(2003);
    const auto after = harness().pixel(floorPoint);
    ASSERT_TRUE(before && after);
    const auto red = [](uint32_t rgb) { return static_cast<int>(rgb >> 16 & 0xFF); };
    EXPECT_NEAR(red(*after), red(*before) * 0.7, 3);
    const auto& stage = harness().stage();
    ASSERT_DOUBLE_EQ(stage.stageHeight(), c.height);
    const double strip = c.banners ? game::screens::PlayLayout::AD_HEIGHT : 0;
    auto* line = harness().find("storyBlackLine");
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->y(), stage.stageHeight() - 160 - strip);
    EXPECT_DOUBLE_EQ(harness().find("storyFaceBox")->y(), line->y() - 1);
    for (const char* cover : {"storyGrayBackQuad", "storyBlockQuad"}) {
        const auto box = harness().find(cover)->bounds(&harness().stage());
        EXPECT_DOUBLE_EQ(box.y, 0) << cover;
        EXPECT_DOUBLE_EQ(box.height, stage.stageHeight()) << cover;
        EXPECT_DOUBLE_EQ(box.width, 640) << cover;
    }
    // The bottom bar and what lies just over the banner's place are the blocker's.
    auto* blocker = harness().find("storyBlockQuad");
    EXPECT_EQ(topmostOver("homeBtn"), blocker);
    EXPECT_EQ(harness().stage().hitTest(
                  {320, stage.stageHeight() - game::screens::PlayLayout::AD_HEIGHT - 2}),
              blocker);
    // The face is nine times its picture, cut to a square of 132.
    const auto* face = main()->storyTeller->storyBox->dialog()->face();
    EXPECT_DOUBLE_EQ(face->scaleX(), 9);
    EXPECT_GT(face->height(), 132);
    EXPECT_DOUBLE_EQ(main()->storyTeller->storyBox->dialog()->faceBox().clipRect()->width, 132);
    EXPECT_DOUBLE_EQ(main()->storyTeller->storyBox->dialog()->faceBox().clipRect()->height, 132);
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoryOnEachScreen,
                         ::testing::Values(Screen{1136, true}, Screen{1136, false},
                                           Screen{1560, true}));

// The story keeps its own place in its table: a scene told while a tutorial waits leaves the
// tutorial's row where it was. A second scene takes the place of the first: one box at a time.
TEST_F(StoryDialogScene, AScenesPlaceIsItsOwnAndANewSceneReplacesTheOld) {
    play("ko");
    Main& m = *main();
    m.tutorialDirector.dialogStartOrder = 7;
    m.storyTeller->storyHandler(2002);
    ASSERT_TRUE(harness().tap("storyBlockQuad"));
    EXPECT_EQ(m.storyTeller->story.cursor(), rowsOf(2002)[1]);
    m.storyTeller->storyHandler(2004);
    EXPECT_EQ(lineShown(), table().row(rowsOf(2004)[0]).value("lines"));
    auto& stage = harness().stage();
    int boxes = 0;
    for (int i = 0; i < stage.numChildren(); ++i)
        if (stage.getChildAt(i)->name() == "storyBox") ++boxes;
    EXPECT_EQ(boxes, 1);
    // A scene the table lacks leaves the one being told.
    m.storyTeller->storyHandler(2099);
    EXPECT_EQ(lineShown(), table().row(rowsOf(2004)[0]).value("lines"));
    for (size_t tap = 0; tap < rowsOf(2004).size(); ++tap)
        ASSERT_TRUE(harness().tap("storyBlockQuad"));
    EXPECT_FALSE(m.storyTeller->storyBox);
    EXPECT_EQ(m.tutorialDirector.dialogStartOrder, 7);
}

TEST_F(StoryDialogScene, LogoutTakesAnOpenSceneWithIt) {
    play("ko");
    main()->storyTeller->storyHandler(2005);
    main()->logOut();
    EXPECT_FALSE(main()->storyTeller->storyBox);
    EXPECT_FALSE(main()->storyTeller->story.isOpen());
    EXPECT_EQ(harness().find("storyDialog"), nullptr);
    ASSERT_TRUE(runUntilTitle());
}

}  // namespace
}  // namespace scene
