// One plot of the campus map: its pictures by kind and grade, the animated landmarks, the
// progress bar and reward icon, and taps that a finger straying too far cancels.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "game/app/tables/CampusRules.hpp"
#include "tests/scene/campus/TestCampus.hpp"

namespace scene {
namespace {

using game::BuildingAreaObject;
using game::CampusRules;
using platform::display::Event;
using platform::display::TouchPhase;

class BuildingPlotScene : public TestCampus, public ::testing::WithParamInterface<std::string> {};

TEST_P(BuildingPlotScene, PlotsInEveryState) {
    open(GetParam());
    constexpr int64_t kNow = 1'800'000'000;
    plot(0, 207, 0, 2, 0, kNow - 100);                 // a landmark that moves
    plot(1, 101, 0, 2, 0, -1).toggleRewardIcon(true);  // fame due
    plot(2, 106, 2, 1, kNow - 1000).setOnConstruct(true);
    plots_[2]->refresh(kNow);
    plot(5, 121, 4, 2, 0, -1).toggleRewardIcon(true);  // money due
    plot(6, 213, 0, 1, kNow - 3000).setOnConstruct(true);
    plots_[6]->refresh(kNow);
    plot(8, 301, 0, 2);
    plot(9, 116, 3, 2, 0, kNow - 10).setIsSelected(true);
    plot(10, 136, 1, 2, 0, -1).toggleRewardIcon(true);
    plot(14, 108, 0, 2, 0, -1).toggleRewardIcon(true);  // experience due
    plot(15, 120, 1, 2, 0, kNow);
    plot(16, 140, 2, 2, 0, kNow);
    plot(21, 210, 0, 2, 0, kNow);
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t area = CampusRules::defaultDestructibleBuildingsArea[k];
        if (k == 1) {
            plot(area).setStatus(CampusRules::DEMOLISHED);  // pulled down: no mark
            plots_[area]->setData(std::nullopt);
        } else {
            plot(area, 400 + k, 0, 2);
        }
    }
    EXPECT_FALSE(plots_[4]->areaMark()->visible());
    // Build mode marks the empty plots of kinds 1 and 3, the demolished one too.
    for (int32_t area : CampusRules::BUILDING_ETC_AREA)
        plot(area).setConstructionMode(area % 2 == 0);
    harness().advance(0.5);

