// The beginner's wings end to end: the saved end of the hour through sign-up, returning loads
// and logout, the box on home counting down and ending, its explanation, and a floor's first
// project under the hour running a fifth of its time on the game and on the server alike.
#include <filesystem>
#include <optional>
#include <string>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/wings/BeginnersWings.hpp"
#include "platform/display/TextField.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::LocalSaveData;
using game::Main;

constexpr int64_t kStart = 1'800'000'000;
// The founder alone on floor 1 of the Japanese tower: 52 work on a project of 12000.
const int32_t kFullTime = game::ProjectRules::duration(12000, 1, 52);

class WingsScene : public GameScene {
protected:
    WingsScene() {
        useServerClock(kStart);
        beginnersRoad_ = true;
    }

    // A new player who left before the first tutorial ended, once it had seated the founder,
    // back at the next start.
    void returnAfterSignUp(const std::string& language = "ja") {
        ASSERT_TRUE(returningPlayer(language, [](server::Database& db, int64_t account) {
            db.prepare("UPDATE staff SET floor = 1, room = 1 WHERE account = ?1 AND slot = 0")
                .bind(1, account)
                .run();
        }));
        // The server has answered the start.
        ASSERT_TRUE(
            runUntil([this] { return !game_->http().pending() && serverWingsStart() != -1; }));
    }
    // The box while it is on the screen, shown or hidden.
    game::BeginnersWings* box() {
        game::BeginnersWings* wings =
            main() ? main()->home->homeFigures->beginnersWings.get() : nullptr;
        return wings && wings->stage() ? wings : nullptr;
    }
    std::string timeLeft() { return box() ? box()->timeText().text() : "no box"; }
    // Game and server time pass together, one tick at a time.
    void passSeconds(int32_t seconds) {
        for (int32_t i = 0; i < seconds; ++i) {
            serverClock().advance(1);
            harness().advance(1);
        }
    }
    // Both clocks jump, as they do for a player who looks away for a while.
    void jumpClocks(int64_t seconds) {
        ASSERT_TRUE(allAnswered());  // an answer on its way would set the device's clock back
        serverClock().advance(static_cast<double>(seconds));
        game::Session::timeStampFromServer += seconds;
    }
    int64_t serverWingsStart() {
        return serverValue(
            "SELECT start_time FROM beginners_wings w JOIN accounts a "
            "ON a.idx = w.account WHERE a.gamer_id = 'returner1'");
    }
    void startFoundersProject() {
        Main& m = *main();
        const game::screens::ProjectCycle::FloorWork work = m.projects->floorWorkOf(1);
        m.projects->projectStart(1, 1, work.sumOfWork, work.sumOfSynergy);
        ASSERT_TRUE(runUntil([&] { return !busy() && m.tower.projectStartTimeArray[0] != -1; }));
    }
    // The box on home: at the left end, its top 10 above the top bar's lower edge (clear of the
    // floor signs and the ranking header), its texts inside their fields; the screenshot is
    // kept for a look.
    void expectBoxLaidOut(const std::string& language) {
        ASSERT_NE(box(), nullptr);
        const auto frame = box()->bounds(&harness().stage());
        EXPECT_EQ(frame.x, 6);
        EXPECT_EQ(frame.y, main()->playLayout.topbarHeight - 10);
        EXPECT_EQ(frame.width, game::BeginnersWings::FULL_WIDTH);
        for (const char* name : {"beginnersWingsTitle", "beginnersWingsTime"}) {
            auto* text = dynamic_cast<platform::display::TextField*>(harness().find(name));
            ASSERT_NE(text, nullptr) << name;
            EXPECT_LE(text->textBounds().width, text->width()) << name;
            EXPECT_LE(text->textBounds().height, text->height()) << name;
        }
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots" / "wings";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / ("wings_" + language + ".png")).string()));
    }
    int32_t remainingOnFloorOne() {
        Main& m = *main();
        return m.projects->getProjectTimes(12000, 1, 0).projectRemainTime;
    }
};

