// The start-up notices against the local server: the cube sale and the trading event due on one
// day show one over the other, the back key closes the upper one alone, and do-not-show-today
// keeps each back until a day of server time has passed.
#include <filesystem>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/StartUpNotice.hpp"
#include "game/screens/StartUpNotices.hpp"
#include "server/Edition.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;

constexpr int64_t kStart = 1'800'000'000;

class StartUpNoticesScene : public GameScene {
protected:
    // A returning player on a day with a cube sale and a trading event that runs for a week.
    void comeBack(const std::string& language) {
        useServerClock(kStart);
        ASSERT_TRUE(returningPlayer(language, [this, language](server::Database& db, int64_t) {
            db.prepare(
                  "INSERT INTO trading_events (edition, period, closing_time) VALUES (?1, "
                  "'1.1 - 1.8', ?2)")
                .bind(1, language)
                .bind(2, kStart + 7 * 86400)
                .run();
            localServer().game().setCubeSale(server::Edition::fromLocation(language), true);
        }));
    }
    void again(const std::string& language = "ko") {
        relaunch(language);
        ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    }
    // The pictures of the notices up, the lower first.
    std::vector<std::string> notices() {
        std::vector<std::string> shown;
        for (const auto& notice : main()->startUpNotices->notices) {
            auto* area = dynamic_cast<platform::display::Sprite*>(
                notice->popup()->getChildByName("eventPopUpSheet"));
            const auto& content =
                dynamic_cast<platform::ui::ScrollContainer*>(area)->content().children();
            shown.push_back(content.empty() ? "" : content.front()->name());
        }
        return shown;
    }
    void serverClockTo(int64_t second) {
        serverClock().advance(static_cast<double>(second - serverClock().epochSeconds()));
    }
    bool towerShown() { return main()->home->homeTower && main()->home->homeTower->visible(); }
    void screenshot(const std::string& name) {
        harness().frame();
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(StartUpNoticesScene, TwoNoticesStackTheBackKeyClosesTheUpperAndTodayHoldsThemBack) {
    comeBack("ko");
    const std::vector<std::string> both = {"eventBackImg1_ko", "eventBackImg6_ko"};
    EXPECT_EQ(notices(), both);
    EXPECT_TRUE(Main::isWindowOpen());
    EXPECT_FALSE(towerShown());

    // The back key closes the upper one; the lower one stays modal over a hidden tower.
    ASSERT_TRUE(harness().pressBack());
    EXPECT_EQ(notices(), (std::vector<std::string>{"eventBackImg1_ko"}));
    EXPECT_TRUE(Main::isWindowOpen());
    EXPECT_FALSE(towerShown());
    ASSERT_TRUE(harness().tap("doNotShowTodayBtn"));
    EXPECT_TRUE(notices().empty());
    EXPECT_FALSE(Main::isWindowOpen());
    EXPECT_TRUE(towerShown());

    // Later that day the notice closed by the back key comes again, and is put away for the day.
    serverClock().advance(3600);
    again();
    EXPECT_EQ(notices(), (std::vector<std::string>{"eventBackImg6_ko"}));
    ASSERT_TRUE(harness().tap("doNotShowTodayBtn"));
    // Stamped with the game clock, which the tick has moved on a little since the load.
    const int64_t saleStamp = game::LocalSaveData::getData().whole("doNotShowToday");
    const int64_t eventStamp = game::LocalSaveData::getData().whole("doNotShowToday6");
    EXPECT_GE(saleStamp, kStart);
    EXPECT_LT(saleStamp, kStart + 600);
    EXPECT_GE(eventStamp, kStart + 3600);
    EXPECT_LT(eventStamp, kStart + 3600 + 600);

    // A stamp exactly a day old still holds its notice back; a second later it is due.
    serverClockTo(saleStamp + 86400);
    again();
    EXPECT_EQ(notices(), (std::vector<std::string>{}));
    serverClockTo(saleStamp + 86401);
    again();
    EXPECT_EQ(notices(), (std::vector<std::string>{"eventBackImg1_ko"}));
    ASSERT_TRUE(harness().tap("eventConfirmBtn"));
    serverClockTo(eventStamp + 86401);
    again();
    EXPECT_EQ(notices(), both);
    // Close and confirm store nothing.
    ASSERT_TRUE(tapOn(main()->startUpNotices->notices.back()->popup()->getChildByName("closeBtn")));
    ASSERT_TRUE(harness().tap("eventConfirmBtn"));
    EXPECT_TRUE(notices().empty());
    EXPECT_TRUE(towerShown());
    EXPECT_EQ(game::LocalSaveData::getData().whole("doNotShowToday6"), eventStamp);
}

class StartUpNoticeShots : public StartUpNoticesScene,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(StartUpNoticeShots, TheUpperNoticeLooksRight) {
    const std::string language = GetParam();
    comeBack(language);
    ASSERT_EQ(notices().size(), 2u);
    screenshot("notice_trading_event_" + language + ".png");
    ASSERT_TRUE(harness().pressBack());
    screenshot("notice_cube_sale_" + language + ".png");
}

INSTANTIATE_TEST_SUITE_P(Editions, StartUpNoticeShots, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace scene
