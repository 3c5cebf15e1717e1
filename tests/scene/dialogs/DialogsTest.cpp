// The main object's alert and questions over the running game.
#include "game/Root.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;

class MainDialogsScene : public GameScene {
protected:
    // Taps the middle of `object` where it lies on the stage.
    void tapOn(platform::display::DisplayObject* object) {
        ASSERT_TRUE(object);
        auto b = object->bounds(&harness().stage());
        harness().tap(platform::display::Point{b.x + b.width / 2, b.y + b.height / 2});
    }
    std::string text(const char* key) { return game::Root::SYS_TXT[key]; }
};

TEST_F(MainDialogsScene, QuestionOverAnAlertAndTheBackKeyEachCloseOnlyThemselves) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    const std::string notEnough = text("ALERT_NOT_ENOUGH_MONEY");
    const std::string quit = text("INFO_EXIT_APP");
    ASSERT_FALSE(notEnough.empty());
    ASSERT_FALSE(quit.empty());

    main()->dialogs.alert(notEnough);
    main()->isOpenAlertQuestionForQuitGame = true;
    main()->alertQuestion(quit, 120);
    harness().frame();
    EXPECT_TRUE(showsText(notEnough));
    EXPECT_TRUE(showsText(quit));
    EXPECT_TRUE(Main::isWindowOpen());

    // The question's dim layer keeps the alert's close button from the finger.
    tapOn(main()->dialogs.closeBtnOnAlert.get());
    EXPECT_TRUE(showsText(notEnough));
    EXPECT_TRUE(showsText(quit));

    // The back key declines the question as No does, and the app stays.
    EXPECT_TRUE(harness().pressBack());
    harness().frame();
    EXPECT_FALSE(showsText(quit));
    EXPECT_TRUE(showsText(notEnough));
    EXPECT_FALSE(main()->isOpenAlertQuestionForQuitGame);
    EXPECT_FALSE(game_->app().exitRequested());
    EXPECT_TRUE(Main::isWindowOpen());

    tapOn(main()->dialogs.closeBtnOnAlert.get());
    harness().frame();
    EXPECT_FALSE(showsText(notEnough));
    EXPECT_FALSE(Main::isWindowOpen());
    // The title screen beneath is as it was.
    EXPECT_TRUE(harness().find("touchthescreen"));
}

TEST_F(MainDialogsScene, QuestionOverAQuestion) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    main()->alertQuestion("older", 999);
    main()->alertQuestion("newer", 999);
    harness().frame();

    EXPECT_TRUE(harness().pressBack());
    EXPECT_FALSE(showsText("newer"));
    EXPECT_TRUE(showsText("older"));
    EXPECT_TRUE(Main::isWindowOpen());
    ASSERT_TRUE(harness().tap("noBtn"));
    EXPECT_FALSE(showsText("older"));
    EXPECT_FALSE(Main::isWindowOpen());
}

}  // namespace
}  // namespace scene
