// The project cycle end to end: the game and its local server on clocks that the test moves
// together, staff seated on the server before the player comes back.
#include <algorithm>
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/WindowIds.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::ProjectRules;

class ProjectCycleScene : public GameScene {
protected:
    ProjectCycleScene() { useServerClock(1'800'000'000); }

    // A returning Japanese player; `seed` runs on the server's records with the account.
    void comeBack(const std::function<void(server::Database&, int64_t)>& seed) {
        ASSERT_TRUE(returningPlayer("ja", seed));
        ASSERT_EQ(main()->windowRouter.current(), game::screens::HOME_WINDOW);
    }
    static void run(server::Database& db, const std::string& sql,
                    std::initializer_list<int64_t> values) {
        auto st = db.prepare(sql);
        int i = 1;
        for (const int64_t v : values) st.bind(i++, v);
        st.run();
    }
    // Game and server time pass together, one tick at a time.
    void passSeconds(int32_t seconds) {
        for (int32_t i = 0; i < seconds; ++i) {
            serverClock().advance(1);
            harness().advance(1);
        }
    }
    bool settled() {
        return runUntil([this] { return !busy(); });
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(ProjectCycleScene, AStartedProjectCountsDownIsReportedAndPaysIntoTheTopBar) {
    // The founder is one project's experience short of level 10.
    comeBack([](server::Database& db, int64_t account) {
        run(db, "UPDATE staff SET exp = 5348 WHERE account = ?1 AND slot = 0", {account});
    });
    game::Main& m = *main();
    const game::screens::ProjectCycle::FloorWork work = m.projects->floorWorkOf(1);
    EXPECT_EQ(work.sumOfWork, 52 + 8);  // coding 52 at a coding desk, level 9
    EXPECT_EQ(work.sumOfSynergy, 10);   // the founder is of the floor's personality

    m.projects->projectStart(1, 1, work.sumOfWork, work.sumOfSynergy);
    ASSERT_TRUE(runUntil([&] { return !busy() && m.tower.projectStartTimeArray[0] != -1; }));
    EXPECT_EQ(m.tower.sumOfWorkArray[0], 60);
    EXPECT_EQ(m.windowRouter.current(), game::screens::HOME_WINDOW);
    const auto waiting = m.deviceReminders->localNotifications->scheduled();
    EXPECT_TRUE(
        std::any_of(waiting.begin(), waiting.end(), [](const auto& n) { return n.id == 1001; }));

    const int32_t duration = ProjectRules::duration(12000, 1, 60);
    passSeconds(duration / 2);
    EXPECT_EQ(m.tower.projectCompleteArray[0], 0);
    EXPECT_TRUE(m.home->homeTower->projectRemainTimeArray[0]->visible());
    screenshot("projects_running_ja.png");
    passSeconds(duration - duration / 2 + 1);
    ASSERT_TRUE(runUntil([&] { return m.tower.projectCompleteArray[0] == 1 && !busy(); }));
    passSeconds(1);
    ASSERT_TRUE(m.home->homeTower->getRewardBtnArray[0]->visible());

    m.projects->getProjectReward(1);  // what the floor's reward button asks for
    ASSERT_TRUE(runUntil([&] { return !busy() && m.tower.projectStartTimeArray[0] == -1; }));
    // 80 and the synergy's 10 percent.
    EXPECT_EQ(serverValue("SELECT money FROM accounts WHERE gamer_id = 'returner1'"), 3088);
    EXPECT_EQ(m.topBar.moneyNumText->text(), "3,088");
    EXPECT_EQ(m.player->money, "3088");
    EXPECT_FALSE(m.home->homeTower->getRewardBtnArray[0]->visible());
    // Level 10: the founder takes his second form, on the device and on the server.
    EXPECT_EQ(m.roster.slots[0].staffId, "2001");
    ASSERT_TRUE(runUntil([&] { return !m.staffBook.lists[1].empty() && !busy(); }));
    EXPECT_EQ(m.staffBook.lists[1][0], "1");
    EXPECT_EQ(serverValue("SELECT staff_id FROM staff WHERE slot = 0"), 2001);
}

TEST_F(ProjectCycleScene, StartOnAllFloorsLeavesOutTheFloorTheMoneyDoesNotReach) {
    comeBack([](server::Database& db, int64_t account) {
        run(db, "UPDATE accounts SET money = 600 WHERE idx = ?1", {account});
        for (const int64_t floor : {2, 3})
            run(db, "INSERT INTO floors VALUES (?1, ?2, 1, -1)", {account, floor});
        run(db, "INSERT INTO staff VALUES (?1, 1, 1002, 0, 2, 3, 0, 0)", {account});
        run(db, "INSERT INTO staff VALUES (?1, 2, 1003, 0, 3, 1, 0, 0)", {account});
    });
    game::Main& m = *main();
    m.tower.checkStaffNumOfPlacement(m.roster);
    // Slot 2 costs 330, 240 and 300 on floors 1 to 3: the third no longer fits into 600.
    m.projects->projectStartAll(0, 2);
    ASSERT_TRUE(settled());
    EXPECT_NE(m.tower.projectStartTimeArray[1], -1);
    EXPECT_NE(m.tower.projectStartTimeArray[4], -1);
    EXPECT_EQ(m.tower.projectStartTimeArray[7], -1);
    EXPECT_EQ(m.topBar.moneyNumText->text(), "30");
    EXPECT_EQ(serverValue("SELECT money FROM accounts WHERE gamer_id = 'returner1'"), 30);
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM projects WHERE start_time <> -1"), 2);
}

// A start the server refuses (the slot runs already there, or the floor's work sum is not the
// staff's) is told to the player and charges and starts nothing.
TEST_F(ProjectCycleScene, ARefusedStartSaysSoAndStartsNothing) {
    const int64_t now = serverClock().epochSeconds();
    comeBack([](server::Database&, int64_t) {});
    game::Main& m = *main();
    const game::screens::ProjectCycle::FloorWork work = m.projects->floorWorkOf(1);
    struct Case {
        const char* name;
        bool runningOnTheServer;
        int32_t sumOfWork;
    };
    for (const Case& c : {Case{"running there already", true, work.sumOfWork},
                          Case{"a work sum the staff lacks", false, work.sumOfWork + 500}}) {
        SCOPED_TRACE(c.name);
        {
            server::Database db((dataFolder_ / "server.db").string());
            if (c.runningOnTheServer)
                run(db, "INSERT INTO projects SELECT idx, 0, 52, ?1, 0 FROM accounts", {now});
        }
        const std::string shown = m.topBar.moneyNumText->text();
        const int64_t money = serverValue("SELECT money FROM accounts");
        m.projects->projectStart(1, 1, c.sumOfWork, work.sumOfSynergy);
        ASSERT_TRUE(settled());
        EXPECT_EQ(m.dialogs.alertText ? m.dialogs.alertText->text() : "",
                  game::Root::SYS_TXT["ALERT_ERR_WRONG_ACCESS"]);
        EXPECT_EQ(m.tower.projectStartTimeArray[0], -1);
        EXPECT_EQ(m.topBar.moneyNumText->text(), shown);
        EXPECT_EQ(serverValue("SELECT money FROM accounts"), money);
        ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
        EXPECT_FALSE(m.isWindowOpen());
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("DELETE FROM projects").run();
    }
}

TEST_F(ProjectCycleScene, CollectAllStopsAtTheFirstCollectionTheServerRefuses) {
    const int64_t now = serverClock().epochSeconds();
    comeBack([now](server::Database& db, int64_t account) {
        for (const int64_t floor : {2, 3})
            run(db, "INSERT INTO floors VALUES (?1, ?2, 1, -1)", {account, floor});
        run(db, "INSERT INTO projects VALUES (?1, 0, 52, ?2, 1)", {account, now - 5000});
        run(db, "INSERT INTO staff VALUES (?1, 1, 1002, 0, 2, 3, 0, 0)", {account});
        run(db, "INSERT INTO projects VALUES (?1, 3, 24, ?2, 0)", {account, now});
        run(db, "INSERT INTO projects VALUES (?1, 6, 52, ?2, 1)", {account, now - 5000});
    });
    game::Main& m = *main();
    // The game takes floor 2's project for finished; the server knows better.
    m.tower.projectCompleteArray[3] = 1;
    m.projects->getAllProjectReward();
    ASSERT_TRUE(settled());
    EXPECT_EQ(m.tower.projectStartTimeArray[0], -1);
    EXPECT_EQ(m.tower.projectCompleteArray[3], 1);
    EXPECT_EQ(m.tower.projectCompleteArray[6], 1);
    EXPECT_EQ(serverValue("SELECT complete FROM projects WHERE project = 6"), 1);
    EXPECT_EQ(serverValue("SELECT money FROM accounts WHERE gamer_id = 'returner1'"), 3080);
    EXPECT_FALSE(busy());
}

TEST_F(ProjectCycleScene, ACubeFinishChargesWhatTheTimeLeftCosts) {
    const int64_t now = serverClock().epochSeconds();
    comeBack([now](server::Database& db, int64_t account) {
        run(db, "INSERT INTO projects VALUES (?1, 0, 52, ?2, 0)", {account, now - 100});
    });
    game::Main& m = *main();
    const int32_t remain = m.projects->getProjectTimes(12000, 1, 0).projectRemainTime;
    EXPECT_EQ(remain, ProjectRules::duration(12000, 1, 52) - 100);
    const int32_t price = game::ProjectRules::cubesForTime(remain);
    m.projects->usingCubeForProject(0, price);
    ASSERT_TRUE(runUntil([&] { return m.tower.projectCompleteArray[0] == 1 && !busy(); }));
    EXPECT_EQ(m.player->cube, std::to_string(20 - price));
    EXPECT_EQ(m.topBar.cubeNumText->text(), std::to_string(20 - price));
    EXPECT_EQ(serverValue("SELECT cube FROM accounts WHERE gamer_id = 'returner1'"), 20 - price);
    EXPECT_EQ(serverValue("SELECT complete FROM projects WHERE project = 0"), 1);
}

// The device's clock ran ahead of the server's, so the finish-now price it shows is too low: the
// server refuses, the player is told, and the price follows the server's clock from then on.
TEST_F(ProjectCycleScene, ACubeFinishAtAPriceTooLowSaysSoAndThePriceFollowsTheServersClock) {
    const int64_t now = serverClock().epochSeconds();
    comeBack([now](server::Database& db, int64_t account) {
        // A small work sum: hours to go.
        run(db, "INSERT INTO projects VALUES (?1, 0, 5, ?2, 0)", {account, now - 100});
    });
    game::Main& m = *main();
    const int32_t remain = ProjectRules::duration(12000, 1, 5) - 100;
    const int32_t serversPrice = game::ProjectRules::cubesForTime(remain);
    ASSERT_GT(serversPrice, 1);
    // The new-mail check takes the server's time: the device's clock runs ahead after it.
    ASSERT_TRUE(allAnswered());
    game::Session::timeStampFromServer += remain - 3599;
    ASSERT_TRUE(harness().tap("floorBtn1"));
    passSeconds(1);
    ASSERT_TRUE(harness().tap("immediateCompleteBtn1"));
    const auto& words = game::Root::SYS_TXT;
    EXPECT_TRUE(showsText(words["CUBE"] + " 1" + words["ALERT_Q_IMM_PROJECT"]));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(m.dialogs.alertText ? m.dialogs.alertText->text() : "",
              words["ALERT_ERR_WRONG_ACCESS"]);
    EXPECT_EQ(serverValue("SELECT cube FROM accounts WHERE gamer_id = 'returner1'"), 20);
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));

    passSeconds(1);
    ASSERT_TRUE(harness().tap("immediateCompleteBtn1"));
    EXPECT_TRUE(showsText(words["CUBE"] + " " + std::to_string(serversPrice) +
                          words["ALERT_Q_IMM_PROJECT"]));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([&] { return m.tower.projectCompleteArray[0] == 1 && !busy(); }));
    EXPECT_EQ(serverValue("SELECT cube FROM accounts WHERE gamer_id = 'returner1'"),
              20 - serversPrice);
}

TEST_F(ProjectCycleScene, AFinishWakesOnlyItsOwnFloorAndARefusalStillSetsTheClock) {
    const int64_t now = serverClock().epochSeconds();
    comeBack([now](server::Database& db, int64_t account) {
        run(db, "INSERT INTO floors VALUES (?1, 2, 1, -1)", {account});
        run(db, "INSERT INTO projects VALUES (?1, 0, 52, ?2, 0)", {account, now - 5000});
    });
    game::Main& m = *main();
    ASSERT_TRUE(runUntil([&] { return m.tower.projectCompleteArray[0] == 1 && !busy(); }));
    // Asleep at desk 2 of floor 1 and desk 1 of floor 2, when floor 1 finishes again.
    m.tower.sleepingStaffArray[1] = 1;
    m.tower.sleepingStaffArray[4] = 1;
    m.projects->projectFinish(0);
    ASSERT_TRUE(settled());
    EXPECT_EQ(m.tower.sleepingStaffArray[1], 0);
    EXPECT_EQ(m.tower.sleepingStaffArray[4], 1);

    serverClock().advance(50);
    m.projects->projectFinish(3);  // nothing runs there
    ASSERT_TRUE(settled());
    EXPECT_EQ(m.tower.projectCompleteArray[3], 0);
    EXPECT_EQ(game::Session::timeStampFromServer, serverClock().epochSeconds());
}

}  // namespace
}  // namespace scene
