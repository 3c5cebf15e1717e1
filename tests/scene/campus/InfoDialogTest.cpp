// The plot info popup: what it shows by kind, grade and state, its countdowns against the
// plot's own, and its two actions handed back to the campus.
#include <filesystem>
#include <string>
#include <vector>

#include "game/Main.hpp"
#include "game/app/tables/CampusRules.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/display/TextField.hpp"
#include "tests/scene/campus/TestCampus.hpp"

namespace scene {
namespace {

using game::InfoDialog;
using game::Root;

// Puts plots into chosen states, opens the shared plot popup on them and reads back its named
// display objects, panel height and button taps through the harness. A test builds a plot with
// plot(), shows it with openFor(), then steps time by handing later seconds to updateProgress().
// The two popup callbacks write into fixture fields, which the tests check after a tap. Start
// times are set relative to this fixed second, so the expected countdown texts are exact.
constexpr int64_t kNow = 1'800'000'000;

class InfoDialogScene : public TestCampus {
protected:
    // Launching here means a fatal assertion inside open() keeps GoogleTest from running the test
    // body at all.
    InfoDialogScene() { open(); }

    InfoDialog& dialog() { return InfoDialog::getInstance(); }
    std::string textOf(const std::string& name) {
        auto* field = dynamic_cast<platform::display::TextField*>(harness().find(name));
        return field ? field->text() : "<none>";
    }
    bool shows(const std::string& name) { return harness().find(name) != nullptr; }
    // Opens the popup for a plot as the campus does: with its grade, refreshed at once.
    void openFor(game::BuildingAreaObject& p, int64_t now = kNow) {
        dialog().show(
            p, p.grade(), [this] { ++upgrades; },
            [this](game::BuildingAreaObject& finished) {
                finishedArea = finished.areaId();
                // Records the popup and window state from inside the callback, because a check
                // made after the tap could not tell which came first, the closing or the callback.
                popupUpAtCallback = dialog().isShown() || game::Main::isWindowOpen();
            });
        dialog().updateProgress(now);
        harness().frame();
    }

