// What the game leaves on the device, read from the notifications stand-in's file as the phone
// would keep it: a running project, a floor under construction and the two reminders, taken
// back and left again as play goes on.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/TowerWorks.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;
using game::Root;

// Plays through project starts, floor building, the push switch, reloads and logout, and after
// each step reads the notifications file to see which ids are scheduled. comeBack() brings a rich
// player home, onDevice() parses the file and ids() reduces it to a sorted list the tests compare
// whole, so an extra notification fails as surely as a missing one. In these tests 1001 is floor
// 1's project, 2002 the building of floor 2, and 3003 and 3007 the reminders after three and seven
// days. Fire times are compared with the device's clock, while the server runs on a clock of its
// own set in the constructor.
constexpr int64_t kThreeDays = 259200;
constexpr int64_t kSevenDays = 604800;

class NotificationScene : public GameScene {
protected:
    // Set in the constructor so that the server's clock is in place before comeBack() starts the
    // game.
    NotificationScene() { useServerClock(1'800'000'000); }

    void comeBack() {
        // Money and cubes are raised so that buying a floor and finishing both waits with cubes
        // cannot fail for lack of funds.
        ASSERT_TRUE(returningPlayer("ja", [](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET money = 5000000, cube = 200 WHERE idx = ?1")
                .bind(1, account)
                .run();
        }));
    }
    // The device's file: fire time (device seconds) and message by id.
    struct Left {
        int64_t fireAt;
        std::string message;
    };
    std::map<int, Left> onDevice() {
        std::map<int, Left> left;
        std::ifstream file(main()->deviceReminders->localNotifications->file());
        // With exceptions switched off, a missing or broken file parses to a discarded value,
        // which is no object, so the result is an empty map. An entry lacking one of its three
        // keys still throws through at().
        const auto doc = nlohmann::json::parse(file, nullptr, false);
        if (!doc.is_object() || !doc.contains("scheduled")) return left;
        for (const auto& n : doc["scheduled"])
            left[n.at("id").get<int>()] = {n.at("fireAt").get<int64_t>(),
                                           n.at("message").get<std::string>()};
        return left;
    }
    // The map is ordered by id, so the list comes out ascending and the expected lists must be
    // written that way.
    std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& [id, left] : onDevice()) out.push_back(id);
        return out;
    }
    int64_t deviceNow() { return harness().clock().epochSeconds(); }
    bool settled() {
        return runUntil([this] { return !busy(); });
    }
};

TEST_F(NotificationScene, AProjectAndAFloorAreAnnouncedUntilTheyAreDone) {
    comeBack();
    Main& m = *main();
    ASSERT_EQ(ids(), (std::vector<int>{3003, 3007}));

    const game::screens::ProjectCycle::FloorWork work = m.projects->floorWorkOf(1);
    m.projects->projectStart(1, 1, work.sumOfWork, work.sumOfSynergy);
    ASSERT_TRUE(settled());
    ASSERT_NE(m.tower.projectStartTimeArray[0], -1);
    // Computed from the same work sum that was passed to projectStart(), so the expected fire time
    // follows the rules table and is not a fixed number.
    const int32_t duration = game::ProjectRules::duration(12000, 1, work.sumOfWork);
    ASSERT_EQ(ids(), (std::vector<int>{1001, 3003, 3007}));
    EXPECT_EQ(onDevice()[1001].fireAt, deviceNow() + duration);
    EXPECT_EQ(onDevice()[1001].message,
              "Dana" + Root::SYS_TXT["CALL_CEO"] + "1" + Root::SYS_TXT["NOTIFICATION_COMP_PROJ_0"]);

    // Position 0 is the top of the tower, where the lock of the next floor stands; the frame lets
    // the scroll take effect before the tap looks for the button.
    m.home->homeTower->setVerticalScrollPosition(0);
    harness().frame();
    ASSERT_TRUE(harness().tap("lockBtn"));
    ASSERT_TRUE(harness().tap("yesBtn") && settled());
    ASSERT_EQ(ids(), (std::vector<int>{1001, 2002, 3003, 3007}));
    EXPECT_EQ(onDevice()[2002].fireAt, deviceNow() + m.towerWorks->nextFloorRemainingTime());

    // Both finish for cubes: each takes back its own.
    m.projects->usingCubeForProject(
        0, game::ProjectRules::cubesForTime(
               m.projects->getProjectTimes(12000, 1, 0).projectRemainTime));
    // Floor 1 is index 0 here. Waiting for !busy() as well as the flag lets the answer be fully
    // handled before the file is read.
    ASSERT_TRUE(runUntil([&] { return m.tower.projectCompleteArray[0] == 1 && !busy(); }));
    EXPECT_EQ(ids(), (std::vector<int>{2002, 3003, 3007}));
    m.towerWorks->usingCubeForBuild(game::ProjectRules::cubesForTime(
        static_cast<int32_t>(m.towerWorks->nextFloorRemainingTime())));
    ASSERT_TRUE(runUntil([&] { return m.tower.currentMaxFloorNum == 2 && !busy(); }));
    EXPECT_EQ(ids(), (std::vector<int>{3003, 3007}));
}

