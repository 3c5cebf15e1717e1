// What every scene stands on: the server's time is the scene's own until the test moves it, and
// the game's rolls follow the scene's seed, so two runs of a scene play alike.
#include "game/state/Session.hpp"
#include "platform/runtime/Random.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using SceneGround = GameScene;

TEST_F(SceneGround, TheServersTimeIsTheScenesOwnUntilTheTestMovesIt) {
    const int64_t start = serverClock().epochSeconds();
    ASSERT_TRUE(returningPlayer("ko", [](server::Database&, int64_t) {}));
    // From the load's stamp the game's clock goes on by the seconds of its own frames.
    EXPECT_GE(game::Session::timeStampFromServer, start);
    EXPECT_LT(game::Session::timeStampFromServer, start + 60);
    serverClock().advance(3600);
    relaunch("ko");
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    EXPECT_GE(game::Session::timeStampFromServer, start + 3600);
    EXPECT_LT(game::Session::timeStampFromServer, start + 3660);
}

TEST_F(SceneGround, TheGamesRollsFollowTheScenesSeed) {
    platform::runtime::SeededRandom seeded(1);
    for (int roll = 0; roll < 3; ++roll)
        EXPECT_EQ(platform::runtime::Random::shared().next(), seeded.next()) << roll;
}

}  // namespace
}  // namespace scene
