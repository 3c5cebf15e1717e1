// The busy screens of a player with a full tower cost a handful of draw calls a frame: home
// with its 40 floors, staff and bars, the floor view, the staff window and the lobby.
#include <filesystem>
#include <functional>
#include <string>

#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/WindowIds.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/RecordingBackend.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

constexpr int kMostDrawCalls = 12;

struct Screen {
    const char* name;
    // Opens the screen from home; null for home itself.
    std::function<bool(platform::testing::Harness&, game::Main&)> open;
};
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

class DrawCallsScene : public GameScene, public ::testing::WithParamInterface<Screen> {
protected:
    // A returning player with 40 open floors and staff at the desks of the lower ones.
    void fullTower() {
        ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
            openFloors(db, account, 40);
            for (int32_t slot = 1; slot < 20; ++slot)
                db.prepare("INSERT INTO staff VALUES (?1, ?2, ?3, 1200, ?4, ?5, 0, 40)")
                    .bind(1, account)
                    .bind(2, slot)
                    .bind(3, slot % 2 ? 2001 + slot : 3001 + slot)
                    .bind(4, slot / 4 + 1)
                    .bind(5, slot % 4 + 1)
                    .run();
        }));
        harness().advance(1.0);
    }
    int drawCalls() {
        platform::render::RecordingBackend backend;
        platform::render::Painter painter(backend);
        const auto& stage = harness().stage();
        painter.renderStage(stage, platform::render::Viewport::fit(
                                       stage.stageWidth(), stage.stageHeight(),
                                       int(stage.stageWidth()), int(stage.stageHeight())));
        return painter.drawCalls();
    }
};

TEST_P(DrawCallsScene, AFrameTakesAHandfulOfDrawCalls) {
    fullTower();
    game::Main& m = *main();
    ASSERT_EQ(m.tower.currentMaxFloorNum, 40);
    if (GetParam().open) {
        // The lobby and the lowest floors, where the staff sit, in the middle of the screen.
        auto* floor1 = harness().find("floorBtn1");
        ASSERT_NE(floor1, nullptr);
        m.home->homeTower->setVerticalScrollPosition(m.home->homeTower->verticalScrollPosition() +
                                                     floor1->localToGlobal({0, 0}).y - 500);
        harness().frame();
        ASSERT_TRUE(GetParam().open(harness(), m));
        harness().advance(0.5);
    }
    EXPECT_LE(drawCalls(), kMostDrawCalls);
    const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(harness().screenshot(
        (shots / (std::string("draw_calls_") + GetParam().name + ".png")).string()));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DrawCallsScene,
    ::testing::Values(Screen{"home", nullptr},
                      Screen{"floorView",
                             [](platform::testing::Harness& h, game::Main& m) {
                                 return h.tap("floorBtn1") &&
                                        m.windowRouter.current() ==
                                            game::screens::OFFICE_CONTROL_WINDOW;
                             }},
                      Screen{"staffWindow",
                             [](platform::testing::Harness& h, game::Main& m) {
                                 return h.tap("staffBtn") &&
                                        m.windowRouter.current() == game::screens::STAFF_WINDOW;
                             }},
                      Screen{"lobby",
                             [](platform::testing::Harness& h, game::Main& m) {
                                 return h.tap("lobbySignBtn") &&
                                        m.windowRouter.current() ==
                                            game::screens::LOBBY_APPLICANT_WINDOW;
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scene
