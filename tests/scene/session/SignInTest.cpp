/*
 * Takes accounts through sign-up, refusal, restart and sign-in, and checks after each what the
 * device's save holds. The server keeps its accounts over a relaunch, while the save decides
 * whether the next start signs in by itself or offers the buttons. Tests that need a known account
 * on a device that has forgotten it therefore sign up, wait for the load, clear the save and
 * relaunch. A refused attempt must leave neither a load answer nor a saved id.
 */
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "platform/ui/TextInput.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Root;

class SignInScene : public GameScene {
protected:
    // A failed ASSERT returns from this helper alone, so the calling test still runs its next
    // line.
    void toSignInButtons() {
        launch("ko");
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
    }
};

TEST_F(SignInScene, EachRefusedSignUpShowsItsRedLineAndKeepsTheForm) {
    toSignInButtons();
    ASSERT_TRUE(signUp("taken1", "secret1", "TakenCo", "Kim"));
    ASSERT_TRUE(runUntil([this] { return main()->loadAnswer().has_value(); }));
    // With the login gone from the save, the relaunch offers the sign-up form again, while the
    // server still knows taken1 and TakenCo.
    game::LocalSaveData::clear();
    relaunch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());

    struct Case {
        const char* id;
        const char* company;
        const char* message;
    };
    // Each case has one reason to be refused: no id, an id already taken, then a free id with a
    // company name already taken.
    for (const Case& c : {Case{"", "NewCo", "ERR_SIGN_2"}, Case{"taken1", "NewCo", "ERR_SIGN_4"},
                          Case{"fresh1", "TakenCo", "ERR_SIGN_5"}}) {
        SCOPED_TRACE(c.message);
        // A refusal leaves the window open, so the button is tapped for the first case and the
        // later ones type into the same form.
        if (!harness().find("contRegisterWindow")) {
            ASSERT_TRUE(harness().tap("newUserBtn"));
        }
        // The inputs outlive a refused attempt, so they are emptied before the next case's text
        // goes in.
        for (const char* input :
             {"gamerIdTextBox", "gamerPasswordTextBox", "gamerCompanyTextBox", "gamerCEOTextBox"})
            dynamic_cast<platform::ui::TextInput*>(harness().find(input))->setText("");
        typeInto("gamerIdTextBox", c.id);
        typeInto("gamerPasswordTextBox", "secret2");
        typeInto("gamerCompanyTextBox", c.company);
        typeInto("gamerCEOTextBox", "Lee");
        ASSERT_TRUE(harness().tap("registerBtn"));
        // A refusal brings no load answer to wait for, so the run goes on until the game is no
        // longer busy.
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
        EXPECT_EQ(alertText(), Root::SYS_TXT[c.message]);
        EXPECT_NE(harness().find("contRegisterWindow"), nullptr);
        EXPECT_EQ(main()->loadAnswer(), std::nullopt);
    }
    EXPECT_EQ(game::LocalSaveData::gamerId(), std::nullopt);
}

TEST_F(SignInScene, ARestartSignsInAutomatically) {
    toSignInButtons();
    ASSERT_TRUE(signUp("returning1", "secret1", "Returners", "Park"));
    ASSERT_TRUE(runUntil([this] { return main()->loadAnswer().has_value(); }));

    relaunch("ja");  // the saved edition wins over the device
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(runUntil([this] { return main()->loadAnswer().has_value(); }));
    EXPECT_EQ(harness().find("contDefaultUI"), nullptr);
    // The automatic start counts as a sign-in, not as a sign-up, although this account was created
    // in the same test.
    EXPECT_FALSE(main()->isGamerSignUp());
    EXPECT_EQ(main()->loadAnswer()->text("companyName"), "Returners");
    ASSERT_TRUE(game::Session::userData);
    EXPECT_EQ(game::Session::userData->gamerId, "returning1");
}

