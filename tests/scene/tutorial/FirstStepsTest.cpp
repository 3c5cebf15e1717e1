// Tutorial 1001 from the intro's skip to its end, by tapping where the finger points.
#include <algorithm>
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/WindowIds.hpp"
#include "server/Database.hpp"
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
    const auto button = main()->home->homeTower->applicantsListBtn->bounds(&harness().stage());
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
    EXPECT_EQ(main()->windowRouter.current(), game::screens::LOBBY_APPLICANT_WINDOW);
    EXPECT_EQ(cursor(), at);
    EXPECT_FALSE(Main::isWindowOpen());
    ASSERT_TRUE(tapHole());
    EXPECT_EQ(main()->windowRouter.current(), game::screens::HOME_WINDOW);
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
    EXPECT_EQ(main()->roster.slots[1].staffId, "1002") << "hired";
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
            return main()->tower.projectCompleteArray[0] == 1 && !busy();
        },
        600));
    EXPECT_EQ(cursor(), at);
    EXPECT_FALSE(fingerShown());
    EXPECT_NE(harness().find("tutorialDialogText"), nullptr);
}

// The clock finishes the project or the floor under construction before the player's cube
// finish: before the finger points at the finish-now button, while it does, or at the Yes of the
// cube question. That finish takes both away, so the secretary goes on as after a cube finish,
// with no question left over the screen.
struct ClockFinish {
    const char* name;
    int32_t playedTo;   // the last step played before the clock's finish
    int32_t pointedAt;  // the step the finger shows then; 0 while she still talks
    bool floor;         // the floor under construction, else the running project
    int32_t next;       // the step pointed at next; 0 when the tutorial's talk then runs out
};

class ClockFirstScene : public TutorialScene, public ::testing::WithParamInterface<ClockFinish> {};

TEST_P(ClockFirstScene, TheClocksFinishLeadsOnAsACubeFinishWould) {
    const ClockFinish& p = GetParam();
    newPlayer();
    playSteps(1, p.playedTo);
    if (p.pointedAt != 0) {
        ASSERT_TRUE(talkToFinger());
        ASSERT_EQ(pointedStep(), p.pointedAt);
    }
    Main& m = *main();
    ASSERT_TRUE(runUntil(
        [&] {
            serverClock().advance(10);
            harness().advance(10);
            const bool done = p.floor ? m.tower.floorOpenInfoArray[1].isOfficeOpen == 1
                                      : m.tower.projectCompleteArray[0] == 1;
            return done && !busy();
        },
        600));
    EXPECT_FALSE(m.isWindowOpen()) << "no question left up";
    if (p.next == 0) {
        EXPECT_FALSE(talkToFinger()) << "the talk runs out";
        EXPECT_EQ(game::Session::isTutorialOn, 2);
        return;
    }
    ASSERT_TRUE(talkToFinger());
    EXPECT_EQ(pointedStep(), p.next);
    EXPECT_TRUE(playStep(p.next));
}

INSTANTIATE_TEST_SUITE_P(Finishes, ClockFirstScene,
                         ::testing::Values(ClockFinish{"projectInTheTalk", 13, 0, false, 16},
                                           ClockFinish{"projectUnderTheFinger", 13, 14, false, 16},
                                           ClockFinish{"projectAtTheQuestion", 14, 15, false, 16},
                                           ClockFinish{"projectInTheQuestionsTalk", 14, 0, false,
                                                       16},
                                           ClockFinish{"floorInTheTalk", 19, 0, true, 0},
                                           ClockFinish{"floorUnderTheFinger", 19, 20, true, 0},
                                           ClockFinish{"floorAtTheQuestion", 20, 21, true, 0},
                                           ClockFinish{"floorInTheQuestionsTalk", 20, 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Yes of a cube finish that the server refuses: the question is gone, so the secretary asks for
// the finish-now button again.
TEST_F(FirstStepsScene, ARefusedCubeFinishLeadsBackToTheFinishButton) {
    newPlayer();
    playSteps(1, 14);
    ASSERT_TRUE(talkToFinger());
    ASSERT_EQ(pointedStep(), 15);
    {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("UPDATE accounts SET cube = 0").run();
    }
    ASSERT_TRUE(tapHole());
    EXPECT_FALSE(fingerShown());
    // A shortage is told over the box; the player closes it.
    if (harness().find("closeBtnOnAlert")) {
        ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    }
    ASSERT_TRUE(talkToFinger());
    EXPECT_EQ(pointedStep(), 14);
}

class WholeRoadScene : public TutorialScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(WholeRoadScene, TheFirstStepsEndWithTheBeginnersBonus) {
    const std::string language = GetParam();
    newPlayer(language);
    const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots" / "tutorial";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(harness().screenshot((shots / ("box_" + language + ".png")).string()));
    // The founder comes to his company at no desk: steps 6 to 8 seat him.
    const std::string founderSeat = "SELECT floor * 10 + room FROM staff WHERE slot = 0";
    EXPECT_EQ(serverValue(founderSeat), 0);
    for (int32_t step = 1; step <= 21; ++step) {
        if (step == 9) {
            EXPECT_EQ(serverValue(founderSeat), 11) << "at the first desk of floor 1";
        }
        ASSERT_TRUE(talkToFinger()) << step;
        ASSERT_EQ(pointedStep(), step);
        if (step == 1 || step == 5 || step == 12) {
            EXPECT_TRUE(harness().screenshot(
                (shots / ("step" + std::to_string(step) + "_" + language + ".png")).string()));
        }
        const int32_t at = cursor();
        ASSERT_TRUE(tapHole());
        // The game's clock and the server's can price the time left a cube apart: a refused
        // cube finish sends the player back to the finish-now button.
        if ((step == 15 || step == 21) && cursor() < at && !main()->isWindowOpen()) {
            step -= 2;
            continue;
        }
        ASSERT_EQ(cursor(), at + 1) << "step " << step;
    }
    EXPECT_EQ(game::Session::isTutorialOn, 1);
    ASSERT_FALSE(talkToFinger()) << "the talk runs out";
    EXPECT_FALSE(anyTutorialPiece());
    EXPECT_EQ(game::Session::isTutorialOn, 2);
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["ALERT_BEGINNERS_WING_0"]));
    EXPECT_GE(game::LocalSaveData::endTimeBeginnersWings(), 0) << "the hour is started";
    EXPECT_EQ(serverValue("SELECT is_open FROM floors WHERE floor = 2"), 1)
        << "the second floor stands";
}

INSTANTIATE_TEST_SUITE_P(Editions, WholeRoadScene, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace scene
