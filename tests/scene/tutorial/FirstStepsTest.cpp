// Tutorial 1001 from the intro's skip to its end, by tapping where the finger points.
#include <algorithm>
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "tests/scene/tutorial/TutorialScene.hpp"

namespace scene {
namespace {

using game::Main;

class FirstStepsScene : public TutorialScene {};

TEST_F(FirstStepsScene, TheSecretaryGreetsTheCeoByNameAndEachTapShowsHerNextLine) {
    newPlayer();
    const game::TutorialScript script(main()->xmlData->dialogXML());
    EXPECT_EQ(cursor(), 0);
    EXPECT_EQ(line(), "Robin" + std::string(main()->xmlData->dialogXML().row(0).value("lines")));
    EXPECT_EQ(line().rfind("Robin!", 0), 0u);
    ASSERT_NE(harness().find("jesicaFace_"), nullptr);
    for (int32_t row = 1; row <= 4; ++row) {
        harness().tap({320, 40});
        EXPECT_EQ(cursor(), row);
        EXPECT_EQ(line(), script.lineAt(row, "Robin"));
    }
    EXPECT_EQ(line().rfind("Robin", 0), 0u) << "the fifth line goes on from the name too";
}

TEST_F(FirstStepsScene, APointingRowHidesTheBoxAndTheFingerBouncesOverTheHole) {
    newPlayer();
    ASSERT_TRUE(talkToFinger());
    EXPECT_EQ(pointedStep(), 1);
    EXPECT_EQ(harness().find("tutorialDialogText"), nullptr);
    EXPECT_EQ(harness().find("jesicaFace_"), nullptr);
    EXPECT_EQ(harness().find("tutorialBlockQuad"), nullptr) << "the full blocker gives way";
    auto* finger = harness().find("fingerImg");
    ASSERT_NE(finger, nullptr);
    double highest = finger->y(), lowest = finger->y();
    for (int frame = 0; frame < 60; ++frame) {
        harness().frame();
        highest = std::min(highest, finger->y());
        lowest = std::max(lowest, finger->y());
    }
    EXPECT_NEAR(highest, 680, 0.5);
    EXPECT_NEAR(lowest, 692, 0.5) << "12 units down and back";
    // The lobby's applicant button lies in the hole, under the finger's picture.
    const auto hole = harness().find("tutorialHole")->bounds(&harness().stage());
    const auto button = main()->applicantsListBtn->bounds(&harness().stage());
    EXPECT_TRUE(hole.contains({button.x + button.width / 2, button.y + button.height / 2}));
}

// While the finger points at the home button only that button takes a touch: the other tabs,
// the tower and the bars hear nothing, on a phone of the design height and on a tall one.
class BlockerScene : public TutorialScene,
                     public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BlockerScene, NoTapOutsideTheHoleReachesTheScreen) {
    device_.screenWidth = GetParam().first;
    device_.screenHeight = GetParam().second;
    newPlayer();
    playSteps(1, 3);
    ASSERT_TRUE(talkToFinger());
    ASSERT_EQ(pointedStep(), 4);
    const double height = harness().stage().stageHeight();
    const int32_t at = cursor();
    for (const char* other : {"staffBtn", "bankBtn", "stockBtn", "gridBtn"}) {
        const auto box = harness().find(other)->bounds(&harness().stage());
        harness().tap({box.x + box.width / 2, box.y + box.height / 2});
    }
    for (double y = 5; y < height; y += 45)
        for (double x = 5; x < 640; x += 90) {
            const auto hole = harness().find("tutorialHole")->bounds(&harness().stage());
            // Below the bar's band lies the banner, which the hole's band leaves open.
            if (hole.contains({x, y}) || y >= hole.bottom()) continue;
            harness().tap({x, y});
            harness().frame();
        }
    EXPECT_EQ(main()->currentOpenWindow, Main::LOBBY_APPLICANT_WINDOW);
    EXPECT_EQ(cursor(), at);
    EXPECT_FALSE(Main::isWindowOpen());
    ASSERT_TRUE(tapHole());
    EXPECT_EQ(main()->currentOpenWindow, Main::HOME_WINDOW);
    EXPECT_EQ(cursor(), at + 1);
}

INSTANTIATE_TEST_SUITE_P(Phones, BlockerScene,
                         ::testing::Values(std::pair{640, 1136}, std::pair{1080, 2340}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

// The back key would decline the question whose Yes the finger points at: while the tutorial
// runs it does nothing.
TEST_F(FirstStepsScene, TheBackKeyLeavesThePointedQuestionUp) {
    newPlayer();
    playSteps(1, 2);
    ASSERT_TRUE(talkToFinger());
    ASSERT_EQ(pointedStep(), 3);
    EXPECT_TRUE(harness().pressBack());
    harness().frame();
    EXPECT_TRUE(Main::isWindowOpen());
    EXPECT_NE(harness().find("yesBtn"), nullptr);
    const int32_t at = cursor();
    ASSERT_TRUE(tapHole());
    EXPECT_EQ(cursor(), at + 1);
    EXPECT_EQ(main()->allStaffDataArray[1].staffId, "1002") << "hired";
}

// The clock finishes the project while the secretary still talks about it: the finish is not
// the player's, and the tutorial stays where it is.
TEST_F(FirstStepsScene, TheClocksOwnFinishOfTheProjectMovesNothing) {
    newPlayer();
    playSteps(1, 12);
    const int32_t at = cursor();
    ASSERT_FALSE(fingerShown());
    ASSERT_TRUE(runUntil(
        [&] {
            serverClock().advance(10);
            harness().advance(10);
            return main()->projectCompleteArray[0] == 1 && !busy();
        },
        600));
    EXPECT_EQ(cursor(), at);
    EXPECT_FALSE(fingerShown());
    EXPECT_NE(harness().find("tutorialDialogText"), nullptr);
}

// The clock finishes the project while the finger points at its finish: at the finish-now
// button, or at the Yes of its cube question. That finish takes both away, so the secretary goes
// on to the reward, with no question left over the floor.
class ClockFirstScene : public TutorialScene, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ClockFirstScene, TheClocksFinishUnderTheFingerLeadsOnToTheReward) {
    newPlayer();
    playSteps(1, 13);
    if (GetParam() == 15) ASSERT_TRUE(playStep(14));
    ASSERT_TRUE(talkToFinger());
    ASSERT_EQ(pointedStep(), GetParam());
    ASSERT_TRUE(runUntil(
        [&] {
            serverClock().advance(10);
            harness().advance(10);
            return main()->projectCompleteArray[0] == 1 && !busy();
        },
        600));
    EXPECT_FALSE(main()->isWindowOpen()) << "no question left up";
    ASSERT_TRUE(talkToFinger());
    EXPECT_EQ(pointedStep(), 16);
    EXPECT_TRUE(playStep(16)) << "the reward is collected through the hole";
}

INSTANTIATE_TEST_SUITE_P(Steps, ClockFirstScene, ::testing::Values(14, 15));

class WholeRoadScene : public TutorialScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(WholeRoadScene, TheFirstStepsEndWithTheBeginnersBonus) {
    const std::string language = GetParam();
    newPlayer(language);
    const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots" / "tutorial";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(harness().screenshot((shots / ("box_" + language + ".png")).string()));
    for (int32_t step = 1; step <= 21; ++step) {
        if (step >= 6 && step <= 8) continue;
        ASSERT_TRUE(talkToFinger()) << step;
        ASSERT_EQ(pointedStep(), step);
        if (step == 1 || step == 5 || step == 12)
            EXPECT_TRUE(harness().screenshot(
                (shots / ("step" + std::to_string(step) + "_" + language + ".png")).string()));
        const int32_t at = cursor();
        ASSERT_TRUE(tapHole());
        ASSERT_EQ(cursor(), at + 1) << "step " << step;
    }
    EXPECT_EQ(Main::isTutorialOn, 1);
    ASSERT_FALSE(talkToFinger()) << "the talk runs out";
    EXPECT_FALSE(anyTutorialPiece());
    EXPECT_EQ(Main::isTutorialOn, 2);
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["ALERT_BEGINNERS_WING_0"]));
    EXPECT_GE(game::LocalSaveData::endTimeBeginnersWings(), 0) << "the hour is started";
    EXPECT_EQ(serverValue("SELECT is_open FROM floors WHERE floor = 2"), 1)
        << "the second floor stands";
}

INSTANTIATE_TEST_SUITE_P(Editions, WholeRoadScene, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace scene
