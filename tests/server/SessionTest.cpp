// Sessions: only the latest sign-in of an account is served; every other request is answered
// "signed in elsewhere" and changes nothing.
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using Session = ServerHarness;

TEST_F(Session, SecondSignInSupersedesTheFirst) {
    const Login first = newAccount("erin");
    // Shows that the first key is good before the second sign-in, so the refusals below can only
    // come from having been superseded.
    ASSERT_EQ(signedCall("load", first).at("money"), "3000");

    const Fields again = signIn(first.gamerId, first.password);
    ASSERT_EQ(again.at("success"), "1");
    // Everything but the key is copied, so the key alone tells the two sessions apart.
    Login second = first;
    second.randomKey = again.at("randomKey");

    const Fields before = signedCall("load", second);
    for (const char* op : {"load", "message_maker", "load_message", "load_quest_process"}) {
        const Fields stale = signedCall(op, first, {{"sum_of_salary", "5"}});
        // The whole answer is compared: a stale request gets the 4444 marker and no other field,
        // so no account data goes with it.
        EXPECT_EQ(stale, (Fields{{"randomKey", "4444"}})) << op;
    }
    // The newer session goes on as before.
    EXPECT_EQ(signedCall("load", second), before);
}

// Each bad login differs from the good one in a single field, so each check is tested by itself.
// The foreign number and key belong to a real account, so merely existing is not enough. The last
// line shows that the refusals did not end the good session.
TEST_F(Session, CredentialsThatDoNotMatchAreSignedOut) {
    const Login login = newAccount("frank");
    const Login other = newAccount("grace");
    Login wrongPassword = login;
    wrongPassword.password = "guess";
    Login wrongNumber = login;
    wrongNumber.gamerIdx = other.gamerIdx;
    Login otherKey = login;
    otherKey.randomKey = other.randomKey;
    Login noKey = login;
    noKey.randomKey = "";
    Login otherEdition = login;
    otherEdition.location = "ja";
    for (const Login& bad : {wrongPassword, wrongNumber, otherKey, noKey, otherEdition})
        EXPECT_EQ(signedCall("load", bad), (Fields{{"randomKey", "4444"}}));
    EXPECT_EQ(signedCall("load", login).at("companyName"), "Cofrank");
}

TEST_F(Session, KeySurvivesARestartAndStaysChecked) {
    const Login login = newAccount("heidi");
    // The login from before the restart is used again without a new sign-in, so the key must have
    // been stored.
    restart();
    EXPECT_EQ(signedCall("load", login).at("companyName"), "Coheidi");
    Login wrong = login;
    wrong.password = "pw-heidi!";
    EXPECT_EQ(signedCall("load", wrong).at("randomKey"), "4444");
}

TEST_F(Session, GuessesAtASignInAreSlowedWhileThePlayerPlaysOn) {
    const Login login = newAccount("judy");
    // After these four wrong guesses even the right password gets code 3 until the clock has moved
    // a second. The open session is not slowed, because its requests carry a key and are no
    // sign-ins.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(signIn("judy", "guess" + std::to_string(i)).at("success"), "3");
    EXPECT_EQ(signIn("judy", login.password).at("success"), "3") << "the account waits a second";
    EXPECT_EQ(signedCall("load", login).at("companyName"), "Cojudy");
    clock.advance(1);
    EXPECT_EQ(signIn("judy", login.password).at("success"), "1");
}

TEST_F(Session, UnknownOperationIsNotFound) {
    const Login login = newAccount("ivan");
    EXPECT_FALSE(call("no_such_thing", {{"gamer_id", login.gamerId}}));
}

}  // namespace
}  // namespace server_test
