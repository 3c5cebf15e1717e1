// The app in the background and back: the loops, the busy sign, and the reload that takes only
// the clock and the share price.
#include "tests/unit/game/main/MainScene.hpp"

namespace {

using game::Main;

// The starting money, price and time differ from the values in the replies, so each test can tell
// what a reload took over and what it left alone.
class PauseResume : public mainscene::MainScene<> {
protected:
    PauseResume() {
        main_->activateListeners();
        main_->player->money = "5000";
        main_->player->stockPrice = "120";
        game::Session::timeStampFromServer = 1'800'000'000;
    }
    // A channel is empty until its sound has been started, so it is tested before it is asked.
    bool playing(const game::GameSounds::EffectChannel& channel) {
        return channel && channel->playing();
    }
};

TEST_F(PauseResume, AwayAHundredSecondsThenBackReloadsOnlyTheClockAndTheSharePrice) {
    signIn();
    main_->sounds.bgmSoundPlay();
    main_->sounds.keyboardSoundPlay();
    // Lets the music run on, so that the position below 100 after the return can only come from a
    // restart.
    scene_.harness.advance(3);

    app_.simulateDeactivate();
    // No frame runs here to update the app, so the test does it by hand after each simulated
    // change.
    app_.update();
    EXPECT_TRUE(main_->deviceHomeBtnIsClicked);
    EXPECT_TRUE(busy());
    EXPECT_FALSE(playing(main_->sounds.bgmSoundChannel));
    EXPECT_FALSE(playing(main_->sounds.keyboardSoundChannel));
    EXPECT_FALSE(app_.keepAwake());
    // Written by hand, since the test lets no time pass while the app is away.
    main_->backgroundAppCount = 100;

    app_.simulateActivate();
    app_.update();
    EXPECT_FALSE(main_->deviceHomeBtnIsClicked);
    EXPECT_EQ(main_->backgroundAppCount, 0);
    EXPECT_TRUE(app_.keepAwake());
    // The music starts over from its beginning.
    ASSERT_TRUE(playing(main_->sounds.bgmSoundChannel));
    EXPECT_LT(main_->sounds.bgmSoundChannel->position(), 100);
    EXPECT_EQ(main_->sounds.bgmSoundChannel->volume(), 0.5);
    // The keyboard loop comes back silent, unlike the music at 0.5.
    EXPECT_EQ(main_->sounds.keyboardSoundChannel->volume(), 0);
    ASSERT_EQ(lastOperation(), "load");
    EXPECT_TRUE(busy());

    // The reply also offers money and cubes. Money has to stay at 5000 although 999999 was sent.
    answerLast("success=1&serverTimeStamp=1800000100&stockPrice=135&money=999999&cube=77");
    EXPECT_EQ(game::Session::timeStampFromServer, 1'800'000'100);
    EXPECT_EQ(main_->player->stockPrice, "135");
    EXPECT_EQ(main_->player->money, "5000");
    EXPECT_FALSE(busy());
}

// Without signIn there is no user data, so the return resets the away count and flag but sends no
// load, even after a count of 150.
TEST_F(PauseResume, BackOnTheTitleScreenReloadsNothing) {
    app_.simulateDeactivate();
    app_.update();
    main_->backgroundAppCount = 150;
    app_.simulateActivate();
    app_.update();
    EXPECT_TRUE(transport_.sent.empty());
    EXPECT_FALSE(busy());
    EXPECT_EQ(main_->backgroundAppCount, 0);
    EXPECT_FALSE(main_->deviceHomeBtnIsClicked);
}

TEST_F(PauseResume, AFailedReloadKeepsTheStateAndASignInElsewhereLogsOut) {
    signIn();
    app_.simulateDeactivate();
    app_.update();
    app_.simulateActivate();
    app_.update();
    // Request 0 is the load sent on return. Its failure must take down the busy sign and leave
    // time and price untouched.
    transport_.fail(0, "connection refused");
    EXPECT_FALSE(busy());
    EXPECT_EQ(game::Session::timeStampFromServer, 1'800'000'000);
    EXPECT_EQ(main_->player->stockPrice, "120");

    // Calls the reload directly, without another trip to the background.
    main_->loadByBackground();
    // A reply with this key stands for a sign-in elsewhere. The client's hook then calls logOut,
    // and the time and price beside the key must not be used.
    answerLast("randomKey=4444&serverTimeStamp=1&stockPrice=1");
    EXPECT_FALSE(game::Session::userData);
    EXPECT_FALSE(busy());
    EXPECT_NE(game::Session::timeStampFromServer, 1);
}

}  // namespace
