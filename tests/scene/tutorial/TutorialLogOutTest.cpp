// A logout in the middle of the first tutorial takes every piece of it off and forgets where it
// stood; the next account starts with no tutorial state.
#include "tests/scene/tutorial/TutorialScene.hpp"

namespace scene {
namespace {

using game::Main;

class TutorialLogOutScene : public TutorialScene {};

TEST_F(TutorialLogOutScene, ALogoutMidTutorialLeavesTheNextAccountClean) {
    newPlayer();
    playSteps(1, 1);
    ASSERT_TRUE(talkToFinger());
    ASSERT_EQ(pointedStep(), 2);
    main()->logOut();
    ASSERT_TRUE(runUntilTitle());
    EXPECT_FALSE(anyTutorialPiece());
    EXPECT_EQ(game::Session::isTutorialOn, 0);
    EXPECT_EQ(main()->tutorialDirector.dialogStartOrder, 0);
    EXPECT_EQ(main()->tutorialDirector.tutorialDialogId, 0);

    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(signUp("guided2", "secret2", "Nextworks", "Yun"));
    ASSERT_TRUE(runUntilHome());
    EXPECT_FALSE(anyTutorialPiece()) << "nothing of the old tutorial before the new intro ends";
    EXPECT_EQ(game::Session::isTutorialOn, 0);
    EXPECT_EQ(main()->tutorialDirector.dialogStartOrder, 0);
    // The lobby takes the new player's taps.
    ASSERT_TRUE(harness().find("skipBtn") == nullptr || harness().tap("skipBtn"));
}

}  // namespace
}  // namespace scene
