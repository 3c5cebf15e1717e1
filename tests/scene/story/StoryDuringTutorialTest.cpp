// A level reached while the first tutorial waits for a tap: its scene of the story is told over
// the secretary's box and leaves the tutorial at the row it was on.
#include "game/app/LocalSaveData.hpp"
#include "game/screens/StoryTeller.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "platform/display/TextField.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

class StoryDuringTutorial : public GameScene {};

TEST_F(StoryDuringTutorial, ALevelUpInTheFirstTutorialTellsItsSceneAndLeavesTheTutorialsRow) {
    beginnersRoad_ = true;
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(signUp("learner1", "secret1", "Brookworks", "Dana"));
    ASSERT_TRUE(runUntilHome());
    ASSERT_TRUE(harness().tap("skipBtn"));
    game::Main& m = *main();
    ASSERT_EQ(game::Session::isTutorialOn, 1);
    ASSERT_TRUE(harness().find("tutorialBlockQuad"));
    // A talk row a few taps in.
    ASSERT_TRUE(harness().tap("tutorialBlockQuad"));
    ASSERT_TRUE(harness().tap("tutorialBlockQuad"));
    const int32_t row = m.tutorialDirector.dialogStartOrder;
    const std::string line = m.tutorialDirector.lineText()->text();

    // The company reaches level 2: its reward, then its scene.
    {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("UPDATE accounts SET exp = 1000").run();
    }
    m.player->gamerExp = "1000";
    m.topBarLevel->refreshGamerLevel();
    ASSERT_TRUE(harness().tap("confirmBtn"));
    ASSERT_TRUE(runUntil([&] { return m.storyTeller->storyBox && !busy(); }));
    EXPECT_EQ(m.storyTeller->story.sceneId(), 2002);
    while (m.storyTeller->storyBox) {
        EXPECT_EQ(m.tutorialDirector.dialogStartOrder, row);
        ASSERT_TRUE(harness().tap("storyBlockQuad"));
    }

    // The secretary picks up where she was.
    EXPECT_EQ(m.tutorialDirector.dialogStartOrder, row);
    EXPECT_EQ(m.tutorialDirector.lineText()->text(), line);
    ASSERT_TRUE(harness().tap("tutorialBlockQuad"));
    EXPECT_EQ(m.tutorialDirector.dialogStartOrder, row + 1);
}

}  // namespace
}  // namespace scene