TEST_F(SignInScene, AWrongPasswordShowsTheSignInError) {
    toSignInButtons();
    ASSERT_TRUE(signUp("owner1", "right1", "OwnerCo", "Choi"));
    ASSERT_TRUE(runUntil([this] { return main()->loadAnswer().has_value(); }));
    game::LocalSaveData::clear();
    relaunch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());

    ASSERT_TRUE(harness().tap("loginBtn"));
    typeInto("gamerIdTextBox", "owner1");
    typeInto("gamerPasswordTextBox", "wrong1");
    ASSERT_TRUE(harness().tap("loginBtn2"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(alertText(), Root::SYS_TXT["ERR_LOG_IN"]);
    // The refused id must not reach the save, or the next start would try to sign in with it.
    EXPECT_EQ(game::LocalSaveData::gamerId(), std::nullopt);

    // Closing the form and opening the other keeps what was typed and empties the red line.
    ASSERT_TRUE(harness().tap("closeBtn"));
    ASSERT_TRUE(harness().tap("newUserBtn"));
    EXPECT_EQ(alertText(), "");
    // Both forms name their id input alike, so this reads the sign-up form's box and finds what
    // was typed into the sign-in form.
    EXPECT_EQ(dynamic_cast<platform::ui::TextInput*>(harness().find("gamerIdTextBox"))->text(),
              "owner1");

    ASSERT_TRUE(harness().tap("closeBtn"));
    ASSERT_TRUE(harness().tap("loginBtn"));
    // The box may still hold wrong1, so it is emptied first; the id is left as it was typed
    // before.
    dynamic_cast<platform::ui::TextInput*>(harness().find("gamerPasswordTextBox"))->setText("");
    typeInto("gamerPasswordTextBox", "right1");
    ASSERT_TRUE(harness().tap("loginBtn2"));
    ASSERT_TRUE(runUntil([this] { return main()->loadAnswer().has_value(); }));
    EXPECT_FALSE(main()->isGamerSignUp());
    EXPECT_EQ(game::LocalSaveData::gamerPasswd(), "right1");
}

// A save whose id the form could not have taken (too long, or of other characters): the login
// goes with its password and key, the rest of the save stays, and the title offers sign-in.
TEST_F(SignInScene, ASavedIdTheFormCouldNotTakeIsForgottenAndSignInIsOffered) {
    // One id is far too long, one is short but has a space, and the last has 21 characters, one
    // more than the form keeps.
    for (const std::string& id :
         {std::string(10'000, 'a'), std::string("sign in"), std::string("abcdefghij0123456789x")}) {
        // Cuts the 10,000-character id down to a readable failure message.
        SCOPED_TRACE(id.substr(0, 24));
        auto& save = game::LocalSaveData::getData();
        // Written straight into the save, since typing into the form could not produce these ids.
        save.setText("gamerId", id);
        save.setWhole("gamer_idx", 7);
        save.setFlag("isBgmOn", false);
        save.flush();
        game::LocalSaveData::gamerPasswd("secret1");
        game::LocalSaveData::randomKey("12345");
        // The save is written once for both starts, so the second shows that the login was
        // forgotten for good and not just passed over in the first run.
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "first start" : "restart");
            toSignInButtons();
            EXPECT_NE(harness().find("loginBtn"), nullptr);
            EXPECT_NE(harness().find("newUserBtn"), nullptr);
            EXPECT_EQ(game::LocalSaveData::gamerId(), std::nullopt);
            EXPECT_NE(game::LocalSaveData::getData().whole("gamer_idx"), 7);
            EXPECT_EQ(game::LocalSaveData::gamerPasswd(), std::nullopt);
            EXPECT_EQ(game::LocalSaveData::randomKey(), 0);
            // The sound setting stands for the rest of the save, which must outlive the login.
            EXPECT_TRUE(game::LocalSaveData::getData().has("isBgmOn"));
            quit();
        }
    }
}

}  // namespace
}  // namespace scene
