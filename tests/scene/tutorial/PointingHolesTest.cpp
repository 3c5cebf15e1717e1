// Every tutorial played on the phone of the design height, the tablet and the tall phone: at
// each pointing row the middle of the hole lies on the control the secretary names, and that
// control is what the finger touches there.
#include <set>
#include <string>
#include <tuple>

#include "platform/display/Stage.hpp"
#include "tests/scene/tutorial/TutorialScene.hpp"

namespace scene {
namespace {

using game::TutorialProgress;

// The control each pointing row names, by the name it has on the screen as built.
struct NamedControl {
    int32_t dialogId;
    int32_t indicate;
    const char* control;
};

constexpr NamedControl kControls[] = {
    {1001, 1, "applicantsListBtn"},
    {1001, 2, "hireApplicantBtn"},
    {1001, 3, "yesBtn"},
    {1001, 4, "homeBtn"},
    {1001, 5, "floorBtn1"},
    {1001, 6, "officeDesk1"},
    {1001, 7, "staffBox0"},
    {1001, 8, "placementBtn"},
    {1001, 9, "officeDesk2"},
    {1001, 10, "staffBox1"},
    {1001, 11, "placementBtn"},
    {1001, 12, "startBtn1"},
    {1001, 13, "floorBtn1"},
    {1001, 14, "immediateCompleteBtn1"},
    {1001, 15, "yesBtn"},
    {1001, 16, "getMoneyBtn1"},
    {1001, 17, "homeBtn"},
    {1001, 18, "lockBtn"},
    {1001, 19, "yesBtn"},
    {1001, 20, "buildCompleteBtn"},
    {1001, 21, "yesBtn"},
    {1004, 1, "stockOwnTab"},
    {1004, 2, "stockSellBtn"},
    // The catalogue's first entry; the plot beside the company's tower.
    {1005, 1, "campus_btnBuild"},
    {1005, 2, "constructBtn"},
    {1005, 3, "campusPlot9"},
    {1005, 4, "campus_btnConfirm"},
};

const char* controlOf(int32_t dialogId, int32_t indicate) {
    for (const NamedControl& named : kControls)
        if (named.dialogId == dialogId && named.indicate == indicate) return named.control;
    return nullptr;
}

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{640, 1136}, {1536, 2048}, {1080, 2340}};

class PointingHolesScene : public TutorialScene,
                           public ::testing::WithParamInterface<std::tuple<int32_t, Shape>> {
protected:
    // The finger of the row at the cursor: the hole's middle is on the named control and the
    // control takes the touch there.
    void expectHoleOnItsControl(int32_t dialogId) {
        const int32_t indicate = pointedStep();
        const char* name = controlOf(dialogId, indicate);
        ASSERT_NE(name, nullptr) << dialogId << "/" << indicate << " names no control";
        auto* control = harness().find(name);
        ASSERT_NE(control, nullptr) << name << " is not on the screen";
        const auto hole = harness().find("tutorialHole")->bounds(&harness().stage());
        const platform::display::Point middle{hole.x + hole.width / 2, hole.y + hole.height / 2};
        EXPECT_TRUE(control->bounds(&harness().stage()).contains(middle))
            << dialogId << "/" << indicate << ": the hole's middle " << middle.x << "," << middle.y
            << " is off " << control->describe() << " at " << control->bounds(&harness().stage()).x
            << "," << control->bounds(&harness().stage()).y;
        auto* top = harness().stage().hitTest(middle);
        EXPECT_TRUE(top == control || (top && control->isAncestorOf(*top)))
            << dialogId << "/" << indicate << ": " << name << " lies under "
            << (top ? top->describe() : "nothing");
        met_.insert(indicate);
    }
    // Plays the tutorial on screen to its end by tapping each hole.
    void playThrough(int32_t dialogId) {
        for (int rows = 0; rows < 40 && talkToFinger(); ++rows) {
            expectHoleOnItsControl(dialogId);
            if (HasFailure()) return;
            ASSERT_TRUE(tapHole()) << dialogId << "/" << pointedStep();
            // The practice holding's sale asks first.
            if (dialogId == TutorialProgress::STOCK_TAB && harness().find("yesBtn")) {
                ASSERT_TRUE(harness().tap("yesBtn"));
                ASSERT_TRUE(runUntil([this] { return !fingerShown() && !busy(); }));
            }
        }
        EXPECT_FALSE(anyTutorialPiece()) << "the tutorial ran to its end";
    }
    std::set<int32_t> met_;
};

TEST_P(PointingHolesScene, EveryHoleLiesOnTheControlItsStepNames) {
    const auto [dialogId, shape] = GetParam();
    device_.screenWidth = shape.width;
    device_.screenHeight = shape.height;
    switch (dialogId) {
        case TutorialProgress::FIRST_STEPS:
            newPlayer();
            break;
        case TutorialProgress::STOCK_TAB:
            pastTheFirstSteps();
            main()->tutorialDirector.isStaffTutorialEnd =
                main()->tutorialDirector.isBankTutorialEnd = true;
            ASSERT_TRUE(harness().tap("stockBtn"));
            ASSERT_TRUE(settled());
            break;
        default:
            campusPlayer();
            break;
    }
    ASSERT_EQ(main()->tutorialDirector.tutorialDialogId, dialogId);
    playThrough(dialogId);
    // Every pointing row of the script was met.
    const game::TutorialScript script(main()->xmlData->dialogXML());
    for (int32_t row = *script.firstRowOf(dialogId); script.idAt(row) == dialogId; ++row)
        if (script.kindAt(row) == game::TutorialScript::Kind::POINTING) {
            EXPECT_TRUE(met_.count(script.indicateAt(row))) << "no finger met at row " << row;
        }
}

INSTANTIATE_TEST_SUITE_P(Tutorials, PointingHolesScene,
                         ::testing::Combine(::testing::Values(TutorialProgress::FIRST_STEPS,
                                                              TutorialProgress::STOCK_TAB,
                                                              TutorialProgress::CAMPUS),
                                            ::testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             const Shape shape = std::get<1>(info.param);
                             return std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(shape.width) + "x" +
                                    std::to_string(shape.height);
                         });

}  // namespace
}  // namespace scene
