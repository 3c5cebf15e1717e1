// The home tower's pictures and controls for a number of open floors: positions, the next floor
// with its price or its countdown, the gauges and reward buttons, and how it looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/view/tower/TowerArt.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::ProjectGauge;
using game::TowerArt;
using game::TowerGeometry;
using platform::core::makeRef;

constexpr double kStageHeight = 1136;

struct TowerScene {
    explicit TowerScene(const char* language = "ko")
        : scene({"graphics", language == std::string("ja") ? "ui_ja" : "ui_ko"}, kStageHeight) {
        game::AppSettings::sysLanguage = language;
        game::AppSettings::fontName = language;
        platform::display::FontRegistry::registerFont(
            "ja", std::string(TB_BINARY_DIR) + "/assets/fonts/NotoSansCJK-Regular.ttc");
    }
    TowerArt build(const TowerArt::Plan& plan) {
        container = makeRef<platform::ui::ScrollContainer>(640, kStageHeight - 106 - 80);
        container->setY(106);
        scene.stage().addChild(container);
        return TowerArt(container->content(), plan);
    }
    sharedui::SharedUiScene scene;
    platform::core::Ref<platform::ui::ScrollContainer> container;
};

TowerArt::Plan plan(int32_t floors, int32_t top = 40) {
    TowerArt::Plan p;
    p.openFloors = floors;
    p.topFloor = top;
    p.upgradeLevels.assign(floors + 1, 0);
    p.nextFloor.requireMoney = 1250000;
    p.nextFloor.requireTime = 3600;
    return p;
}

TEST(TowerArt, FloorsStandAtTheirPlacesOverOneBatch) {
    for (const int32_t n : {1, 9, 10, 25, 40}) {
        SCOPED_TRACE(n);
        TowerScene t;
        TowerArt art = t.build(plan(n, 41));
        // Every floor, the lobby's sign and the next floor in the one batch under everything.
        EXPECT_EQ(art.batch().numQuads(), (n + 1) + 1 + 1);
        EXPECT_EQ(t.container->content().getChildIndex(&art.batch()), 0);
        ASSERT_EQ(art.floorYelloBtnArray.size(), static_cast<size_t>(n + 1));
        for (int32_t f = 1; f <= n; ++f) {
            EXPECT_DOUBLE_EQ(art.floorYelloBtnArray[f]->y(), 216.0 * (n + 1 - f) + 40);
            EXPECT_EQ(t.container->content().getChildIndex(art.floorYelloBtnArray[f].get()), f);
        }
        EXPECT_DOUBLE_EQ(TowerGeometry::lobbyTop(n), 216.0 * (n + 1) + 40);
        EXPECT_EQ(TowerGeometry::hasParking(n), n >= 10);
        // The tower ends at the foot of the floor under the lobby: the ground below ten
        // floors, down to the view's foot at least; the parking floor (laid by the game) from
        // ten on.
        EXPECT_DOUBLE_EQ(TowerGeometry::foot(n), TowerGeometry::lobbyTop(n) + 432);
        const double end = t.container->content().bounds(&t.container->content()).bottom();
        const double ground = std::max(TowerGeometry::foot(n), t.container->viewHeight());
        // (A floor's picture reaches a rounding step into the one below.)
        EXPECT_NEAR(end, n < 10 ? ground : TowerGeometry::parkingTop(n), 2);
        EXPECT_DOUBLE_EQ(TowerGeometry::returningScroll(n, 950), 216.0 * (n + 3) - 914);
        // A view too short for the lobby and the room under it shows floor 1 whole at its top.
        EXPECT_DOUBLE_EQ(TowerGeometry::returningScroll(n, 560), TowerGeometry::floorTop(1, n));
    }
}

TEST(TowerArt, NextFloorShowsItsPriceOrItsCountdownOrTheLockAlone) {
    {
        TowerScene t;
        TowerArt art = t.build(plan(3));
        EXPECT_TRUE(art.lockBtn->visible());
        EXPECT_EQ(art.moneyNumTextOnEmptyFloor->text(), "1,250,000");
        EXPECT_TRUE(art.moneyNumTextOnEmptyFloor->visible());
        EXPECT_FALSE(art.buildCompleteBtn->visible());
        EXPECT_FALSE(art.remainOfficeBuildTimeText->visible());
        EXPECT_FALSE(art.refreshConstruction(100));
    }
    {
        TowerScene t;
        TowerArt::Plan building = plan(3);
        building.nextFloor.buildStartTime = 1000;
        TowerArt art = t.build(building);
        EXPECT_FALSE(art.lockBtn->visible());
        EXPECT_FALSE(art.moneyNumTextOnEmptyFloor->visible());
        EXPECT_TRUE(art.buildCompleteBtn->visible());
        EXPECT_FALSE(art.refreshConstruction(1000 + 1800));
        EXPECT_EQ(art.remainOfficeBuildTimeText->text(), "30m 0s");
        EXPECT_DOUBLE_EQ(art.buildOfficeBlueGage->width(), 39);
        EXPECT_TRUE(art.refreshConstruction(1000 + 3600));
        EXPECT_DOUBLE_EQ(art.buildOfficeBlueGage->width(), 0);
        EXPECT_TRUE(art.refreshConstruction(1000 + 9000));
        EXPECT_EQ(art.remainOfficeBuildTimeText->text(), "0s");
    }
    {
        TowerScene t;
        TowerArt art = t.build(plan(25, 25));
        EXPECT_TRUE(art.lockBtn->visible());
        EXPECT_EQ(art.moneyNumTextOnEmptyFloor, nullptr);
        EXPECT_EQ(art.buildCompleteBtn, nullptr);
    }
}