    EXPECT_TRUE(plots_[4]->areaMark()->visible());
    EXPECT_TRUE(plots_[18]->areaMark()->visible());
    EXPECT_FALSE(plots_[7]->areaMark()->visible());
    EXPECT_FALSE(plots_[1]->areaMark()->visible());
    EXPECT_EQ(plots_[1]->rewardIcon()->name(), "campus_fame");
    EXPECT_EQ(plots_[5]->rewardIcon()->name(), "campus_money");
    EXPECT_EQ(plots_[14]->rewardIcon()->name(), "campus_exp");
    EXPECT_DOUBLE_EQ(plots_[9]->picture()->alpha(), 0.6);
    EXPECT_DOUBLE_EQ(plots_[2]->progressBar()->value(), 4680 - 1000);
    EXPECT_TRUE(plots_[2]->progressBar()->visible());
    screenshot("campus_plots_" + GetParam() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Editions, BuildingPlotScene, ::testing::Values("ko", "ja"));

class BuildingPlot : public TestCampus {
protected:
    BuildingPlot() { open(); }
};

TEST_F(BuildingPlot, GeneralBuildingsChangeTheirPictureAndDurationWithTheGrade) {
    struct Case {
        int32_t grade;
        std::string picture;
        int32_t requireTime;
    };
    auto& raised = plot(1, 101, 0, 2);
    const double barAboveGradeZero = raised.progressBar()->y();
    const double frameTopAtGradeZero = raised.picture()->boundsInParent().y;
    for (const Case& c : std::vector<Case>{{0, "campus_t101_0", 3600},
                                           {1, "campus_t101_0", 3960},
                                           {2, "campus_t101_1", 4680},
                                           {3, "campus_t101_1", 5400},
                                           {4, "campus_t101_2", 7200}}) {
        // Grade first, as the load sets it, or raised on a standing building: the same plot.
        auto& loaded = plot(2, 101, c.grade, 1);
        raised.setGrade(c.grade);
        for (auto* p : {&loaded, &raised}) {
            EXPECT_EQ(p->picture()->name(), c.picture) << c.grade;
            EXPECT_EQ(p->requireTime(), c.requireTime) << c.grade;
        }
        EXPECT_DOUBLE_EQ(loaded.progressBar()->y(), raised.progressBar()->y());
        loaded.setOnConstruct(true);
        EXPECT_DOUBLE_EQ(loaded.progressBar()->maximum(), c.requireTime);
    }
    // The bar stands 20 above the drawn top of the picture, not above the empty room at the
    // top of its frame; the art of grade 4 is taller and fills its frame.
    EXPECT_GT(barAboveGradeZero + 20, frameTopAtGradeZero);
    EXPECT_LT(raised.progressBar()->y(), barAboveGradeZero);
    const auto pictureBox = raised.picture()->boundsInParent();
    EXPECT_DOUBLE_EQ(raised.progressBar()->y() + 20, pictureBox.y);
    EXPECT_DOUBLE_EQ(pictureBox.bottom(), BuildingAreaObject::PICTURE_BOTTOM);
    EXPECT_DOUBLE_EQ(pictureBox.x, BuildingAreaObject::PICTURE_X);
    EXPECT_EQ(plot(3, 201).requireTime(), 3600);
    EXPECT_EQ(plot(4, 301).requireTime(), 0);
}

TEST_F(BuildingPlot, AnimatedLandmarksMoveOnlyOnceComplete) {
    auto& landmark = plot(0, 207, 0, 1, 1000);
    auto* clip = dynamic_cast<platform::display::MovieClip*>(landmark.picture());
    ASSERT_NE(clip, nullptr);
    harness().advance(1);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(landmark.picture()->texture()->name(), "campus_t207_0");
    landmark.setStatus(CampusRules::COMPLETED_CONSTRUCT);
    harness().advance(0.2);
    EXPECT_GT(clip->currentFrame(), 0);
    EXPECT_EQ(plot(6, 213, 0, 2).picture()->name(), "campus_t213_0");
}

TEST_F(BuildingPlot, OnlyBuildingsThatPayShowARewardIcon) {
    for (int32_t btype : {301, 321, 400}) {
        auto& plain = plot(1, btype, 0, 2);
        plain.toggleRewardIcon(true);
        EXPECT_EQ(plain.rewardIcon(), nullptr) << btype;
        EXPECT_FALSE(plain.isRewardCharged());
    }
    auto& paying = plot(2, 101, 0, 2);
    paying.toggleRewardIcon(true);
    auto* icon = paying.rewardIcon();
    paying.toggleRewardIcon(true);  // no second icon
    EXPECT_EQ(paying.rewardIcon(), icon);
    paying.toggleRewardIcon(false);
    EXPECT_EQ(paying.rewardIcon(), nullptr);
    EXPECT_FALSE(paying.isRewardCharged());
}

TEST_F(BuildingPlot, ATapSelectsOrClaimsAndAFingerStrayingBeyondFiftyCancelsIt) {
    auto& standing = plot(13, 101, 0, 2);
    auto& empty = plot(20);
    std::vector<std::string> heard;
    std::optional<int32_t> heardType;
    for (const char* type : {BuildingAreaObject::ON_SELECTED_AREA, BuildingAreaObject::TAKE_REWARD})
        map_->addEventListener(type, [&](Event& event) {
            heard.push_back(event.type());
            const auto* record = std::any_cast<game::CampusBuilding>(&event.data());
            heardType = record ? std::optional(record->btype) : std::nullopt;
        });
    auto& stage = harness().stage();
    // Presses the middle of a plot, strays `stray` beyond its right edge, comes back, lets go.
    auto press = [&](BuildingAreaObject& p, double stray) {
        heard.clear();
        const auto box = p.bounds(&stage);
        const platform::display::Point middle{box.x + box.width / 2, box.y + box.height / 2};
        stage.touch(TouchPhase::Began, middle);
        stage.touch(TouchPhase::Moved, {box.right() + stray, middle.y});
        stage.touch(TouchPhase::Moved, middle);
        stage.touch(TouchPhase::Ended, middle);
    };

    press(standing, 50);
    EXPECT_EQ(heard, std::vector<std::string>{"onSelectedArea"});
    EXPECT_EQ(heardType, 101);
    press(standing, 51);
    EXPECT_TRUE(heard.empty());
    // An empty plot takes taps on its hidden mark and reports no building.
    press(empty, 0);
    EXPECT_EQ(heard, std::vector<std::string>{"onSelectedArea"});
    EXPECT_EQ(heardType, std::nullopt);

    standing.toggleRewardIcon(true);
    press(standing, 10);
    EXPECT_EQ(heard, std::vector<std::string>{"takeReward"});
    EXPECT_EQ(heardType, 101);

    // Picked in build mode and cancelled: no longer a building of that type.
    auto& picked = plot(22);
    picked.setData(building(121));
    EXPECT_EQ(picked.buildType(), 121);
    picked.setData(std::nullopt);
    EXPECT_EQ(picked.buildType(), -1);
    EXPECT_EQ(picked.picture(), nullptr);
}

}  // namespace
}  // namespace scene
