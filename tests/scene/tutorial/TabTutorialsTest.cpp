// The tab tutorials that wait after the first steps: each starts the first time its tab is
// opened and never again; after the last of them no tutorial is pending.
#include <string>
#include <vector>

#include "tests/scene/tutorial/TutorialScene.hpp"

namespace scene {
namespace {

using game::Main;

class TabTutorialsScene : public TutorialScene {
protected:
    // Opens a tab; the tutorial that starts, or 0.
    int32_t open(const char* tab) {
        EXPECT_TRUE(harness().tap(tab)) << tab;
        settled();
        return harness().find("tutorialDialogText") ? main()->tutorialDirector.tutorialDialogId : 0;
    }
    // Taps through a talk to its end; false when a finger stops it.
    bool talkToEnd() { return !talkToFinger() && !anyTutorialPiece(); }
};

class TabOrderScene : public TabTutorialsScene,
                      public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(TabOrderScene, EachTabTellsItsOwnOnceThenNoneIsPending) {
    const std::vector<std::string>& order = GetParam();
    {
        pastTheFirstSteps();
        for (const std::string& tab : order) {
            const int32_t id = tab == "staffBtn" ? 1002 : 1003;
            ASSERT_EQ(open(tab.c_str()), id);
            EXPECT_EQ(
                line(),
                game::TutorialScript(main()->xmlData->dialogXML())
                    .lineAt(*game::TutorialScript(main()->xmlData->dialogXML()).firstRowOf(id),
                            "Robin"));
            ASSERT_TRUE(talkToEnd());
            EXPECT_EQ(game::Session::isTutorialOn, 2) << "the stock tab's is still to come";
            ASSERT_TRUE(harness().tap("homeBtn"));
            EXPECT_EQ(open(tab.c_str()), 0) << "told once";
            ASSERT_TRUE(harness().tap("homeBtn"));
        }
        EXPECT_TRUE(main()->tutorialDirector.isStaffTutorialEnd &&
                    main()->tutorialDirector.isBankTutorialEnd);
        EXPECT_FALSE(main()->tutorialDirector.isStockTutorialEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, TabOrderScene,
                         ::testing::Values(std::vector<std::string>{"bankBtn", "staffBtn"},
                                           std::vector<std::string>{"staffBtn", "bankBtn"}),
                         [](const auto& info) { return info.param[0].substr(0, 4) + "First"; });

TEST_F(TabTutorialsScene, TheStockTutorialPointsAtTheOwnHoldingsTab) {
    pastTheFirstSteps();
    main()->tutorialDirector.isStaffTutorialEnd = main()->tutorialDirector.isBankTutorialEnd = true;
    ASSERT_EQ(open("stockBtn"), 1004);
    ASSERT_TRUE(talkToFinger());
    EXPECT_EQ(pointedStep(), 1);
    const int32_t at = cursor();
    ASSERT_TRUE(tapHole());
    EXPECT_EQ(cursor(), at + 1);
    EXPECT_NE(harness().find("tutorialDialogText"), nullptr);
    ASSERT_TRUE(talkToFinger());
    EXPECT_EQ(pointedStep(), 2);
    // The practice holding, a resting company's, asks whether to sell it for nothing; the sale
    // resumes the tutorial at its plain closing line, and the next tap ends it with every tab
    // told.
    const int32_t sale = cursor();
    ASSERT_TRUE(tapHole());
    EXPECT_EQ(cursor(), sale) << "the sale waits for its question";
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([&] { return cursor() == sale + 1 && !busy(); }));
    const game::TutorialScript script(main()->xmlData->dialogXML());
    EXPECT_EQ(script.kindAt(cursor()), game::TutorialScript::Kind::QUIET);
    EXPECT_EQ(line(), script.lineAt(cursor(), "Robin"));
    harness().tap({320, 40});
    EXPECT_FALSE(anyTutorialPiece());
    EXPECT_TRUE(main()->tutorialDirector.isStockTutorialEnd);
    EXPECT_EQ(game::Session::isTutorialOn, 0);
    EXPECT_EQ(open("staffBtn"), 0);
}

}  // namespace
}  // namespace scene
