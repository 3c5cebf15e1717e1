#include <gtest/gtest.h>

#include "game/state/Session.hpp"

namespace {

using game::Session;

// A test or a new sign-in starts with no credentials, the clock at 0 and no tutorial.
TEST(Session, ResetForgetsCredentialsClockAndTutorial) {
    Session::userData = game::UserData("kim01", "pw", 7, 3);
    Session::timeStampFromServer = 1700000000;
    Session::isTutorialOn = 2;
    Session::isCampusTutorialEnd = true;
    Session::reset();
    EXPECT_FALSE(Session::userData);
    EXPECT_EQ(Session::timeStampFromServer, 0);
    EXPECT_EQ(Session::isTutorialOn, 0);
    EXPECT_FALSE(Session::isCampusTutorialEnd);
}

}  // namespace