TEST(ProjectGauge, RewardButtonCountdownOrNothing) {
    using Shows = ProjectGauge::Shows;
    const ProjectGauge none = ProjectGauge::of({});
    EXPECT_EQ(none.shows, Shows::Nothing);

    const ProjectGauge running = ProjectGauge::of({{4, false, 600, 150}});
    EXPECT_EQ(running.shows, Shows::Countdown);
    EXPECT_EQ(running.remainingText, "2m 30s");
    EXPECT_DOUBLE_EQ(running.barWidth, 19.5);
    EXPECT_TRUE(running.finishedNow.empty());

    const ProjectGauge runOut = ProjectGauge::of({{5, false, 600, -20}});
    EXPECT_EQ(runOut.shows, Shows::Countdown);
    EXPECT_EQ(runOut.remainingText, "0s");
    EXPECT_DOUBLE_EQ(runOut.barWidth, 0);
    EXPECT_EQ(runOut.finishedNow, std::vector<int32_t>{5});

    const ProjectGauge done = ProjectGauge::of({{3, true, 600, 0}});
    EXPECT_EQ(done.shows, Shows::RewardButton);
    EXPECT_EQ(done.remainingText, "0s");

    EXPECT_DOUBLE_EQ(ProjectGauge::of({{0, false, 0, 10}}).barWidth, 0);
}

TEST(TowerArt, GaugesFollowTheirFloors) {
    TowerScene t;
    TowerArt art = t.build(plan(3));
    ASSERT_EQ(art.getRewardBtnArray.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(art.getRewardBtnArray[i]->visible());
        EXPECT_FALSE(art.projectGageBackImgArray[i]->visible());
    }
    art.showGauge(1, ProjectGauge::of({{0, true, 600, 0}}));
    art.showGauge(2, ProjectGauge::of({{3, false, 600, 300}}));
    art.showGauge(4, ProjectGauge::of({{9, true, 600, 0}}));  // no such floor
    EXPECT_TRUE(art.getRewardBtnArray[0]->visible());
    EXPECT_FALSE(art.projectGageBackImgArray[0]->visible());
    EXPECT_FALSE(art.getRewardBtnArray[1]->visible());
    EXPECT_TRUE(art.projectRemainTimeArray[1]->visible());
    EXPECT_EQ(art.projectRemainTimeArray[1]->text(), "5m 0s");
    EXPECT_DOUBLE_EQ(art.projectRedGageArray[1]->width(), 39);
    EXPECT_DOUBLE_EQ(art.getRewardBtnArray[1]->y(), TowerGeometry::floorTop(2, 3) + 60);
}

// How the tower looks, for a person to open: from the top a new player's, one building its
// tenth floor and the full Japanese tower, where the lock stands alone; the full Korean one
// from a returning player's view of the lobby.
TEST(TowerArt, Screenshots) {
    struct Shot {
        const char* language;
        int32_t floors;
        int32_t top;
        bool fromTop;
    };
    const auto folder = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    for (const Shot s : {Shot{"ja", 1, 25, true}, Shot{"ja", 9, 25, true}, Shot{"ja", 25, 25, true},
                         Shot{"ko", 40, 40, false}}) {
        TowerScene t(s.language);
        TowerArt::Plan p = plan(s.floors, s.top);
        for (size_t f = 0; f < p.upgradeLevels.size(); ++f) p.upgradeLevels[f] = f % 3;
        p.nextFloor.buildStartTime = s.floors == 9 ? std::optional<int64_t>(0) : std::nullopt;
        TowerArt art = t.build(p);
        art.refreshConstruction(1200);
        // A finished project under a running one, on the floors in view.
        const int32_t shown = s.fromTop ? s.floors - 1 : 1;
        art.showGauge(shown, ProjectGauge::of({{0, true, 600, 0}}));
        art.showGauge(shown + 1, ProjectGauge::of({{3, false, 600, 400}}));
        if (!s.fromTop)
            t.container->setVerticalScrollPosition(
                TowerGeometry::returningScroll(s.floors, t.container->viewHeight()));
        t.scene.harness.frame();
        const std::string name =
            std::string("tower_") + s.language + "_" + std::to_string(s.floors) + ".png";
        EXPECT_TRUE(t.scene.harness.screenshot((folder / name).string()));
        // What the picture must hold: the floor's art behind the running project's countdown,
        // which tells its time, and the finished one's reward button.
        SCOPED_TRACE(name);
        auto* countdown = t.scene.harness.find("projectRemainTime" + std::to_string(shown + 1));
        ASSERT_NE(countdown, nullptr);
        EXPECT_EQ(static_cast<platform::display::TextField*>(countdown)->text(), "6m 40s");
        const auto box = countdown->bounds(&t.scene.stage());
        EXPECT_NE(t.scene.harness.pixel({box.x + 2, box.y + box.height + 30}),
                  t.scene.stage().color());
        if (shown >= 1) {
            EXPECT_NE(t.scene.harness.find("getRewardBtn" + std::to_string(shown)), nullptr);
        }
    }
}

}  // namespace
