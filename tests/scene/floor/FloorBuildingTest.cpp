// The next floor from its lock to the open floor, floor upgrades, against a local server whose
// clock the test moves together with the game's.
#include <algorithm>
#include <filesystem>

#include "game/Root.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/ext/LocalNotifications.hpp"
#include "tests/scene/GameScene.hpp"
#include "tests/server/CustomerSeed.hpp"

namespace scene {
namespace {

using game::Main;

// A fixed start in epoch seconds, so no result depends on the day the tests run.
constexpr int64_t kServerStart = 1'800'000'000;

// Keeps two clocks in step: the server's and the game's Session::timeStampFromServer. homeWith
// ties the server's clock to the frames; a test that sets up its player without it has to register
// the same frame hook itself before time matters.
class BuildingScene : public GameScene {
protected:
    BuildingScene() {
        useServerClock(kServerStart);  // the same database, on a clock of the test's
    }

    // A returning player with `floors` open floors and money to spare; `building` starts the
    // construction of the next floor at the server's present.
    void homeWith(int32_t floors, bool building = false, const std::string& language = "ja") {
        const int64_t now = serverClock().epochSeconds();
        ASSERT_TRUE(returningPlayer(language, [=](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET money = 5000000, cube = 50 WHERE idx = ?1")
                .bind(1, account)
                .run();
            // Starts at 2 because floor 1 comes with the player. homeWith(9, true) writes floors 2
            // to 9 as open with start time -1, which means no construction, and floor 10 as closed
            // with the present as its start.
            for (int32_t f = 2; f <= floors + (building ? 1 : 0); ++f)
                db.prepare("INSERT INTO floors VALUES (?1, ?2, ?3, ?4)")
                    .bind(1, account)
                    .bind(2, f)
                    .bind(3, f <= floors ? 1 : 0)
                    .bind(4, f <= floors ? -1 : now)
                    .run();
        }));
        // From now on the server's clock runs with the game's.
        harness().onFrame([this](double seconds) { serverClock().advance(seconds); });
        // The lock and the floor under construction are at the top of the tower, so the view is
        // scrolled there and drawn once before a test taps them.
        main()->home->homeTower->setVerticalScrollPosition(0);
        harness().frame();
    }
    // Time passes on both clocks: a jump, then the last seconds tick one by one. The game's
    // clock may run up to a second ahead of the server's, so a finish asked for on the dot can
    // be refused and is asked again at the next tick: callers that wait for one add a second.
    void pass(int64_t seconds) {
        // pass(3600) jumps both clocks by 3597 s and lets 3 s tick. pass(1) has no jump, since 1 -
        // 3 is cut to 0, and ticks the one second.
        constexpr int64_t kTicked = 3;
        // No request may be under way during the jump, or it could be sent at one time and
        // answered at a much later one.
        ASSERT_TRUE(allAnswered());
        const int64_t jump = std::max<int64_t>(seconds - kTicked, 0);
        serverClock().advance(static_cast<double>(jump));
        game::Session::timeStampFromServer += jump;
        // Only the jump is added to the server's clock by hand; for these last seconds the frame
        // hook moves it, so adding them here would count them twice.
        harness().advance(static_cast<double>(seconds - jump));
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
    }
    // From now on the account's seed brings a customer for floor 1 at this second, on the
    // device and on the server alike.
    void shareSeedOfACustomerForFloorOne() {
        // The seed is worked out for the present second, so call this right before the offer is
        // set up, with no frames in between.
        const int64_t seed =
            server_test::seedBringingCustomer(game::Session::timeStampFromServer, 1);
        // Opens a second connection to the server's database for this one statement. The UPDATE
        // has no WHERE, so it sets the seed in every row.
        server::Database((dataFolder_ / "server.db").string())
            .prepare("UPDATE visitor_seeds SET seed = ?1")
            .bind(1, seed)
            .run();
        main()->figures.visitorSeed = seed;
    }
    // The newest alert of the main object; empty while none is up.
    std::string mainAlert() {
        return main()->dialogs.alertText ? main()->dialogs.alertText->text() : "";
    }
    // Returns false when no question is up, since the tap then finds no button. On true the
    // server's answer is in and its effects can be checked.
    bool answerYes() {
        return harness().tap("yesBtn") && runUntil([this] { return !busy(); });
    }
    // Keeps the order in which the reminders are scheduled; the tests compare whole lists, so a
    // change of order fails them as well.
    std::vector<int> scheduledIds() {
        std::vector<int> ids;
        for (const auto& n : main()->deviceReminders->localNotifications->scheduled())
            ids.push_back(n.id);
        return ids;
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(BuildingScene, NextFloorIsBuiltFromItsLockToAnOpenFloorWithFourMoreStaffPlaces) {
    homeWith(3);
    Main& m = *main();
    ASSERT_EQ(m.tower.currentMaxFloorNum, 3);
    // Each open floor gives four staff places: 3 * 4 = 12 here, and 16 once the fourth floor
    // opens.
    EXPECT_EQ(m.roster.maxStaffNum, 12);
    ASSERT_TRUE(m.home->homeTower->lockBtn && m.home->homeTower->lockBtn->visible());
    EXPECT_TRUE(m.home->homeTower->moneyNumTextOnEmptyFloor->visible());
    EXPECT_EQ(m.home->homeTower->moneyNumTextOnEmptyFloor->text(), "2,400");

    ASSERT_TRUE(harness().tap("lockBtn"));
    ASSERT_TRUE(answerYes());
    // floorOpenInfoArray counts from zero, so floor 4 is entry 3.
    EXPECT_EQ(m.tower.floorOpenInfoArray[3].buildStartTime, serverClock().epochSeconds());
    // The price on the lock is paid at the start: 5,000,000 - 2,400 = 4,997,600.
    EXPECT_EQ(m.player->money, "4997600");
    EXPECT_TRUE(showsText("4,997,600"));
    EXPECT_FALSE(m.home->homeTower->lockBtn->visible());
    EXPECT_FALSE(m.home->homeTower->moneyNumTextOnEmptyFloor->visible());
    EXPECT_TRUE(m.home->homeTower->buildCompleteBtn->visible());
    EXPECT_EQ(m.home->homeTower->remainOfficeBuildTimeText->text(), "2h 0m 0s");
    // The load left the three- and seven-day reminders; they fire after the floor's.
    EXPECT_EQ(scheduledIds(), (std::vector<int>{2004, 3003, 3007}));
    EXPECT_EQ(m.deviceReminders->localNotifications->scheduled()[0].message,
              "Dana" + game::Root::SYS_TXT["CALL_CEO"] + "4" +
                  game::Root::SYS_TXT["NOTIFICATION_COMP_OFFICE_0"]);

    pass(3600);
    ASSERT_EQ(game::Session::timeStampFromServer - m.tower.floorOpenInfoArray[3].buildStartTime,
              3600);
    // Half of the 7,200 s has passed, so one hour is left on the text and the gauge stands at 39.
    EXPECT_EQ(m.home->homeTower->remainOfficeBuildTimeText->text(), "1h 0m 0s");
    EXPECT_DOUBLE_EQ(m.home->homeTower->buildOfficeBlueGage->width(), 39);
    m.home->homeTower->setVerticalScrollPosition(0);
    harness().frame();
    screenshot("building_under_construction_ja.png");

    // Makes 7,201 s in all; the extra second is the one that pass asks of callers waiting for a
    // finish.
    pass(3601);
    EXPECT_EQ(m.tower.currentMaxFloorNum, 4);
    EXPECT_EQ(m.roster.maxStaffNum, 16);
    EXPECT_EQ(m.tower.floorOpenInfoArray[3].isOfficeOpen, 1);
    EXPECT_EQ(m.tower.floorOpenInfoArray[3].buildStartTime, -1);
    EXPECT_EQ(m.home->homeTower->floorYelloBtnArray.size(), 5u);
    ASSERT_TRUE(m.home->homeTower->lockBtn && m.home->homeTower->lockBtn->visible());
    EXPECT_EQ(m.home->homeTower->moneyNumTextOnEmptyFloor->text(), "4,100");
    // The finished floor takes its own reminder 2004 with it and leaves the other two alone.
    EXPECT_EQ(scheduledIds(), (std::vector<int>{3003, 3007}));
    EXPECT_EQ(serverValue("SELECT is_open FROM floors WHERE floor = 4"), 1);
}

TEST_F(BuildingScene, CubesFinishTheTenthFloorAndTheParkingFloorIsAnnounced) {
    homeWith(9, true);
    Main& m = *main();
    ASSERT_EQ(m.tower.currentMaxFloorNum, 9);
    // Parking starts with the tenth floor: nine floors have none, and the same check turns true
    // below once floor 10 is open.
    EXPECT_FALSE(game::TowerGeometry::hasParking(m.tower.currentMaxFloorNum));
    ASSERT_TRUE(m.home->homeTower->buildCompleteBtn &&
                m.home->homeTower->buildCompleteBtn->visible());
    pass(60);
    // 18000 s minus a minute: five hours' cubes.
    ASSERT_TRUE(harness().tap("buildCompleteBtn"));
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["CUBE"] + " 5" +
                          game::Root::SYS_TXT["ALERT_Q_IMM_BUILD_OFFICE"]));
    ASSERT_TRUE(answerYes());
    EXPECT_FALSE(busy());
    // 17,940 s are left, just under five hours, and the price is rounded up to 5 cubes: 50 - 5 =
    // 45.
    EXPECT_EQ(m.player->cube, "45");
    EXPECT_EQ(m.tower.currentMaxFloorNum, 10);
    EXPECT_TRUE(game::TowerGeometry::hasParking(m.tower.currentMaxFloorNum));
    EXPECT_EQ(mainAlert(), game::Root::SYS_TXT["ALERT_GET_PARKINGLOT"]);
}

TEST_F(BuildingScene, RefusedConstructionsLeaveTheLockAndTheTopFloorAsksNothing) {
    // 25 is the highest floor available. The lock is still drawn there, but tapping it leads to an
    // alert instead of a question.
    homeWith(25);
    Main& m = *main();
    ASSERT_EQ(m.tower.currentMaxFloorNum, game::GameSetting::MAX_AVAIL_FLOOR);
    EXPECT_TRUE(m.home->homeTower->lockBtn->visible());
    // At the top floor the price text is not merely hidden but null, so code that uses it has to
    // check the pointer.
    EXPECT_EQ(m.home->homeTower->moneyNumTextOnEmptyFloor, nullptr);
    ASSERT_TRUE(harness().tap("lockBtn"));
    EXPECT_EQ(mainAlert(), game::Root::SYS_TXT["ALERT_PREPARE_UPDATE"]);
    EXPECT_EQ(harness().find("yesBtn"), nullptr);
    EXPECT_EQ(scheduledIds(), (std::vector<int>{3003, 3007}));
}

TEST_F(BuildingScene, ConstructionWithoutTheMoneyIsRefusedAndTheLockStays) {
    homeWith(2);
    Main& m = *main();
    {
        // Takes the money away on the server only, after the game has loaded its 5,000,000. The
        // game therefore still asks its question, and the refusal comes from the server. The block
        // closes this connection before the tap.
        server::Database db((dataFolder_ / "server.db").string());
        db.execute("UPDATE accounts SET money = 10");
    }
    ASSERT_TRUE(harness().tap("lockBtn"));
    ASSERT_TRUE(answerYes());
    EXPECT_EQ(mainAlert(), game::Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
    EXPECT_TRUE(m.home->homeTower->lockBtn->visible());
    EXPECT_TRUE(m.home->homeTower->moneyNumTextOnEmptyFloor->visible());
    // Entry 2 is floor 3, the one refused; -1 shows that no construction was recorded.
    EXPECT_EQ(m.tower.floorOpenInfoArray[2].buildStartTime, -1);
    EXPECT_EQ(scheduledIds(), (std::vector<int>{3003, 3007}));
}

TEST_F(BuildingScene, UpgradesFinishOnlyOnTheirOwnViewAndTheirCubesFollowTheTimeLeft) {
    homeWith(6);
    Main& m = *main();
    // The upgrade arrays are indexed by the floor number itself, with the lobby at 0, unlike
    // floorOpenInfoArray, where floor 5 would be entry 4.
    for (const int32_t floor : {0, 5}) {
        m.towerWorks->askOfficeUpgrade(floor);
        ASSERT_TRUE(answerYes()) << floor;
        EXPECT_EQ(m.tower.officeUpgradeStartTime[floor], serverClock().epochSeconds()) << floor;
        EXPECT_EQ(m.tower.officeUpgradeComplete[floor], 0);
    }
    // Floor 5's 3,600 s and the lobby's 3,000 s run out while floor 6's view is up.
    const auto viewFloor = [&m](int32_t floor) {
        // The old window goes first, and the router is told of the new one last. The current
        // window decides which finished upgrade is posted, so drawing the view without setCurrent
        // would not be enough.
        m.windowRouter.takeDown();
        m.floorRoom->drawOfficeControlView(floor);
        m.windowRouter.setCurrent(game::screens::OFFICE_CONTROL_WINDOW);
    };
    viewFloor(6);
    pass(4200);
    // Both upgrades are overdue by now, yet the levels stay at "0" and floor 5 keeps its start
    // time, because neither has its own window up.
    EXPECT_EQ(m.tower.officeUpgradeInfoArray[0], "0");
    EXPECT_EQ(m.tower.officeUpgradeInfoArray[5], "0");
    EXPECT_NE(m.tower.officeUpgradeStartTime[5], -1);

    viewFloor(5);
    // A single tick is enough, since the time ran out long ago and only the right view was
    // lacking.
    pass(1);
    EXPECT_EQ(m.tower.officeUpgradeInfoArray[5], "1");
    EXPECT_EQ(m.tower.officeUpgradeStartTime[5], -1);
    EXPECT_EQ(m.tower.officeUpgradeComplete[5], 1);
    EXPECT_EQ(m.tower.officeUpgradeInfoArray[0], "0");
    EXPECT_EQ(serverValue("SELECT level FROM floor_upgrades WHERE floor = 5"), 1);

    // The lobby's completion posts floor 0 on its own window.
    m.windowRouter.takeDown();
    m.windowRouter.setCurrent(game::screens::LOBBY_APPLICANT_WINDOW);
    pass(1);
    EXPECT_EQ(m.tower.officeUpgradeInfoArray[0], "1");

    // From level 1: 7,200 s, paid off after a minute at the price of what is left.
    m.towerWorks->askOfficeUpgrade(5);
    ASSERT_TRUE(answerYes());
    pass(60);
    const int32_t cubes = game::ProjectRules::cubesForTime(
        static_cast<int32_t>(m.towerWorks->upgradeRemainingTime(5)));
    // 7,200 - 60 = 7,140 s are left, a little under two hours, which rounds up to 2 cubes and
    // leaves 50 - 2 = 48.
    EXPECT_EQ(cubes, 2);
    m.towerWorks->usingCubeForUpgrade(5, cubes);
    // The cubes are spent by a direct call with no question to answer, so the test waits for the
    // level itself to change.
    ASSERT_TRUE(runUntil([&] { return m.tower.officeUpgradeInfoArray[5] == "2"; }));
    EXPECT_FALSE(busy());
    EXPECT_EQ(m.player->cube, "48");
}

TEST_F(BuildingScene, TheUpgradeButtonRestsUnderTheRunningUpgradeAndComesBackWhenItEnds) {
    homeWith(6);
    Main& m = *main();
    // True only if the object exists and it and all its parents are visible and touchable; a
    // button inside a hidden container counts as not shown.
    auto shown = [this](const char* name) {
        auto* object = harness().find(name);
        for (auto* o = object; o; o = o->parent())
            if (!o->visible() || !o->touchable()) return false;
        return object != nullptr;
    };
    // The view is opened by hand here and not through a floor button, so the home has to be taken
    // off first and the router told afterwards.
    m.home->removeMain();
    m.floorRoom->drawOfficeControlView(5);
    m.windowRouter.setCurrent(game::screens::OFFICE_CONTROL_WINDOW);
    // Scrolls to the lower end of the view to bring the upgrade button within reach of the tap.
    m.floorRoom->floorView->officeControlScrollContainer->setVerticalScrollPosition(
        m.floorRoom->floorView->officeControlScrollContainer->maxVerticalScrollPosition());
    harness().frame();
    ASSERT_TRUE(harness().tap("upgradeBtn"));
    ASSERT_TRUE(answerYes());
    harness().advance(1);
    EXPECT_FALSE(shown("upgradeBtn"));
    EXPECT_TRUE(shown("upgradeCompleteBtn"));

    // Neither the question nor a second start goes out while it runs.
    const std::string money = m.player->money.value_or("");
    m.towerWorks->askOfficeUpgrade(5);
    EXPECT_FALSE(Main::isWindowOpen());
    // This call goes past the question, so it needs a guard of its own: no request may leave, and
    // the money must stay as it was.
    m.towerWorks->startUpgradeOffice(5);
    EXPECT_FALSE(busy());
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(m.player->money.value_or(""), money);

    pass(3601);
    EXPECT_EQ(m.tower.officeUpgradeInfoArray[5], "1");
    EXPECT_TRUE(shown("upgradeBtn"));
    EXPECT_FALSE(shown("upgradeCompleteBtn"));
}

TEST_F(BuildingScene, CustomersProjectStartsSlotThreeOnTheServer) {
    ASSERT_TRUE(returningPlayer("ja", [](server::Database& db, int64_t account) {
        db.prepare("INSERT INTO staff VALUES (?1, 1, 1004, 0, 1, 2, 0, 0)").bind(1, account).run();
    }));
    // This player was not set up by homeWith, so the server's clock has to be tied to the frames
    // here.
    harness().onFrame([this](double seconds) { serverClock().advance(seconds); });
    Main& m = *main();
    shareSeedOfACustomerForFloorOne();
    m.figures.customerId = "6002";
    m.figures.customerFloorNum = 1;
    // The offer is written by hand: customer, floor and the second it was made. That second has to
    // be the one the seed was worked out for.
    m.figures.timeStampForCustomer = game::Session::timeStampFromServer;
    m.home->homeFigures->drawProposeEventProjectPopup();
    ASSERT_TRUE(answerYes());
    // A started project uses the offer up: the customer's id is empty again and the floor is back
    // to 0.
    EXPECT_EQ(m.figures.customerId, "");
    EXPECT_EQ(m.figures.customerFloorNum, 0);
    EXPECT_NE(m.tower.projectStartTimeArray[2], -1);
    // Projects count from zero, so slot three is project 2 in the table and entry 2 in
    // projectStartTimeArray.
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM projects WHERE project = 2 AND start_time >= 0"),
              1);
}

TEST_F(BuildingScene, ACustomersProjectRefusedForMoneyKeepsTheOfferAndItsCustomer) {
    ASSERT_TRUE(returningPlayer("ja", [](server::Database& db, int64_t account) {
        db.prepare("UPDATE accounts SET money = 0 WHERE idx = ?1").bind(1, account).run();
        db.prepare("INSERT INTO staff VALUES (?1, 1, 1004, 0, 1, 2, 0, 0)").bind(1, account).run();
    }));
    harness().onFrame([this](double seconds) { serverClock().advance(seconds); });
    Main& m = *main();
    shareSeedOfACustomerForFloorOne();
    m.home->showCustomer(1, 0);
    ASSERT_TRUE(m.home->homeFigures->customerArt && m.home->homeTower->eventProjectBtn);

    m.home->homeFigures->drawProposeEventProjectPopup();
    ASSERT_TRUE(answerYes());
    EXPECT_FALSE(mainAlert().empty()) << "the money is short";
    // The test never sets this id; it came with showCustomer and has to survive the refusal.
    EXPECT_EQ(m.figures.customerId, "6002");
    EXPECT_EQ(m.figures.customerFloorNum, 1);
    ASSERT_TRUE(m.home->homeFigures->customerArt);
    // A pointer alone would not prove that the customer can be seen; stage() shows that the art is
    // still attached to the display.
    EXPECT_TRUE(m.home->homeFigures->customerArt->stage());
    EXPECT_TRUE(m.home->homeTower->eventProjectBtn->visible());
    EXPECT_EQ(m.tower.projectStartTimeArray[2], -1);
    m.dialogs.removeAlert();

    // With the money found, the same offer starts, and customer and button go.
    server::Database((dataFolder_ / "server.db").string())
        .prepare("UPDATE accounts SET money = 5000000")
        .run();
    // The money was added in the server's database only, and the start now goes through, so the
    // server's balance decides and not the figure the game loaded.
    m.home->homeFigures->drawProposeEventProjectPopup();
    ASSERT_TRUE(answerYes());
    EXPECT_NE(m.tower.projectStartTimeArray[2], -1);
    EXPECT_EQ(m.figures.customerId, "");
    EXPECT_EQ(m.home->homeFigures->customerArt, nullptr);
    // The button may be either gone or hidden; both count as taken away.
    EXPECT_FALSE(m.home->homeTower->eventProjectBtn &&
                 m.home->homeTower->eventProjectBtn->visible());
}

}  // namespace
}  // namespace scene
