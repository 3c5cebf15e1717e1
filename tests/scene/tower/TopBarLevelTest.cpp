// The top bar built from the player's record, and the player's level in it: a rise opens the
// level-up window, whose reward the local server pays into the bar.
#include <filesystem>
#include <string>

#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/RankingWindow.hpp"
#include "game/screens/Stores.hpp"
#include "game/screens/StoryTeller.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/state/PlayerState.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

class TopBarLevelScene : public GameScene {
protected:
    void SetUp() override {
        ASSERT_TRUE(returningPlayer("ja", [](server::Database& db, int64_t account) {
            db.prepare(
                  "UPDATE accounts SET exp = 28600, money = 120000, cube = 7, fame = 1500, "
                  "stock_price = 2300 WHERE idx = ?1")  // level 8
                .bind(1, account)
                .run();
        }));
    }
    game::PlayerState& gamer() { return *main()->player; }
    // The experience as both the server and the client's record hold it.
    void setExp(int64_t exp) {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("UPDATE accounts SET exp = ?1, money = 120000, cube = 7").bind(1, exp).run();
        gamer().gamerExp = std::to_string(exp);
    }
    bool levelUpShown() { return harness().find("levelUpWindow") != nullptr; }
};

TEST_F(TopBarLevelScene, BarShowsTheRecordAndTheLevelWithoutAWindowAtFirst) {
    EXPECT_EQ(main()->topBar.companyNameText->text(), "Brookworks");
    EXPECT_EQ(main()->topBar.companyStockText->text(), "2,300");
    EXPECT_EQ(main()->topBar.moneyNumText->text(), "120,000");
    EXPECT_EQ(main()->topBar.cubeNumText->text(), "7");
    EXPECT_EQ(main()->topBar.fameNumText->text(), "1,500");
    EXPECT_EQ(main()->topBar.levelNumText->text(), "8");
    EXPECT_EQ(gamer().gamerLevel, "8");
    EXPECT_EQ(main()->settings.savedLevel, 8);
    EXPECT_DOUBLE_EQ(main()->topBar.levelGage->width(), 0);
    int shownIcons = 0;
    for (const auto& icon : main()->topBar.titleIconArray)
        if (icon && icon->visible()) {
            ++shownIcons;
            EXPECT_EQ(icon->name(), "titleIcon2");
        }
    EXPECT_EQ(shownIcons, 1);
    EXPECT_FALSE(main()->topBar.simulationTopBar->visible());
    EXPECT_EQ(main()->playLayout.topbarHeight, 106);
    EXPECT_FALSE(levelUpShown());

    const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(harness().screenshot((shots / "tower_top_bar_ja.png").string()));
}

TEST_F(TopBarLevelScene, EventLayerTakesTheTouchesOfTheRowsUnderIt) {
    const platform::display::Point moneyRow{470, 24};
    const platform::display::Point cubeRow{470, 72};
    // Each row opens its store, which is closed again before the next tap.
    auto tapRow = [this](platform::display::Point row) {
        auto hit = harness().tap(row);
        EXPECT_TRUE(main()->stores->cubeStore);
        main()->stores->closeStoreWindow();
        return hit;
    };
    EXPECT_EQ(tapRow(moneyRow), main()->topBar.moreBtn.get());
    EXPECT_EQ(tapRow(cubeRow), main()->topBar.moreBtn2.get());
    // A trading event runs, so the chip rows open their stores rather than the "ended" alert.
    main()->tradingEvent.simulationEventClosingTime3 = game::Session::timeStampFromServer + 3600;
    main()->topBar.simulationTopBar->setVisible(true);
    EXPECT_EQ(tapRow(moneyRow), main()->topBar.chipMoreBtn.get());
    EXPECT_EQ(tapRow(cubeRow), main()->topBar.chipMoreBtn2.get());
    EXPECT_EQ(main()->topBar.chipNumText->text(), "--");
    EXPECT_EQ(main()->topBar.tradeTicketNumText->text(), "--");
}

TEST_F(TopBarLevelScene, ARiseOpensOneWindowWhoseRewardTheBarTakes) {
    setExp(40000);  // level 9, 2,800 into it
    main()->topBarLevel->refreshGamerLevel();
    EXPECT_EQ(main()->topBar.levelNumText->text(), "9");
    EXPECT_NEAR(main()->topBar.levelGage->width(), 2800.0 / 9800 * 100, 1e-9);
    ASSERT_TRUE(levelUpShown());
    EXPECT_TRUE(showsText("8 → 9"));
    EXPECT_TRUE(showsText("4,000"));

    ASSERT_TRUE(harness().tap("confirmBtn"));
    EXPECT_FALSE(levelUpShown());
    // Another answer may bring the server's money first; the reward's own answer brings both.
    ASSERT_TRUE(runUntil([this] { return gamer().money == "124000" && gamer().cube == "8"; }));
    EXPECT_EQ(main()->topBar.moneyNumText->text(), "124,000");
    EXPECT_EQ(main()->topBar.cubeNumText->text(), "8");
    // The story of the level reached follows the reward; told through, home takes taps again.
    EXPECT_EQ(main()->storyTeller->story.sceneId(), 2009);
    ASSERT_TRUE(tellStoryThrough());
    EXPECT_TRUE(harness().tap("rankingBtn"));
}

TEST_F(TopBarLevelScene, FallsAndReturnsToSeenLevelsOpenNothing) {
    setExp(37200);  // level 9
    main()->topBarLevel->refreshGamerLevel();
    ASSERT_TRUE(levelUpShown());
    ASSERT_TRUE(harness().tap("confirmBtn"));
    ASSERT_TRUE(runUntil([this] { return gamer().money == "124000"; }));

    setExp(20000);  // level 6
    main()->topBarLevel->refreshGamerLevel();
    EXPECT_EQ(main()->topBar.levelNumText->text(), "6");
    setExp(37200);
    main()->topBarLevel->refreshGamerLevel();
    EXPECT_EQ(main()->topBar.levelNumText->text(), "9");
    EXPECT_FALSE(levelUpShown());
}

TEST_F(TopBarLevelScene, RankingWindowCoversHomeUntilItsOwnCloseButton) {
    game::Main& m = *main();
    ASSERT_TRUE(harness().tap("rankingBtn"));
    ASSERT_NE(m.market->rankingWindow, nullptr);
    EXPECT_DOUBLE_EQ(m.market->rankingWindow->list().y(), m.playLayout.topbarHeight);
    EXPECT_FALSE(m.home->homeTower->visible());
    EXPECT_TRUE(game::Main::isWindowOpen());
    EXPECT_EQ(m.windowRouter.current(), game::screens::HOME_WINDOW);

    // A second tap on the bar's button opens nothing more, once the first tab has loaded.
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    auto* first = m.market->rankingWindow.get();
    ASSERT_TRUE(harness().tap("rankingBtn"));
    EXPECT_EQ(m.market->rankingWindow.get(), first);

    ASSERT_TRUE(harness().tap("rankingCloseBtn"));
    EXPECT_EQ(m.market->rankingWindow, nullptr);
    EXPECT_EQ(harness().find("ranklist"), nullptr);
    EXPECT_TRUE(m.home->homeTower->visible());
    EXPECT_FALSE(game::Main::isWindowOpen());

    // Logout drops an open ranking window with the rest of the session.
    ASSERT_TRUE(harness().tap("rankingBtn"));
    m.logOut();
    EXPECT_EQ(m.market->rankingWindow, nullptr);
    EXPECT_FALSE(game::Main::isWindowOpen());
}

}  // namespace
}  // namespace scene
