/*
 * Drives sign-in, sign-up, automatic login and the version check through the running game, against
 * a server whose answers the test writes. A test sets the answer first, launches the game and
 * touches past the title; then it checks the alert, the windows still up, the request that arrived
 * and the saved player data. The cases of one loop share a fixture, so each quits the game before
 * the next one launches.
 */
#include <algorithm>
#include <string>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/Home.hpp"
#include "tests/scene/GameScene.hpp"
#include "tests/scene/ScriptedHost.hpp"

namespace scene {
namespace {

using game::LocalSaveData;
using game::Root;

// A game server of the test's own that answers every request with the body it is given.
class AnswerCodesScene : public GameScene {
protected:
    // Both settings have to point at host_ before a test calls launch, so they are set in the
    // constructor.
    AnswerCodesScene() {
        settingsHost_ = host_.origin();
        serverRoot_ = host_.serverRoot();
    }
    // host_ is destroyed before the base class, so the game has to quit here, while the server it
    // talks to still exists.
    ~AnswerCodesScene() override { quit(); }

    // Both forms use the same names for the id and password boxes, so one helper fills either. A
    // failed ASSERT returns only from this helper, and the calling test runs on.
    void toForm(const char* opener) {
        launch("ko");
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        ASSERT_TRUE(harness().tap(opener));
        typeInto("gamerIdTextBox", "someone1");
        typeInto("gamerPasswordTextBox", "secret1");
    }
    void send(const char* button) {
        ASSERT_TRUE(harness().tap(button));
        // Runs frames until no request is under way, so the caller can check the outcome at once.
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
    }

