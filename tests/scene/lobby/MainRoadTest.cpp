// The main road of a new player, tap by tap against the local server: the first applicant is
// hired from the lobby, he and the CEO take desks of floor 1, a project runs out and its
// reward changes the balances.
#include <filesystem>
#include <string>

#include "game/screens/StaffCard.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/WindowIds.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

class MainRoadScene : public GameScene {
protected:
    MainRoadScene() {
        useServerClock(1'900'000'000);  // the local server's time, moved with the game's
    }
    void passSeconds(int32_t seconds) {
        for (int32_t i = 0; i < seconds; ++i) {
            serverClock().advance(1);
            harness().advance(1);
        }
    }
    bool settled() {
        return runUntil([this] { return !busy(); });
    }
    // From the floor view: the desk's seat picker, the member's placing card, his seat.
    void seat(int32_t slot, int32_t desk) {
        ASSERT_TRUE(harness().tap("officeDesk" + std::to_string(desk)));
        ASSERT_EQ(main()->windowRouter.current(), game::screens::SELECT_STAFF_WINDOW);
        ASSERT_TRUE(harness().tap("staffBox" + std::to_string(slot)));
        ASSERT_TRUE(harness().tap("placementBtn"));
        ASSERT_TRUE(settled());
        ASSERT_EQ(main()->windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
    }
};

TEST_F(MainRoadScene, ANewPlayerHiresSeatsRunsAProjectAndCollectsItsReward) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(signUp("roadrunner", "secret1", "Roadworks", "Robin"));
    ASSERT_TRUE(runUntilHome());
    game::Main& m = *main();

    ASSERT_TRUE(harness().tap("lobbySignBtn"));
    ASSERT_TRUE(harness().tap("hireApplicantBtn"));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(settled());
    ASSERT_EQ(m.roster.slots[1].staffId, "1002");
    EXPECT_EQ(m.topBar.moneyNumText->text(), "2,800");

    ASSERT_TRUE(harness().tap("homeBtn"));
    ASSERT_TRUE(harness().tap("floorBtn1"));
    ASSERT_EQ(m.windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
    // The founder sits at desk 1 from the start: his card takes him off, the picker seats him.
    ASSERT_TRUE(harness().tap("officeDesk1"));
    ASSERT_NE(m.staffOffice->staffCard->popup(), nullptr);
    ASSERT_TRUE(harness().tap("clearBtn"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(serverValue("SELECT floor FROM staff WHERE slot = 0"), 0);
    seat(0, 1);
    seat(1, 2);
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM staff WHERE floor = 1"), 2);
    EXPECT_EQ(serverValue("SELECT room FROM staff WHERE slot = 1"), 2);

    ASSERT_TRUE(harness().tap("startBtn1"));
    ASSERT_TRUE(settled());
    ASSERT_NE(m.tower.projectStartTimeArray[0], -1);
    const int64_t moneyStarted = serverValue("SELECT money FROM accounts");

    ASSERT_TRUE(runUntil(
        [&] {
            passSeconds(10);
            return m.tower.projectCompleteArray[0] == 1 && !busy();
        },
        400));
    const int64_t expBefore = serverValue("SELECT exp FROM accounts");
    if (m.windowRouter.current() != game::screens::OFFICE_CONTROL_WINDOW) {
        ASSERT_TRUE(harness().tap("floorBtn1"));
    }
    ASSERT_TRUE(harness().tap("getMoneyBtn1"));
    ASSERT_TRUE(runUntil([&] { return !busy() && m.tower.projectStartTimeArray[0] == -1; }));
    EXPECT_GT(serverValue("SELECT money FROM accounts"), moneyStarted);
    EXPECT_GT(serverValue("SELECT exp FROM accounts"), expBefore);
    EXPECT_EQ(m.player->money, std::to_string(serverValue("SELECT money FROM accounts")));

    const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(harness().screenshot((shots / "main_road_collected.png").string()));
}

}  // namespace
}  // namespace scene
