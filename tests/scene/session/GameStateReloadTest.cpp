// A change whose answer was lost: the game loads the server's state again and plays on from it.
#include "game/Root.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/WindowIds.hpp"
#include "platform/core/Ref.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

class GameStateReloadScene : public GameScene {
protected:
    bool reload() {
        main()->reloadGameState();
        return runUntil([this] { return !busy() && main()->home->homeTower; });
    }
};

TEST_F(GameStateReloadScene, TheServersStateIsShownAgainAndTheScreenIsBuiltOnce) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
        db.prepare("UPDATE accounts SET money = 500000 WHERE idx = ?1").bind(1, account).run();
    }));
    game::Main& m = *main();
    ASSERT_TRUE(harness().tap("floorBtn1"));
    harness().frame();
    ASSERT_EQ(m.tower.projectStartTimeArray[0], -1);
    // The server started floor 1's first project and took its price; the answer never came.
    const int64_t started = game::Session::timeStampFromServer;
    {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare(
              "INSERT INTO projects (account, project, sum_of_work, start_time, complete) "
              "SELECT idx, 0, 52, ?1, 0 FROM accounts")
            .bind(1, started)
            .run();
        db.prepare("UPDATE accounts SET money = 499900").run();
    }
    ASSERT_TRUE(reload());
    EXPECT_EQ(m.windowRouter.current(), game::screens::HOME_WINDOW);
    EXPECT_EQ(m.tower.projectStartTimeArray[0], started);
    EXPECT_EQ(m.player->money, "499900");
    EXPECT_TRUE(showsText("499,900"));
    EXPECT_EQ(m.floorRoom->floorView, nullptr);

    // Every reload builds one screen: nothing of the one before stays.
    const long live = platform::core::RefCounted::liveCount();
    ASSERT_TRUE(reload());
    EXPECT_EQ(platform::core::RefCounted::liveCount(), live);
    // The player is told that the answer was lost.
    ASSERT_NE(m.dialogs.alertText, nullptr);
    EXPECT_EQ(m.dialogs.alertText->text(), game::Root::SYS_TXT["ALERT_ERR_RETRY"]);
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    ASSERT_TRUE(harness().tap("staffBtn"));
    ASSERT_TRUE(harness().tap("homeBtn"));
}

}  // namespace
}  // namespace scene