    ScriptedHost host_;
};

TEST_F(AnswerCodesScene, EverySignInAndSignUpCodeShowsItsLineOrNone) {
    struct Case {
        const char* opener;
        const char* button;
        const char* answer;
        const char* message;  // empty: nothing shown
    };
    // The same code reads differently by form: success=2 shows ERR_LOG_IN at sign-in but
    // ERR_SIGN_2 at sign-up. Codes without a line, and an empty body, show nothing.
    for (const Case& c : {
             Case{"loginBtn", "loginBtn2", "success=2", "ERR_LOG_IN"},
             Case{"loginBtn", "loginBtn2", "success=3", "ERR_LOG_IN"},
             Case{"loginBtn", "loginBtn2", "success=4", "ERR_LOG_IN"},
             Case{"loginBtn", "loginBtn2", "success=5", ""},
             Case{"newUserBtn", "registerBtn", "success=2", "ERR_SIGN_2"},
             Case{"newUserBtn", "registerBtn", "success=3", "ERR_SIGN_3"},
             Case{"newUserBtn", "registerBtn", "success=4", "ERR_SIGN_4"},
             Case{"newUserBtn", "registerBtn", "success=5", "ERR_SIGN_5"},
             Case{"newUserBtn", "registerBtn", "success=9", ""},
             Case{"newUserBtn", "registerBtn", "", ""},
             Case{"newUserBtn", "registerBtn", "success=1&randomKey=4444&gamer_idx=3", ""},
         }) {
        SCOPED_TRACE(std::string(c.button) + " " + c.answer);
        host_.answerWith(c.answer);
        toForm(c.opener);
        send(c.button);
        EXPECT_EQ(alertText(), *c.message ? Root::SYS_TXT[c.message] : "");
        // The std::string on the right makes this a comparison of text; two plain char pointers
        // would compare addresses.
        EXPECT_NE(harness().find(c.opener == std::string("loginBtn") ? "contLoginWindow"
                                                                     : "contRegisterWindow"),
                  nullptr);
        EXPECT_EQ(LocalSaveData::gamerId(), std::nullopt);
        quit();
    }
}

TEST_F(AnswerCodesScene, SignUpSendsTheFormAsTypedWithTheBuildAndEdition) {
    struct Case {
        const char* applicationId;
        const char* appType;
    };
    for (const Case& c : {Case{"org.tallowbrook.game", "1"}, Case{"org.tallowbrook.free", "0"}}) {
        SCOPED_TRACE(c.applicationId);
        device_.applicationId = c.applicationId;
        // A refused sign-up stores no id, so the next case finds the sign-up button on the title
        // again.
        host_.answerWith("success=4");
        toForm("newUserBtn");
        typeInto("gamerCompanyTextBox", "탤로(株)");
        typeInto("gamerCEOTextBox", "Jun");
        send("registerBtn");
        EXPECT_EQ(host_.lastOperation(), "signup_complete100100250");
        // A missing field comes back as "(absent)", which keeps it apart from a field sent empty.
        auto field = [form = host_.lastForm()](const char* name) {
            auto it = form.find(name);
            return it == form.end() ? std::string("(absent)") : it->second;
        };
        EXPECT_EQ(field("gamer_id"), "someone1");
        EXPECT_EQ(field("passwd"), "secret1");
        EXPECT_EQ(field("company_name"), "탤로(株)");
        EXPECT_EQ(field("ceo_name"), "Jun");
        EXPECT_EQ(field("app_type"), c.appType);
        EXPECT_EQ(field("version"), "1.5.02");
        EXPECT_EQ(field("location"), "ko");
        quit();
    }
}

TEST_F(AnswerCodesScene, AnErrorStatusIsATransportFailureAndTheFormStays) {
    // The body says success=1 but the status is 500, and the status decides: the form stays and no
    // id is stored.
    host_.answerWith("success=1&randomKey=77&gamer_idx=3", 500);
    toForm("newUserBtn");
    send("registerBtn");
    EXPECT_NE(harness().find("contRegisterWindow"), nullptr);
    EXPECT_NE(harness().find("contExplainBanner"), nullptr);
    EXPECT_NE(harness().find("cafeBanner"), nullptr);
    EXPECT_EQ(LocalSaveData::gamerId(), std::nullopt);
}

TEST_F(AnswerCodesScene, AnAutomaticLoginWhoseLoadFailsSaysSoAndWaitsForATouch) {
    // With an id and password saved, the touch on the title sends the load by itself and no form
    // is filled in. The data is flushed before the launch.
    LocalSaveData::getData().setText("gamerId", "someone1");
    LocalSaveData::getData().setText("isAdOn", "off");
    LocalSaveData::gamerPasswd("secret1");
    LocalSaveData::getData().flush();
    host_.answerWith("", 500);
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    EXPECT_EQ(host_.lastOperation(), "load");
    EXPECT_NE(harness().find("cafeBtn"), nullptr);
    EXPECT_EQ(harness().find("contDefaultUI"), nullptr);
    // The player is told, and a touch tries again.
    EXPECT_TRUE(showsText(Root::SYS_TXT["ALERT_ERR_RETRY"]));
    EXPECT_NE(harness().find("touchthescreen"), nullptr);
    EXPECT_EQ(main()->loadAnswer(), std::nullopt);
    // The saved ads switch kept the banner off.
    EXPECT_FALSE(Root::bannerAd->isShowing());
    EXPECT_TRUE(Root::bannerAd->calls().empty());
}

// The load names the latest version; versions compare part by part as numbers.
TEST_F(AnswerCodesScene, ANewerVersionStopsAtAnAlertThatStaysAndOpensTheStorePage) {
    struct Case {
        const char* latest;
        bool ios;
        bool gated;
    };
    // The running build is 1.5.02. 1.6 is newer because 6 > 5, and 1.10.0 because 10 > 5, though
    // as text it would sort lower. 1.5.02 is equal, and 1.5.1 is older because 1 < 2.
    for (const Case& c : {Case{"1.6", false, true}, Case{"1.10.0", true, true},
                          Case{"1.5.02", false, false}, Case{"1.5.1", false, false}}) {
        SCOPED_TRACE(c.latest);
        LocalSaveData::getData().setText("gamerId", "someone1");
        LocalSaveData::getData().setWhole("gamer_idx", 3);
        LocalSaveData::gamerPasswd("secret1");
        LocalSaveData::getData().flush();
        host_.answerWith(std::string("success=1&serverTimeStamp=1800000000&latestVersion=") +
                         c.latest);
        device_.ios = c.ios;
        launch("ko");
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        // The touch's settings check comes first; the load's answer may take frames more.
        ASSERT_TRUE(runUntil(
            [this] { return main() && (main()->home->homeTower || main()->dialogs.alertText); }));
        const auto& opened = game_->app().openedUrls();
        const std::string store =
            c.ios ? game::AppSettings::STORE_URL_IOS() : game::AppSettings::STORE_URL_ANDROID();
        // The count must be exactly one, so a store page opened again on a later frame would fail
        // too.
        EXPECT_EQ(std::count(opened.begin(), opened.end(), store), c.gated ? 1 : 0);
        if (c.gated) {
            EXPECT_EQ(host_.lastOperation(), "load") << "nothing is asked after the load";
            EXPECT_EQ(main()->dialogs.alertText ? main()->dialogs.alertText->text() : "",
                      Root::SYS_TXT["INFO_UPDATE_MSG"]);
            EXPECT_EQ(harness().find("closeBtnOnAlert"), nullptr);
            EXPECT_EQ(main()->home->homeTower, nullptr);
            EXPECT_EQ(harness().find("bottomBar"), nullptr);
        } else {
            EXPECT_NE(main()->home->homeTower, nullptr);
        }
        // The next case saves its own player, so this one's data is cleared once the game using it
        // has quit.
        quit();
        LocalSaveData::clear();
        LocalSaveData::reset();
    }
}

}  // namespace
}  // namespace scene
