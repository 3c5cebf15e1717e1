// The animated home of a loaded player: a working floor's staff seated at their desks, the other
// floors' staff on their feet, the clatter on while anyone types.
#include <filesystem>
#include <string>

#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/view/figures/FigureState.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

TEST_F(GameScene, AWorkingFloorSitsAndTheOthersWalkAbout) {
    ASSERT_TRUE(returningPlayer("ko", [this](server::Database& db, int64_t account) {
        for (int floor = 2; floor <= 3; ++floor)
            db.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)")
                .bind(1, account)
                .bind(2, floor)
                .run();
        // Floors 2 and 3 full; floor 2 works on its first project.
        int slot = 1;
        for (int floor = 2; floor <= 3; ++floor)
            for (int room = 1; room <= 4; ++room, ++slot)
                db.prepare("INSERT OR REPLACE INTO staff VALUES (?1, ?2, ?3, 0, ?4, ?5, 0, ?6)")
                    .bind(1, account)
                    .bind(2, slot)
                    .bind(3, 2000 + slot)
                    .bind(4, floor)
                    .bind(5, room)
                    .bind(6, slot * 12)
                    .run();
        // Started just now on the server's clock, so that it is still running.
        db.prepare("INSERT INTO projects VALUES (?1, 3, 40, ?2, 0)")
            .bind(1, account)
            .bind(2, serverClock().epochSeconds())
            .run();
    }));
    for (int frame = 0; frame < 120; ++frame) harness().frame();
    game::Main& m = *main();
    int seated = 0, standing = 0;
    for (size_t slot = 1; slot <= 8; ++slot) {
        ASSERT_NE(m.home->homeFigures->staffArtArray.at(slot), nullptr) << slot;
        const bool works = m.figures.staffStateArray[slot] == game::FigureState::SIT;
        (works ? seated : standing) += 1;
        EXPECT_EQ(m.home->homeFigures->staffSitArtArray[slot]->visible(), works) << slot;
        EXPECT_EQ(m.home->homeFigures->staffArtArray[slot]->visible(), !works) << slot;
    }
    EXPECT_EQ(seated, 4);
    EXPECT_EQ(standing, 4);
    EXPECT_EQ(m.figures.countSittingStaff, 4);
    EXPECT_DOUBLE_EQ(m.sounds.keyboardSoundTransform, m.settings.isEffectOn ? 0.5 : 0);

    const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(harness().screenshot((shots / "figures_home_animated.png").string()));
}

}  // namespace
}  // namespace scene