TEST_F(NotificationScene, SwitchedOffNothingIsLeftAndWhatWasLeftIsTakenBack) {
    comeBack();
    Main& m = *main();
    const game::screens::ProjectCycle::FloorWork work = m.projects->floorWorkOf(1);
    m.projects->projectStart(1, 1, work.sumOfWork, work.sumOfSynergy);
    ASSERT_TRUE(settled());
    ASSERT_EQ(ids(), (std::vector<int>{1001, 3003, 3007}));

    ASSERT_TRUE(tapOn(m.home->bottomBar->gridBtn.get()));
    ASSERT_TRUE(harness().tap("settingBtn"));
    ASSERT_TRUE(harness().tap("checkBtnForPush"));
    EXPECT_FALSE(m.settings.isPushOn);
    // Read straight after the tap: the switch itself takes back the project's notification and
    // both reminders, with no reload in between.
    EXPECT_TRUE(ids().empty());
    ASSERT_TRUE(tapOn(m.home->bottomBar->homeBtn.get()));
    m.home->homeTower->setVerticalScrollPosition(0);
    harness().frame();
    ASSERT_TRUE(harness().tap("lockBtn"));
    ASSERT_TRUE(harness().tap("yesBtn") && settled());
    // Index 1 is floor 2. This proves that building really began, so the empty list below means
    // the announcement was held back and not that nothing happened.
    ASSERT_NE(m.tower.floorOpenInfoArray[1].buildStartTime, -1);
    EXPECT_TRUE(ids().empty());
    // On again: nothing until the next start.
    ASSERT_TRUE(tapOn(m.home->bottomBar->gridBtn.get()));
    ASSERT_TRUE(harness().tap("settingBtn"));
    ASSERT_TRUE(harness().tap("checkBtnForPush"));
    EXPECT_TRUE(m.settings.isPushOn);
    // The floor is still being built at this point, yet switching on does not announce it after
    // the fact.
    EXPECT_TRUE(ids().empty());
}

TEST_F(NotificationScene, EveryLoadPushesTheRemindersOutAndLogoutLeavesNothing) {
    comeBack();
    const int64_t firstStart = deviceNow();
    auto left = onDevice();
    ASSERT_EQ(ids(), (std::vector<int>{3003, 3007}));
    EXPECT_EQ(left[3003].fireAt, firstStart + kThreeDays);
    EXPECT_EQ(left[3007].fireAt, firstStart + kSevenDays);
    EXPECT_EQ(left[3003].message, "Dana" + Root::SYS_TXT["NOTIFICATION_REMIND_AFTER_3_DAYS_0"]);
    EXPECT_EQ(left[3007].message, "Dana" + Root::SYS_TXT["NOTIFICATION_REMIND_AFTER_7_DAYS_0"]);

    // Two days later the player is back: neither reminder has come, both count from now.
    relaunch("ja");
    // The clock is moved after the relaunch but before the title is touched, so the load that
    // follows is the one that sees two days gone.
    harness().clock().advance(2 * 86400);
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    left = onDevice();
    ASSERT_EQ(ids(), (std::vector<int>{3003, 3007}));
    EXPECT_EQ(left[3003].fireAt, deviceNow() + kThreeDays);
    // Guards against a reminder left as it was: the new time is about firstStart plus five days,
    // well past the bound of four.
    EXPECT_GT(left[3003].fireAt, firstStart + kThreeDays + 86400);
    EXPECT_EQ(left[3007].fireAt, deviceNow() + kSevenDays);

    main()->logOut();
    EXPECT_TRUE(ids().empty());
}

TEST_F(NotificationScene, OnIosALoadWithoutLeaveTurnsTheSwitchOffAndLeavesNothing) {
    // Must be set before comeBack(), since the game asks for permission as it starts.
    device_.ios = true;
    comeBack();
    Main& m = *main();
    // The game asked for leave when it started, and the device gave it.
    const auto& calls = m.deviceReminders->localNotifications->calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "requestPermission()"), 1);
    EXPECT_TRUE(m.settings.isPushOn);
    EXPECT_EQ(ids(), (std::vector<int>{3003, 3007}));

    // A device that has taken the leave back: the next load finds it so.
    relaunch("ja");
    ASSERT_TRUE(runUntilTitle());
    const auto elsewhere = dataFolder_ / "revoked";
    std::filesystem::create_directories(elsewhere);
    // The swap has to fall between the title and the touch: the relaunch has built its own object
    // by then, and the load has not yet asked it. The fresh folder holds no permission from the
    // earlier run.
    main()->deviceReminders->localNotifications =
        platform::core::makeRef<platform::ext::LocalNotifications>(
            harness().stage(), game_->app().timers(), true, elsewhere);
    ASSERT_TRUE(touchTitle() && runUntilHome());
    EXPECT_FALSE(main()->settings.isPushOn);
    // The switch is checked in the stored data too, so it stays off at the next start.
    EXPECT_FALSE(game::LocalSaveData::getData().flag("isPushOn"));
    EXPECT_TRUE(main()->deviceReminders->localNotifications->scheduled().empty());
}

}  // namespace
}  // namespace scene
