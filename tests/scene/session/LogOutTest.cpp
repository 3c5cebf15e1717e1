/*
 * Plays the game from its title screen against a local server and checks what is left when signing
 * in goes wrong: a session replaced elsewhere, a server that stopped, and overlapping waits. Each
 * scene launches, reaches the title and touches it before anything else, since the sign-up
 * controls are used only after that touch. The steps that depend on an answer run the game until a
 * condition holds.
 */
#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "platform/ui/TextInput.hpp"
#include "server/Form.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::LocalSaveData;
using game::Root;

class LogOutScene : public GameScene {
protected:
    // Counts all title screens directly under main, because finding one by name wouldn't show that
    // a second was left behind.
    int titleScreens() {
        int count = 0;
        for (const auto& child : main()->children())
            if (dynamic_cast<game::IntroScreen*>(child.get())) ++count;
        return count;
    }
};

TEST_F(LogOutScene, ALoadAnsweredSignedInElsewhereLeavesOneFreshTitleScreen) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(signUp("wanderer1", "secret1", "Wanderers", "Yoon"));
    // The load must be answered before the other sign-in, so that the first session is complete
    // when it is replaced.
    ASSERT_TRUE(runUntil([this] { return main()->loadAnswer().has_value(); }));

    // Another device signs in with the same account: the saved session key is stale now.
    server::Form elsewhere;
    // This sign-in goes straight to the server's handler, so the game's own saved data keeps the
    // older key.
    elsewhere.set("gamer_id", "wanderer1");
    elsewhere.set("passwd", "secret1");
    elsewhere.set("location", "ko");
    ASSERT_TRUE(localServer().game().handle("signin_complete", elsewhere));

    relaunch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    // The cleared id is awaited first: the touch prompt alone could still belong to the title
    // screen that was just touched.
    ASSERT_TRUE(runUntil([this] { return LocalSaveData::gamerId() == std::nullopt; }));
    ASSERT_TRUE(runUntil([this] { return harness().find("touchthescreen") != nullptr; }));
    EXPECT_EQ(titleScreens(), 1);
    EXPECT_EQ(main()->loadAnswer(), std::nullopt);
    EXPECT_EQ(game::Session::userData, std::nullopt);
    EXPECT_EQ(LocalSaveData::gamerPasswd(), std::nullopt);
    EXPECT_FALSE(busy());
    EXPECT_FALSE(Root::bannerAd->isShowing());

    // The fresh title screen works, and its game start shows the banner again without setting
    // the kit up a second time.
    ASSERT_TRUE(touchTitle());
    // A second name is needed, as the server already holds the first account.
    ASSERT_TRUE(signUp("wanderer2", "secret2", "Wanderers Two", "Yoon"));
    ASSERT_TRUE(runUntil([this] { return main()->loadAnswer().has_value(); }));
    const auto& calls = Root::bannerAd->calls();
    // The record of calls must hold a single init although the banner was hidden and shown again.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.starts_with("init("); }),
              1);
    EXPECT_TRUE(Root::bannerAd->isShowing());
}

TEST_F(LogOutScene, ADeadServerLeavesTheCommunityButtonAndKeepsTheForm) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(harness().tap("newUserBtn"));
    typeInto("gamerIdTextBox", "lonely1");
    // The server stops only once the form is open and filled, so the registration is the request
    // that fails.
    localServer().stop();
    ASSERT_TRUE(harness().tap("registerBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_NE(harness().find("contRegisterWindow"), nullptr);
    EXPECT_NE(harness().find("contExplainBanner"), nullptr);
    EXPECT_NE(harness().find("cafeBanner"), nullptr);
    EXPECT_EQ(dynamic_cast<platform::ui::TextInput*>(harness().find("gamerIdTextBox"))->text(),
              "lonely1");

    // A new start finds no settings file either: the title says so, keeps the community button
    // and tries again at each touch.
    relaunch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    EXPECT_NE(harness().find("cafeBtn"), nullptr);
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["ALERT_ERR_RETRY"]));
    EXPECT_EQ(harness().find("contDefaultUI"), nullptr);
    ASSERT_NE(harness().find("touchthescreen"), nullptr);
    // Touching again without a server must end in the same state, with the prompt still there and
    // no wait left open.
    ASSERT_TRUE(touchTitle());
    EXPECT_NE(harness().find("touchthescreen"), nullptr);
    EXPECT_FALSE(busy());
}

TEST_F(LogOutScene, TheBusyIndicatorTakesTheTouchesWhileAnyWaitIsOpen) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    game::ProcessIndicator& indicator = *Root::loaderMC;
    // Shows and hides are counted: two shows need two hides, so the first hide leaves one wait
    // open and the indicator visible.
    indicator.setVisible(true);
    indicator.setVisible(true);
    EXPECT_FALSE(harness().tap("newUserBtn"));
    indicator.setVisible(false);
    EXPECT_TRUE(indicator.visible());
    indicator.setVisible(false);
    indicator.setVisible(false);  // one too many leaves it hidden and the stage touchable
    EXPECT_FALSE(indicator.visible());
    // The same tap that was refused under the indicator now goes through, so the extra hide did
    // not upset the count.
    EXPECT_TRUE(harness().tap("newUserBtn"));
    EXPECT_NE(harness().find("contRegisterWindow"), nullptr);
}

}  // namespace
}  // namespace scene