TEST_F(WingsScene, TheSavedEndOfTheHourThroughSignUpReturnsAndTheHoursEnd) {
    launch("ja");
    ASSERT_TRUE(runUntilTitle() && touchTitle());
    ASSERT_TRUE(signUp("returner1", "secret1", "Brookworks", "Dana") && runUntilHome());
    // A new player's hour runs from the sign-up on the server; the game shows it once the first
    // tutorial is over.
    EXPECT_EQ(LocalSaveData::endTimeBeginnersWings(), -2);
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(serverWingsStart(), kStart);

    // Back before that end: the game asks the server for the hour's end.
    relaunch("ja");
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->visible());
    EXPECT_EQ(timeLeft(), "59m 59s");
    EXPECT_EQ(main()->tower.projectTimeBonusRatio, 5);
    ASSERT_TRUE(runUntil([this] { return serverWingsStart() != -1; }));
    EXPECT_EQ(serverWingsStart(), kStart);
    EXPECT_EQ(LocalSaveData::endTimeBeginnersWings(), kStart + 3600);

    // Back half an hour later: the hour goes on where the server's clock has it.
    serverClock().advance(1800);
    relaunch("ja");
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    EXPECT_EQ(timeLeft(), "29m 59s");

    // Back after the end: no box, and the hour is over for good.
    serverClock().advance(1800);
    relaunch("ja");
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(LocalSaveData::endTimeBeginnersWings(), -1);
    EXPECT_EQ(main()->tower.projectTimeBonusRatio, 1);
    EXPECT_FALSE(main()->home->isBeginnersWingsEnabled());
}

TEST_F(WingsScene, AfterALogoutAReturningLoadStartsNoHour) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle() && touchTitle());
    ASSERT_TRUE(signUp("returner1", "secret1", "Brookworks", "Dana") && runUntilHome());
    main()->logOut();
    ASSERT_TRUE(runUntilTitle());
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(LocalSaveData::endTimeBeginnersWings(), 0);

    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(harness().tap("loginBtn"));
    typeInto("gamerIdTextBox", "returner1");
    typeInto("gamerPasswordTextBox", "secret1");
    ASSERT_TRUE(harness().tap("loginBtn2"));
    ASSERT_TRUE(runUntilHome());
    EXPECT_FALSE(main()->isGamerSignUp());
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(LocalSaveData::endTimeBeginnersWings(), 0);
    // The server's hour ran from the sign-up all the same.
    EXPECT_EQ(serverWingsStart(), kStart);
}

TEST_F(WingsScene, HomeFramesCountTheHourDownAndEndIt) {
    returnAfterSignUp();
    Main& m = *main();
    passSeconds(2);
    EXPECT_EQ(timeLeft(), "59m 57s");

    // A tap on the box explains it.
    ASSERT_TRUE(harness().tap("beginnersWingsInfoBtn"));
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["ALERT_BEGINNERS_WING_1"]));
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));

    // Away from home the box is hidden and its count stands, past the end of the hour too.
    ASSERT_TRUE(harness().tap("staffBtn"));
    ASSERT_TRUE(runUntil(
        [&] { return !busy() && m.windowRouter.current() == game::screens::STAFF_WINDOW; }));
    EXPECT_FALSE(box()->visible());
    jumpClocks(3600);
    passSeconds(1);
    EXPECT_TRUE(m.home->isBeginnersWingsEnabled());
    EXPECT_EQ(LocalSaveData::endTimeBeginnersWings(), kStart + 3600);

    // Home takes the count from the clock: the hour is over at its next frames.
    ASSERT_TRUE(harness().tap("homeBtn"));
    ASSERT_TRUE(runUntil([&] { return box() == nullptr; }, 200));
    EXPECT_EQ(m.home->homeFigures->beginnersWings, nullptr);
    EXPECT_EQ(m.tower.projectTimeBonusRatio, 1);
    EXPECT_EQ(LocalSaveData::endTimeBeginnersWings(), -1);
}

