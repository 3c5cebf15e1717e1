// A bad line between the game and its server: a request that is dropped or held never leaves
// the player without a word or without a screen to use.
#include <filesystem>

#include "game/Root.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/WindowIds.hpp"
#include "tests/scene/LineScene.hpp"

namespace scene {
namespace {

// Puts a fault on one named request with line_.fail(), makes the game send it, waits in
// meet(fault) until the loss has shown, and checks that the retry text is up and the screen still
// has its controls. line_.mend() then lets requests through, so three of the tests go on to prove
// that the same step or screen works again. The fault has to be set before the launch, tap or call
// that sends the request. Each test runs through both Drop and Hold, since a lost request and an
// unanswered one reach the game differently.
class LostRequestsScene : public LineScene {
protected:
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(LostRequestsScene, ATitleWithoutItsSettingsSaysSoAndTriesAgainOnTheNextTouch) {
    for (const auto& [language, fault] :
         {std::pair{"ko", Fault::Drop}, std::pair{"ko", Fault::Hold}, std::pair{"ja", Fault::Drop},
          std::pair{"ja", Fault::Hold}}) {
        SCOPED_TRACE(std::string(language) + (fault == Fault::Drop ? " dropped" : " held"));
        // The request's name depends on the language: "settings" for ko, "settings-ja" for ja.
        // Wrapping the literal in std::string compares the text, where two plain char pointers
        // would compare addresses.
        line_.fail(std::string("settings") + (language == std::string("ja") ? "-ja" : ""), fault);
        launch(language);
        ASSERT_TRUE(runUntilTitle());
        harness().tap({320, 300});
        ASSERT_TRUE(meet(fault));
        EXPECT_TRUE(showsText(game::Root::SYS_TXT["ALERT_ERR_RETRY"]));
        EXPECT_NE(harness().find("touchthescreen"), nullptr);
        EXPECT_NE(harness().find("cafeBtn"), nullptr);
        if (fault == Fault::Hold) screenshot(std::string("title_no_answer_") + language + ".png");
        // The start menu must stay away while the settings are missing; the same lookup succeeds
        // after the mended touch below.
        EXPECT_EQ(harness().find("contDefaultUI"), nullptr);

        // A touch is a new attempt, on the same title.
        line_.mend();
        ASSERT_TRUE(touchTitle());
        EXPECT_NE(harness().find("contDefaultUI"), nullptr);
        EXPECT_NE(harness().find("newUserBtn"), nullptr);
        quit();
    }
}

TEST_F(LostRequestsScene, ASavedPlayerWhoseLoadIsLostTouchesAgainAndPlays) {
    // The account is created and played in over a good line first, so the fault set below hits the
    // load of a player the device already knows.
    ASSERT_TRUE(returningPlayer("ko", [](server::Database&, int64_t) {}));
    for (const Fault fault : {Fault::Drop, Fault::Hold}) {
        line_.fail("load", fault);
        relaunch("ko");
        ASSERT_TRUE(runUntilTitle());
        harness().tap({320, 300});
        ASSERT_TRUE(meet(fault));
        EXPECT_TRUE(showsText(game::Root::SYS_TXT["ALERT_ERR_RETRY"]));
        EXPECT_NE(harness().find("touchthescreen"), nullptr);
        line_.mend();
        ASSERT_TRUE(touchTitle());
        ASSERT_TRUE(runUntilHome());
    }
}

TEST_F(LostRequestsScene, ASignInWithoutAnAnswerSaysSoInItsForm) {
    for (const Fault fault : {Fault::Drop, Fault::Hold}) {
        line_.fail("signin_complete", fault);
        launch("ko");
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        ASSERT_TRUE(harness().tap("loginBtn"));
        typeInto("gamerIdTextBox", "someone1");
        typeInto("gamerPasswordTextBox", "secret1");
        // loginBtn opened the form and loginBtn2 sends it, so the fault is met with the form still
        // up.
        ASSERT_TRUE(harness().tap("loginBtn2"));
        ASSERT_TRUE(meet(fault));
        EXPECT_EQ(alertText(), game::Root::SYS_TXT["ALERT_ERR_RETRY"]);
        EXPECT_NE(harness().find("loginBtn2"), nullptr);
        line_.mend();
        quit();
    }
}

TEST_F(LostRequestsScene, APlayersRequestWithoutAnAnswerSaysSoAndLeavesTheScreenUsable) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database&, int64_t) {}));
    for (const Fault fault : {Fault::Drop, Fault::Hold}) {
        SCOPED_TRACE(fault == Fault::Drop ? "dropped" : "held");
        // Main is fetched anew in each pass, and after reloaded() the checks go through main()
        // again and leave m alone, because the reload may have put another Main in its place.
        game::Main& m = *main();
        line_.fail("projectstarttime", fault);
        const game::screens::ProjectCycle::FloorWork work = m.projects->floorWorkOf(1);
        m.projects->projectStart(1, 1, work.sumOfWork, work.sumOfSynergy);
        ASSERT_TRUE(meet(fault));
        line_.mend();
        ASSERT_TRUE(reloaded());
        EXPECT_EQ(mainAlert(), game::Root::SYS_TXT["ALERT_ERR_RETRY"]);
        if (fault == Fault::Hold) screenshot("home_no_answer_ko.png");
        // The alert is closed before the bar is tried, and the last tap on homeBtn brings the
        // second pass back to the screen the first one started from.
        ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
        EXPECT_FALSE(main()->isWindowOpen());
        ASSERT_TRUE(harness().tap("staffBtn"));
        EXPECT_EQ(main()->windowRouter.current(), game::screens::STAFF_WINDOW);
        ASSERT_TRUE(harness().tap("homeBtn"));
    }
}

}  // namespace
}  // namespace scene