    int upgrades = 0;
    // Starts as no plot's area id, and the flag below starts true, so a callback that never runs
    // fails both expectations.
    int32_t finishedArea = -1;
    bool popupUpAtCallback = true;
};

TEST_F(InfoDialogScene, LevelBonusAndRewardFollowTheGrade) {
    const std::string bonus = Root::SYS_TXT["CAMPUS_BONUS_REWARD"];
    struct Case {
        int32_t btype, grade;
        std::string level, amount;
    };
    // The shown level is the grade plus one, and grade 0 has no bonus part. For building 101 the
    // base reward is 18: a 30% bonus gives 23.4, shown as 23, and 100% gives 36. Building 136
    // covers a reward written as a range.
    for (const Case& c : std::vector<Case>{
             {101, 2, "LV 3  ( " + bonus + " : 30% )", " 23"},
             {101, 0, "LV 1", " 18"},
             {101, 4, "LV 5  ( " + bonus + " : 100% )", " 36"},
             {136, 1, "LV 2  ( " + bonus + " : 10% )",
              " 253" + Root::SYS_TXT["RANGE_MARK"] + "11220"},
         }) {
        // Every case reuses area 1, so plot() resets the same object to the next building and
        // grade; the popup is closed at the end of each pass.
        auto& p = plot(1, c.btype, c.grade, 2, 0, kNow - 60);
        openFor(p);
        EXPECT_EQ(textOf("infoLevel"), c.level);
        const auto& building = *p.data();
        EXPECT_EQ(textOf("infoReward"),
                  game::NumberFormat::secondToHour_elapsed(building.rewardTerm) +
                      Root::SYS_TXT["INFO_BUILD_REWARD_0"] +
                      game::CampusData::checkRewardType(building.reward) + c.amount +
                      Root::SYS_TXT["INFO_BUILD_REWARD_1"]);
        EXPECT_EQ(textOf("infoName"), building.name);
        ASSERT_TRUE(harness().tap("closeBtn"));
        EXPECT_FALSE(game::Main::isWindowOpen());
    }
}

TEST_F(InfoDialogScene, AnUpgradeUnderWayShowsTheNewGradeAndItsCountdown) {
    // From grade 1 to 2: the plot already has the new grade.
    auto& p = plot(2, 106, 2, 1, kNow - 100);
    openFor(p);
    EXPECT_TRUE(game::Main::isWindowOpen());
    EXPECT_EQ(textOf("infoLevel"), "LV 3  ( " + Root::SYS_TXT["CAMPUS_BONUS_REWARD"] + " : 30% )");
    // The picture's suffix is not the grade: grade 2 shows _1 here, and grade 4 of building 101
    // shows _2 further down.
    EXPECT_TRUE(shows("campus_t106_1"));
    EXPECT_TRUE(shows("immediateCompleteBtn"));
    // The upgrade started 100 seconds before kNow, so 4,580 of its 4,680 seconds remain.
    EXPECT_EQ(textOf("constructCountdown"), Root::SYS_TXT["CAMPUS_REMAIN_COMP_CONSTRUCT"] + ": " +
                                                game::NumberFormat::secondToHour(4680 - 100));
    screenshot("campus_info_construct_ja.png");

    // The tinted upgrade ignores taps; finishing at once closes first, then hands the plot on.
    ASSERT_TRUE(harness().tap("upgradeBtn"));
    EXPECT_EQ(upgrades, 0);
    EXPECT_TRUE(dialog().isShown());
    ASSERT_TRUE(harness().tap("immediateCompleteBtn"));
    EXPECT_EQ(finishedArea, 2);
    EXPECT_FALSE(popupUpAtCallback);
}

TEST_F(InfoDialogScene, BarCountdownAndCompletionEndOnTheSameSecond) {
    // An upgrade to grade 1 takes the factored 3,960 seconds everywhere.
    const int64_t start = kNow;
    auto& p = plot(3, 101, 1, 1, start);
    p.setOnConstruct(true);
    openFor(p, start);
    auto* popupBar = dynamic_cast<platform::ui::ProgressBar*>(harness().find("infoProgressBar"));
    ASSERT_NE(popupBar, nullptr);
    EXPECT_DOUBLE_EQ(popupBar->maximum(), 3960);
    EXPECT_DOUBLE_EQ(p.progressBar()->maximum(), 3960);
    // Crosses the end one second at a time: 3,959 seconds in, everything still counts, and at
    // 3,960 the plot is due, its bar is at zero and the popup's countdown, bar and finish button
    // are gone. The plot and the popup are each given the same second, so a boundary that differs
    // by one in either shows up.
    for (int64_t now = start + 3957; now <= start + 3962; ++now) {
        p.refresh(now);
        dialog().updateProgress(now);
        const bool counting = now < start + 3960;
        EXPECT_EQ(p.isConstructionDue(now), !counting) << now - start;
        EXPECT_EQ(p.progressBar()->value() > 0, counting) << now - start;
        EXPECT_EQ(shows("constructCountdown"), counting) << now - start;
        EXPECT_EQ(shows("infoProgressBar"), counting) << now - start;
        EXPECT_EQ(shows("immediateCompleteBtn"), counting) << now - start;
    }
    // Once the countdown is over the upgrade responds again.
    ASSERT_TRUE(harness().tap("upgradeBtn"));
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(dialog().isShown());
    // A completion report on its way (start time 0) is no longer due.
    p.setStartTime(0);
    EXPECT_FALSE(p.isConstructionDue(start + 4000));
}

TEST_F(InfoDialogScene, RewardCountdownAndADueReward) {
    // Status 2 with a reward start time counts towards the reward: 200 of 7,200 seconds have
    // passed, leaving 7,000.
    auto& counting = plot(4, 121, 0, 2, 0, kNow - 200);
    openFor(counting);
    EXPECT_EQ(textOf("rewardCountdown"), Root::SYS_TXT["CAMPUS_REMAIN_COMP_REWARD"] + ": " +
                                             game::NumberFormat::secondToHour(7200 - 200));
    dialog().updateProgress(kNow - 200 + 7200);
    EXPECT_EQ(textOf("rewardCountdown"), Root::SYS_TXT["CAMPUS_AVAIL_REWARD"]);
    screenshot("campus_info_reward_ja.png");
    ASSERT_TRUE(harness().tap("closeBtn"));

    // A reward start of -1 shows the reward as available at once, with no time to count.
    auto& due = plot(5, 121, 0, 2, 0, -1);
    openFor(due);
    EXPECT_EQ(textOf("rewardCountdown"), Root::SYS_TXT["CAMPUS_AVAIL_REWARD"]);
    // Opened again: the same popup, nothing left of the first opening.
    const int children = dialog().numChildren();
    // Shown again without closing first, so leftover children or a second modal entry would raise
    // the counts below.
    openFor(due);
    EXPECT_EQ(dialog().numChildren(), children);
    EXPECT_EQ(game::ModalStack::count(), 1);
}

TEST_F(InfoDialogScene, LandmarksAndTopGradesOfferNoUpgrade) {
    auto& landmark = plot(6, 207, 0, 2, 0, kNow - 10);
    openFor(landmark);
    EXPECT_FALSE(shows("upgradeBtn"));
    EXPECT_FALSE(shows("infoLevel"));
    // Child 0 is the background panel, which has its own height for landmarks, unlike the
    // top-grade plot below.
    EXPECT_DOUBLE_EQ(dialog().getChildAt(0)->height(), InfoDialog::LANDMARK_PANEL_HEIGHT);
    EXPECT_TRUE(shows("campus_t207_0"));
    screenshot("campus_info_landmark_ja.png");
    ASSERT_TRUE(harness().tap("closeBtn"));

    auto& top = plot(7, 101, 4, 2, 0, kNow - 10);
    openFor(top);
    auto* upgrade = harness().find("upgradeBtn");
    ASSERT_NE(upgrade, nullptr);
    // At the top grade the button stays but is dimmed, and a tap neither calls back nor closes the
    // popup; a landmark has no button at all.
    EXPECT_DOUBLE_EQ(upgrade->alpha(), 0.6);
    EXPECT_DOUBLE_EQ(dialog().getChildAt(0)->height(), InfoDialog::PANEL_HEIGHT);
    EXPECT_TRUE(shows("campus_t101_2"));
    ASSERT_TRUE(harness().tap("upgradeBtn"));
    EXPECT_EQ(upgrades, 0);
    EXPECT_TRUE(dialog().isShown());
}

TEST_F(InfoDialogScene, ClosingLeavesNothingBehind) {
    auto& p = plot(8, 106, 1, 1, kNow - 100);
    openFor(p);
    ASSERT_TRUE(harness().tap("closeBtn"));
    harness().frame();
    // The baseline is taken after one full opening and closing, so objects made once and kept are
    // already counted and only what the second round leaves behind can change the number.
    const long live = platform::core::RefCounted::liveCount();
    openFor(p);
    dialog().updateProgress(kNow + 5000);  // the countdown ends with the popup up
    ASSERT_TRUE(harness().tap("closeBtn"));
    harness().frame();
    EXPECT_EQ(platform::core::RefCounted::liveCount(), live);
    EXPECT_FALSE(game::Main::isWindowOpen());
}

// Derives from TestCampus directly because InfoDialogScene's constructor already opens the default
// edition, while here the parameter picks it.
class InfoDialogEditions : public TestCampus, public ::testing::WithParamInterface<std::string> {};

// An upgrade under way, drawn in the edition's font: the picture shows the building's name,
// its grade and reward, the upgrade's countdown and bar, and the popup's buttons.
TEST_P(InfoDialogEditions, Screenshot) {
    open(GetParam());
    auto& p = plot(10, 136, 2, 1, kNow - 500);
    InfoDialog::getInstance().show(p, p.grade());
    // Brings the countdown and bar to 500 seconds into the upgrade before the picture is taken.
    InfoDialog::getInstance().updateProgress(kNow);
    const std::string name = "campus_info_" + GetParam() + ".png";
    screenshot(name);
    // Reads the file that screenshot() has just written, so the path must match the folder used
    // there.
    expectDrawn((std::filesystem::path(TB_BINARY_DIR) / "screenshots" / name).string(),
                {"infoName", "infoLevel", "infoReward", "constructCountdown", "infoProgressBar",
                 "upgradeBtn", "immediateCompleteBtn", "closeBtn"});
}

// The parameter is also part of the file name, so the editions do not overwrite each other's
// picture.
INSTANTIATE_TEST_SUITE_P(Editions, InfoDialogEditions, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace scene
