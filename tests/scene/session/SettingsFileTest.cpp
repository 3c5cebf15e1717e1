/*
 * Launches the game against a settings host whose answer each test scripts, and checks which
 * answers hold the start at the title screen. The host's address is handed over before launch. The
 * body is read on a touch of the title, so a new body counts from the next touch, without a
 * relaunch.
 */
#include "game/Root.hpp"
#include "tests/scene/GameScene.hpp"
#include "tests/scene/ScriptedHost.hpp"

namespace scene {
namespace {

// A settings host that serves whatever body the test gives it.
class SettingsFileScene : public GameScene {
protected:
    SettingsFileScene() { settingsHost_ = host_.origin(); }
    // host_ is destroyed before the base class, so the game must quit here, while its host still
    // exists.
    ~SettingsFileScene() override { quit(); }

    ScriptedHost host_;
};

TEST_F(SettingsFileScene, OnlyANonZeroCodeStopsTheStart) {
    struct Case {
        const char* body;
        bool stops;
        bool communityButton;
    };
    // A quoted code counts like a number: "0" passes and "7" stops. A missing code, an empty body
    // and text that is not JSON all let the start go on.
    for (const Case& c :
         {Case{R"({"code":0,"msg":"ignored"})", false, false},
          Case{R"({"code":"0"})", false, false}, Case{R"({"msg":"no code"})", false, false},
          Case{"", false, true}, Case{"not json at all", false, true},
          Case{R"({"code":1,"msg":"Closed for repairs"})", true, true},
          Case{R"({"code":"7","msg":"Closed for repairs"})", true, true}}) {
        SCOPED_TRACE(c.body);
        host_.settingsFile(c.body);
        launch("ko");
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        EXPECT_EQ(harness().find("contDefaultUI") == nullptr, c.stops);
        EXPECT_EQ(harness().find("touchthescreen") != nullptr, c.stops);
        EXPECT_EQ(showsText("Closed for repairs"), c.stops);
        EXPECT_EQ(harness().find("cafeBtn") != nullptr, c.communityButton);
        quit();
    }
}

TEST_F(SettingsFileScene, AStoppedStartChecksAgainOnTheNextTouch) {
    host_.settingsFile(R"({"code":1,"msg":"Closed for repairs"})");
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_EQ(harness().find("contDefaultUI"), nullptr);
    host_.settingsFile(R"({"code":0})");
    ASSERT_TRUE(touchTitle());
    EXPECT_NE(harness().find("contDefaultUI"), nullptr);
}

}  // namespace
}  // namespace scene
