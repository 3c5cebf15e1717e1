// Taps on the home tower against the local server: ten taps on a spy or a reporter, each paid by
// the server, send it away; the desk bonuses of a burst of repairs reach the server in one
// report; a customer in the lobby is still there after a restart of the app.
#include <filesystem>
#include <string>

#include "game/app/tables/VisitorRules.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/figures/FigureMotion.hpp"
#include "platform/runtime/Random.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

class FiguresScene : public GameScene {
protected:
    ~FiguresScene() override { platform::runtime::Random::reset(); }

    // A returning player with two open floors, home built.
    void home() {
        ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
            db.prepare("INSERT INTO floors VALUES (?1, 2, 1, -1)").bind(1, account).run();
        }));
        harness().frame();
        // Every roll as high as it goes: a spy's tap earns r = 69, a desk four halves.
        platform::runtime::Random::install(
            std::make_unique<platform::runtime::SequenceRandom>(std::vector<double>{0.99}));
    }
    int64_t serverMoney() {
        server::Database db((dataFolder_ / "server.db").string());
        auto money = db.prepare("SELECT money FROM accounts WHERE gamer_id = 'returner1'");
        return money.step() ? money.integer(0) : -1;
    }
    int64_t tapClaims(const char* kind) {
        server::Database db((dataFolder_ / "server.db").string());
        auto claims = db.prepare("SELECT claims FROM tap_rewards WHERE kind = ?1");
        claims.bind(1, kind);
        return claims.step() ? claims.integer(0) : 0;
    }
    int64_t paidTaps(const char* visitor) {
        server::Database db((dataFolder_ / "server.db").string());
        auto taps = db.prepare("SELECT SUM(taps) FROM visitor_visits WHERE visitor = ?1");
        taps.bind(1, visitor);
        return taps.step() ? taps.integer(0) : 0;
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

class VisitorTaps : public FiguresScene, public ::testing::WithParamInterface<std::string> {};

TEST_P(VisitorTaps, TenTapsArePaidByTheServerAndSendTheVisitorAway) {
    home();
    game::Main& m = *main();
    const bool spy = GetParam() == "spy";
    // The server pays taps only on a visit its roll of the account's seed brought: a seed
    // that brings this visitor now.
    const auto who = *game::VisitorRules::named(GetParam());
    const int64_t now = game::Session::timeStampFromServer;
    while (
        !game::VisitorRules::appears(m.figures.visitorSeed, who, now, m.tower.currentMaxFloorNum))
        ++m.figures.visitorSeed;
    {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("UPDATE visitor_seeds SET seed = ?1").bind(1, m.figures.visitorSeed).run();
    }
    (spy ? m.figures.isSpyOn : m.figures.isReporterOn) = true;
    (spy ? m.figures.spyFloorNum : m.figures.reporterFloorNum) = 1;
    (spy ? m.figures.spyShowTimestamp : m.figures.reporterShowTimestamp) = now;
    m.home->removeMain();
    m.home->createMainAgain();
    const platform::core::Ref<platform::display::DisplayObject> visitor =
        spy ? m.home->homeFigures->spyArt : m.home->homeFigures->reporterArt;
    ASSERT_NE(visitor, nullptr);
    ASSERT_TRUE(visitor->visible());

    const int64_t start = serverMoney();
    int64_t paid = 0;
    for (int tap = 1; tap <= 10; ++tap) {
        ASSERT_TRUE(harness().tap(GetParam())) << tap;
        if (tap == 10) {
            // The tenth tap sends it away at once; later seconds of the seed's roll may bring
            // it again, so this is read before the clock moves on.
            EXPECT_FALSE(visitor->visible());
            EXPECT_FALSE(spy ? m.figures.isSpyOn : m.figures.isReporterOn);
        }
        // Level 1: the seed's roll r of the tap, int(r / 20) from 1 to 3.
        const int64_t rolled =
            game::VisitorRules::tapReward(m.figures.visitorSeed, who, now, tap - 1, 1);
        paid += rolled;
        ASSERT_TRUE(runUntil([&] { return serverMoney() == start + paid; })) << tap;
        if (tap == 1) {
            // The rising amount is the one the server paid, shown with its answer.
            ASSERT_TRUE(runUntil([&] { return *m.player->money == std::to_string(start + paid); }));
            EXPECT_TRUE(showsText("+ " + std::to_string(rolled)));
            harness().frame();
            screenshot("figures_" + GetParam() + "_tapped.png");
        }
        for (int frame = 0; frame < 16; ++frame) harness().frame();
    }
    EXPECT_EQ(paidTaps(GetParam().c_str()), 10);
    ASSERT_TRUE(runUntil([&] { return *m.player->money == std::to_string(start + paid); }));
    EXPECT_TRUE(showsText(game::NumberFormat::style1(start + paid)));
}

INSTANTIATE_TEST_SUITE_P(SpyAndReporter, VisitorTaps, ::testing::Values("spy", "reporter"));

TEST_F(FiguresScene, ABurstOfRepairsReachesTheServerInOneReport) {
    home();
    game::Main& m = *main();
    for (size_t desk = 0; desk < 3; ++desk) m.tower.brokenPCArray[desk] = 1;
    m.home->removeMain();
    m.home->createMainAgain();
    const int64_t start = serverMoney();
    for (const char* desk : {"deskTap0", "deskTap1", "deskTap2"}) {
        ASSERT_TRUE(harness().tap(desk)) << desk;
        for (int frame = 0; frame < 30; ++frame) harness().frame();
    }
    screenshot("figures_repairs.png");
    for (int frame = 0; frame < 60; ++frame) harness().frame();
    EXPECT_EQ(serverMoney(), start);  // nothing sent while the taps may go on
    EXPECT_TRUE(m.home->homeFigures->isRepairOn);
    harness().frame();
    EXPECT_FALSE(m.home->homeFigures->isRepairOn);
    // Level 1, four halves each.
    ASSERT_TRUE(runUntil([&] { return serverMoney() == start + 6; }));
    EXPECT_EQ(tapClaims("desk"), 1);
}

// The top bar shows what the server grants for the desk bonuses, never the claim alone: nothing at
// the tap, the grant with the answer, and nothing beyond the server's cap.
TEST_F(FiguresScene, TheTopBarShowsTheDeskBonusTheServerGrants) {
    home();
    game::Main& m = *main();
    for (const bool capped : {false, true}) {
        SCOPED_TRACE(capped ? "over the cap" : "granted");
        const int64_t start = serverMoney();
        // The first grant's period is still on: the cap is reached.
        if (capped) {
            server::Database db((dataFolder_ / "server.db").string());
            db.prepare("UPDATE tap_rewards SET paid = 1000000 WHERE kind = 'desk'").run();
        }
        m.tower.brokenPCArray[0] = 1;
        m.home->removeMain();
        m.home->createMainAgain();
        ASSERT_TRUE(harness().tap("deskTap0"));
        EXPECT_EQ(m.topBar.moneyNumText->text(), game::NumberFormat::style1(start));
        ASSERT_TRUE(runUntil([&] { return !m.home->homeFigures->isRepairOn && !busy(); }));
        for (int frame = 0; frame < 60; ++frame) harness().frame();
        // Level 1, four halves.
        const int64_t granted = capped ? start : start + 2;
        EXPECT_EQ(serverMoney(), granted);
        EXPECT_EQ(m.player->money, std::to_string(granted));
        EXPECT_EQ(m.topBar.moneyNumText->text(), game::NumberFormat::style1(granted));
    }
}

TEST_F(FiguresScene, ACustomerWaitsInTheLobbyAcrossARestart) {
    home();
    game::Main& m = *main();
    const int64_t arrival = game::Session::timeStampFromServer;
    m.home->showCustomer(2, 4);
    ASSERT_NE(m.home->homeFigures->customerArt, nullptr);
    EXPECT_EQ(m.home->homeFigures->customerArt->name(), "staff6002_");
    EXPECT_DOUBLE_EQ(m.home->homeFigures->customerArt->x(), 600);
    EXPECT_TRUE(m.home->homeTower->eventProjectBtn->visible());

    relaunch("ko");
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    game::Main& again = *main();
    EXPECT_EQ(again.figures.customerId, "6002");
    EXPECT_EQ(again.figures.customerFloorNum, 2);
    EXPECT_EQ(again.figures.timeStampForCustomer, arrival);
    ASSERT_NE(again.home->homeFigures->customerArt, nullptr);
    EXPECT_EQ(again.home->homeFigures->customerArt->name(), "staff6002_");
    EXPECT_DOUBLE_EQ(again.home->homeFigures->customerArt->x(), 510);
    EXPECT_FALSE(game::FigureMotion::facesRight(*again.home->homeFigures->customerArt));
    EXPECT_TRUE(again.home->homeTower->eventProjectBtn->visible());
}

}  // namespace
}  // namespace scene
