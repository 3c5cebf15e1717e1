// Tutorial 1005: a player with ten floors and a vehicle drives to a campus without buildings and
// builds the first one by tapping where the secretary's finger points; the campus never starts
// the tutorial again.
#include <filesystem>
#include <string>

#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/CampusRules.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/CampusScreen.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/campus/CampusView.hpp"
#include "tests/scene/tutorial/TutorialScene.hpp"

namespace scene {
namespace {

using game::CampusRules;
using game::Main;

class CampusTutorialScene : public TutorialScene,
                            public ::testing::WithParamInterface<const char*> {
protected:
    game::CampusView* campus() {
        return main()->campusDesk->campusScreen ? main()->campusDesk->campusScreen->view()
                                                : nullptr;
    }
};

TEST_P(CampusTutorialScene, TheFirstBuildingIsBuiltWhereTheFingerPointsAndTheTutorialEnds) {
    const std::string language = GetParam();
    campusPlayer(language);
    const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots" / "tutorial";
    std::filesystem::create_directories(shots);
    EXPECT_EQ(game::Session::isTutorialOn, 2);
    for (int32_t step = 1; step <= 4; ++step) {
        ASSERT_TRUE(talkToFinger()) << step;
        ASSERT_EQ(pointedStep(), step);
        EXPECT_TRUE(harness().screenshot(
            (shots / ("campus_step" + std::to_string(step) + "_" + language + ".png")).string()));
        // The back key would cancel what the finger waits for: it does nothing.
        harness().pressBack();
        ASSERT_TRUE(fingerShown());
        const int32_t at = cursor();
        ASSERT_TRUE(tapHole());
        ASSERT_EQ(cursor(), at + 1) << "step " << step;
    }
    // The catalogue's first entry stands under construction on the plot beside the tower.
    EXPECT_EQ(campus()->plot(9)->status(), CampusRules::ON_CONSTRUCT);
    EXPECT_EQ(serverValue("SELECT status FROM campus_plots WHERE area_id = 9"), 1);
    EXPECT_EQ(serverValue("SELECT btype FROM campus_plots WHERE area_id = 9"), 121);
    EXPECT_FALSE(talkToFinger()) << "her last lines end the tutorial";
    EXPECT_FALSE(anyTutorialPiece());
    EXPECT_EQ(game::Session::isTutorialOn, 0);
    EXPECT_TRUE(game::LocalSaveData::isCampusTutorialEnd());

    // Back home and to the campus again: no tutorial, and the back key leaves it.
    ASSERT_TRUE(harness().tap("campus_btnBack"));
    ASSERT_TRUE(harness().tap("btn_campus"));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(anyTutorialPiece());
    EXPECT_TRUE(harness().pressBack());
    EXPECT_EQ(main()->windowRouter.current(), game::screens::HOME_WINDOW);
}

// The player waits at the confirm button until the catalogue's price has moved on: the server
// charges nothing, the catalogue comes back, and the secretary leads through it again.
TEST_P(CampusTutorialScene, APriceThatMovedOnLeadsThroughTheCatalogueAgain) {
    campusPlayer(GetParam());
    for (int32_t step = 1; step <= 3; ++step) ASSERT_TRUE(playStep(step));
    ASSERT_TRUE(talkToFinger());
    ASSERT_EQ(pointedStep(), 4);
    serverClock().advance(5000);
    game::Session::timeStampFromServer += 5000;
    ASSERT_TRUE(tapHole());
    ASSERT_NE(campus()->constructList(), nullptr) << "the catalogue is back";
    EXPECT_EQ(game::Session::isTutorialOn, 2) << "the tutorial goes on";
    EXPECT_FALSE(game::LocalSaveData::isCampusTutorialEnd());
    const game::TutorialScript script(main()->xmlData->dialogXML());
    EXPECT_EQ(line(), script.lineAt(*script.pointingRowOf(1005, 2) - 1, "Robin"));
    for (int32_t step = 2; step <= 4; ++step) ASSERT_TRUE(playStep(step)) << step;
    EXPECT_EQ(serverValue("SELECT status FROM campus_plots WHERE area_id = 9"), 1);
    EXPECT_FALSE(talkToFinger());
    EXPECT_FALSE(anyTutorialPiece());
    EXPECT_TRUE(game::LocalSaveData::isCampusTutorialEnd());
    EXPECT_EQ(game::Session::isTutorialOn, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, CampusTutorialScene, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace scene
