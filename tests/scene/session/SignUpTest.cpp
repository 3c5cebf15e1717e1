/*
 * Signs a new player up from the title screen and follows the account into main's load answer and
 * the device's save.
 */
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Root;

class SignUpScene : public GameScene {};

TEST_F(SignUpScene, NewPlayerSignsUpAndMainReceivesTheLoad) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_NE(harness().find("contDefaultUI"), nullptr);
    ASSERT_TRUE(signUp("newplayer1", "secret1", "Brookworks", "Dana"));
    // The checks below read what the load brought, so the run waits for its answer and not just
    // for the sign-up to be accepted.
    ASSERT_TRUE(runUntil([this] { return main()->loadAnswer().has_value(); }));
    EXPECT_TRUE(main()->isGamerSignUp());
    EXPECT_EQ(main()->loadAnswer()->text("companyName"), "Brookworks");
    EXPECT_EQ(harness().find("introScreen"), nullptr);
    EXPECT_EQ(game::LocalSaveData::gamerId(), "newplayer1");
    EXPECT_EQ(game::LocalSaveData::gamerPasswd(), "secret1");
    EXPECT_FALSE(busy());
}

}  // namespace
}  // namespace scene
