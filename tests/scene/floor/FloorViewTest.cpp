// The floor view of a returning player's first floor, opened from the home tower, with staff
// at three desks and the short project running.
#include <filesystem>
#include <string>

#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/WindowIds.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

class FloorViewScene : public GameScene {
protected:
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
    bool shown(const std::string& name) {
        auto* object = harness().find(name);
        for (auto* o = object; o; o = o->parent())
            if (!o->visible()) return false;
        return object != nullptr;
    }
};

TEST_F(FloorViewScene, OpenedFromTheTowerItShowsTheStaffAndTheRunningProject) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
        // The CEO sits at desk 1 from the sign-up on; two more join him at desks 3 and 2.
        for (const auto& [slot, id, room] : {std::tuple{1, 1003, 3}, std::tuple{2, 3005, 2}})
            db.prepare("INSERT INTO staff VALUES (?1, ?2, ?3, 0, 1, ?4, 0, 20)")
                .bind(1, account)
                .bind(2, slot)
                .bind(3, id)
                .bind(4, room)
                .run();
        db.prepare("INSERT INTO projects VALUES (?1, 0, 99, ?2, 0)")
            .bind(1, account)
            .bind(2, game::Session::timeStampFromServer - 100)
            .run();
    }));
    game::Main& m = *main();
    ASSERT_TRUE(harness().tap("floorBtn1"));
    harness().frame();
    EXPECT_EQ(m.windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
    ASSERT_NE(m.floorRoom->floorView, nullptr);
    EXPECT_EQ(m.floorRoom->floorView->floor(), 1);
    EXPECT_EQ(m.home->homeTower, nullptr);
    for (const char* portrait : {"staff1001_01", "staff1003_01", "staff3005_01"})
        EXPECT_TRUE(shown(portrait)) << portrait;
    // Own jobs at level 1 for the CEO and the creative, a creative designing: 52 + 24 + 23.
    EXPECT_TRUE(showsText("52+24+23+0"));
    EXPECT_TRUE(showsText("99"));
    EXPECT_TRUE(showsText("+10%"));
    EXPECT_TRUE(shown("immediateCompleteBtn1"));
    EXPECT_FALSE(shown("startBtn1"));
    EXPECT_FALSE(shown("startBtn2"));
    EXPECT_FALSE(shown("projectCard3"));
    EXPECT_TRUE(shown("upgradeBtn"));

    // The tick counts the card down.
    const std::string before = m.floorRoom->floorView->projCurrentRemainTimeTextArray[0]->text();
    EXPECT_NE(before, "--h --m --s");
    harness().advance(1.0);
    EXPECT_NE(m.floorRoom->floorView->projCurrentRemainTimeTextArray[0]->text(), before);
    screenshot("floor_view_running.png");
    m.floorRoom->floorView->officeControlScrollContainer->setVerticalScrollPosition(
        m.floorRoom->floorView->officeControlScrollContainer->maxVerticalScrollPosition());
    harness().frame();
    screenshot("floor_view_cards.png");

    // Home leaves the view and builds the tower again.
    ASSERT_TRUE(harness().tap("homeBtn"));
    EXPECT_EQ(m.windowRouter.current(), game::screens::HOME_WINDOW);
    EXPECT_EQ(m.floorRoom->floorView, nullptr);
    EXPECT_EQ(harness().find("startBtn1"), nullptr);
}

}  // namespace
}  // namespace scene