TEST_F(WingsScene, ComingBackFromTheBackgroundCountsTheTimeAway) {
    returnAfterSignUp();
    Main& m = *main();
    m.deactivate();
    jumpClocks(1800);
    m.activate();
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->elapsedTime, game::Session::timeStampFromServer - kStart);
    EXPECT_GE(box()->elapsedTime, 1800);
    EXPECT_TRUE(m.home->isBeginnersWingsEnabled());
    ASSERT_TRUE(runUntil([this] { return !busy(); }));

    // Away past the end: the box goes at once and home's next frames end the hour.
    m.deactivate();
    jumpClocks(1801);
    m.activate();
    ASSERT_NE(box(), nullptr);
    EXPECT_FALSE(box()->visible());
    EXPECT_FALSE(m.home->isBeginnersWingsEnabled());
    ASSERT_TRUE(runUntil([&] { return box() == nullptr; }, 5));
    EXPECT_EQ(LocalSaveData::endTimeBeginnersWings(), -1);
    EXPECT_EQ(m.tower.projectTimeBonusRatio, 1);
}

TEST_F(WingsScene, AFloorsFirstProjectUnderTheWingsRunsAFifthOfItsTimeOnTheServerToo) {
    returnAfterSignUp();
    Main& m = *main();
    startFoundersProject();
    EXPECT_EQ(m.tower.projectTimeBonusRatioArray[0], 5);
    EXPECT_EQ(remainingOnFloorOne(), kFullTime / 5);
    // The floor's notification comes when the short time is up.
    auto projectNotice = [&]() -> std::optional<int64_t> {
        for (const auto& n : m.deviceReminders->localNotifications->scheduled())
            if (n.id == 1001) return n.fireAt - harness().clock().epochSeconds();
        return std::nullopt;
    };
    ASSERT_TRUE(projectNotice().has_value());
    EXPECT_NEAR(static_cast<double>(*projectNotice()), kFullTime / 5, 1);

    passSeconds(kFullTime / 5 - 1);
    EXPECT_EQ(m.tower.projectCompleteArray[0], 0);
    // The tick reports the finish when the short time is up, and the server takes it.
    passSeconds(1);
    ASSERT_TRUE(runUntil([&] { return m.tower.projectCompleteArray[0] == 1 && !busy(); }));
    EXPECT_EQ(serverValue("SELECT complete FROM projects WHERE project = 0"), 1);
    EXPECT_EQ(serverValue("SELECT time_bonus_ratio FROM project_terms WHERE project = 0"), 5);
    EXPECT_FALSE(projectNotice().has_value());
}

TEST_F(WingsScene, AProjectStartedBeforeTheEndKeepsItsShortTimeAfterIt) {
    returnAfterSignUp();
    Main& m = *main();
    jumpClocks(3600 - 60);
    startFoundersProject();
    ASSERT_EQ(m.tower.projectTimeBonusRatioArray[0], 5);

    // The hour ends while it runs.
    jumpClocks(100);
    ASSERT_TRUE(harness().tap("homeBtn"));
    ASSERT_TRUE(runUntil([&] { return box() == nullptr; }, 200));
    EXPECT_EQ(m.tower.projectTimeBonusRatio, 1);
    const int32_t left = remainingOnFloorOne();
    EXPECT_LE(left, kFullTime / 5 - 100);
    EXPECT_GT(left, 0);

    // A start again brings the same countdown from the server's records.
    relaunch("ja");
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    EXPECT_EQ(main()->tower.projectTimeBonusRatioArray[0], 5);
    const int32_t leftAfterRestart = remainingOnFloorOne();
    EXPECT_EQ(leftAfterRestart, kFullTime / 5 - (game::Session::timeStampFromServer -
                                                 main()->tower.projectStartTimeArray[0]));
    EXPECT_NEAR(leftAfterRestart, left, 1);
    passSeconds(leftAfterRestart);
    ASSERT_TRUE(runUntil([this] { return main()->tower.projectCompleteArray[0] == 1 && !busy(); }));
    EXPECT_EQ(serverValue("SELECT complete FROM projects WHERE project = 0"), 1);
}

TEST_F(WingsScene, TheBoxSitsAtTheLeftOfTheTopBarsLowerEdgeInKorean) {
    returnAfterSignUp("ko");
    expectBoxLaidOut("ko");
}

TEST_F(WingsScene, TheBoxSitsAtTheLeftOfTheTopBarsLowerEdgeInJapanese) {
    returnAfterSignUp("ja");
    expectBoxLaidOut("ja");
}

}  // namespace
}  // namespace scene
