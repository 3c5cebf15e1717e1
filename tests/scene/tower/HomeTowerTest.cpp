// The home screen of a loaded player: the bars and the tower of its open floors, and home torn
// down and built again with the scroll position kept.
#include <algorithm>
#include <filesystem>
#include <string>

#include "game/app/tables/GameSetting.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::TowerGeometry;

// Drives home through the real load: the fixture seeds the server's database with open floors,
// lets a returning player log in, and then reads the finished tower, figures and bars from main().
// Tests that need another state write it straight into the tower and roster records and have home
// rebuild its objects from them. Those records outlive the objects on the stage, which
// removeMain() drops and createMainAgain() makes anew, so a tower pointer must be read again after
// a rebuild.
class HomeTowerScene : public GameScene {
protected:
    // A returning player with `floors` open floors, every third one upgraded, home built by
    // the load.
    void homeWith(const std::string& language, int32_t floors) {
        ASSERT_TRUE(returningPlayer(language, [floors](server::Database& db, int64_t account) {
            openFloors(db, account, floors);
        }));
        harness().frame();
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(HomeTowerScene, FloorsStandOnTheLobbyUnderTheTopBar) {
    homeWith("ja", 9);
    game::Main& m = *main();
    EXPECT_EQ(m.windowRouter.current(), game::screens::HOME_WINDOW);
    ASSERT_NE(m.home->homeTower, nullptr);
    EXPECT_DOUBLE_EQ(m.home->homeTower->y(), 106);
    // The array is indexed by floor number, so nine floors need ten entries and the loop starts at
    // 1.
    ASSERT_EQ(m.home->homeTower->floorYelloBtnArray.size(), 10u);
    for (int32_t f = 1; f <= 9; ++f)
        EXPECT_DOUBLE_EQ(m.home->homeTower->floorYelloBtnArray[f]->y(),
                         TowerGeometry::floorTop(f, 9));
    // One applicant can be kept while the lobby has no upgrade.
    EXPECT_EQ(m.home->maxKeepNum, 1);
    // A returning player looks at the top floors, as far as the tower reaches.
    EXPECT_DOUBLE_EQ(m.home->homeTower->verticalScrollPosition(),
                     std::clamp(TowerGeometry::returningScroll(9, m.home->homeTower->viewHeight()),
                                0.0, m.home->homeTower->maxVerticalScrollPosition()));
    ASSERT_NE(m.home->bottomBar, nullptr);
    EXPECT_NE(harness().find("homeBtn"), nullptr);
    EXPECT_FALSE(m.home->bottomBar->exitBtn->visible());
    screenshot("home_ja_9.png");
}

// The project arrays hold three slots for each floor, at index (floor - 1) * 3 + slot - 1, while
// the gauge and button arrays hold one entry per floor, at floor - 1. Floor 2, slot 2 is therefore
// project entry 4 but gauge entry 1.
TEST_F(HomeTowerScene, GaugesShowTheRewardOfAFinishedProjectAndTheTimeOfARunningOne) {
    homeWith("ja", 3);
    game::Main& m = *main();
    const size_t projects = game::GameSetting::MAX_AVAIL_FLOOR * 3;
    // A start time of -1 marks an empty slot. Clearing all three arrays first leaves floor 3
    // without a project, so it must show neither button nor gauge.
    m.tower.projectStartTimeArray.assign(projects, -1);
    m.tower.projectCompleteArray.assign(projects, 0);
    m.tower.sumOfWorkArray.assign(projects, 0);
    m.tower.projectStartTimeArray[0] = 100;  // floor 1, slot 1: finished
    m.tower.projectCompleteArray[0] = 1;
    // Started at the server's present moment with 50 units of work to do, the project cannot be
    // finished yet, so its remaining time must be shown.
    m.tower.projectStartTimeArray[4] =
        game::Session::timeStampFromServer;  // floor 2, slot 2: running
    m.tower.sumOfWorkArray[4] = 50;
    // The roster may come back empty from the load, and slot 0 has to exist before it is written.
    if (m.roster.slots.empty()) m.roster.slots.resize(1);
    m.roster.slots[0].staffFloor = "2";
    // The gauges are built from the arrays as they stand at this call, so every change above has
    // to come before it.
    m.home->createProjectRedGageAndButton();

    EXPECT_TRUE(m.home->homeTower->getRewardBtnArray[0]->visible());
    EXPECT_FALSE(m.home->homeTower->projectGageBackImgArray[0]->visible());
    EXPECT_FALSE(m.home->homeTower->getRewardBtnArray[1]->visible());
    EXPECT_TRUE(m.home->homeTower->projectGageBackImgArray[1]->visible());
    EXPECT_TRUE(m.home->homeTower->projectRemainTimeArray[1]->visible());
    EXPECT_FALSE(m.home->homeTower->projectRemainTimeArray[1]->text().empty());
    EXPECT_FALSE(m.home->homeTower->getRewardBtnArray[2]->visible());
    EXPECT_FALSE(m.home->homeTower->projectGageBackImgArray[2]->visible());

    // A desk incident's tap area over the floor's last desk leaves the reward button on top.
    ASSERT_NE(m.home->homeFigures->smokeBtnArray[3], nullptr);
    // Each floor has four desks, so index 3 is the last desk of floor 1, the floor whose reward
    // button is showing.
    m.home->homeFigures->smokeBtnArray[3]->setVisible(true);
    EXPECT_TRUE(harness().tap("getRewardBtn1"));
}

// The lobby's level is entry 0 of the upgrade array, kept as text. Each level adds two places for
// applicants: level 0 keeps 1, level 1 keeps 3 and level 2 keeps 5.
TEST_F(HomeTowerScene, LobbyUpgradesBringTheSecondSecretaryAndRoomForApplicants) {
    homeWith("ja", 1);
    game::Main& m = *main();
    // The list button shows while an applicant waits.
    EXPECT_EQ(m.home->homeTower->applicantsListBtn->visible(),
              !m.applicants.keepApplicantIdArray.empty());
    EXPECT_FALSE(m.home->homeTower->eventProjectBtn->visible());
    struct Case {
        const char* level;
        int32_t keeps;
        bool secondSecretary;
    };
    for (const Case c : {Case{"0", 1, false}, Case{"1", 3, true}, Case{"2", 5, true}}) {
        m.tower.officeUpgradeInfoArray[0] = c.level;
        // Home reads the lobby's level while it is being built, so a new level shows only after a
        // full teardown and rebuild.
        m.home->removeMain();
        m.home->createMainAgain();
        EXPECT_EQ(m.home->maxKeepNum, c.keeps) << c.level;
        // The second secretary's picture exists at every level; only its visibility follows the
        // upgrade.
        ASSERT_NE(m.home->homeTower->secretaryArt2, nullptr);
        EXPECT_EQ(m.home->homeTower->secretaryArt2->visible(), c.secondSecretary) << c.level;
        EXPECT_TRUE(m.home->homeTower->secretaryArt1->visible());
    }
}

TEST_F(HomeTowerScene, LeavingAndComingBackKeepsTheScrollPosition) {
    homeWith("ko", 40);
    game::Main& m = *main();
    // A position set by hand, so that finding it again after the rebuild proves it was carried
    // over.
    m.home->homeTower->setVerticalScrollPosition(3000);
    m.home->removeMain();
    EXPECT_EQ(m.home->homeTower, nullptr);
    EXPECT_EQ(harness().find("mainContainer"), nullptr);
    EXPECT_NE(m.home->bottomBar->stage(), nullptr);  // the bars stay
    m.home->createMainAgain();
    ASSERT_NE(m.home->homeTower, nullptr);
    EXPECT_DOUBLE_EQ(m.home->homeTower->verticalScrollPosition(), 3000);
    EXPECT_EQ(m.home->homeTower->floorYelloBtnArray.size(), 41u);
    // Back to the top floors for the picture, now that the kept position has been checked.
    m.home->homeTower->setVerticalScrollPosition(
        TowerGeometry::returningScroll(40, m.home->homeTower->viewHeight()));
    harness().frame();
    screenshot("home_ko_40.png");
}

class TowerHeightScene : public HomeTowerScene, public ::testing::WithParamInterface<int32_t> {};

// The shortest tower and a tall one go through the same checks. Four staff fit on a floor, so 25
// floors give room for 100, and the button array again has one entry more than there are floors.
// The top floor's place is asked for with the tower's own height, since floorTop measures from the
// number of open floors.
TEST_P(TowerHeightScene, EveryOpenFloorStandsWithTheNextOneAboveIt) {
    const int32_t floors = GetParam();
    homeWith("ja", floors);
    game::Main& m = *main();
    EXPECT_EQ(m.tower.currentMaxFloorNum, floors);
    EXPECT_EQ(m.roster.maxStaffNum, floors * 4);
    ASSERT_EQ(m.home->homeTower->floorYelloBtnArray.size(), static_cast<size_t>(floors) + 1);
    EXPECT_DOUBLE_EQ(m.home->homeTower->floorYelloBtnArray[floors]->y(),
                     TowerGeometry::floorTop(floors, floors));
    // The floor count in the name keeps the pictures of the two runs apart.
    screenshot("home_ja_" + std::to_string(floors) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Heights, TowerHeightScene, ::testing::Values(1, 25));

}  // namespace
}  // namespace scene
