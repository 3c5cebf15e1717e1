// The busy sign's waits belong to the requests that opened them.
#include "tests/unit/game/main/MainScene.hpp"

namespace mainscene {
namespace {

using BusyWait = MainScene<>;

TEST_F(BusyWait, ARequestThatOpenedNoWaitLeavesAnotherRequestsWaitUp) {
    signIn();
    const game::UserData& player = *game::Session::userData;
    // A floor upgrade's cube finish waits for its answer; the frame ends.
    game::Root::showBusyIndicator(true);
    client_.useCubeForUpgrade(player, 3, [](const game::ServerAnswer&) {});
    indicator_->forgetUnclaimedWaits();
    // Meanwhile the tower's own requests go out without a wait of their own and fail.
    client_.bonusCoin(player, 40, [](const game::ServerAnswer&) {});
    client_.rideVehicle(player, 2);
    transport_.fail(1, "offline");
    transport_.answer(2, "<html>502</html>");
    EXPECT_TRUE(busy()) << "the cube finish is still out";

    transport_.fail(0, "offline");
    EXPECT_FALSE(busy());
}

TEST_F(BusyWait, AWaitOpenedForNoRequestIsNotTakenByALaterOne) {
    signIn();
    // The app went to the background: the sign shows until it comes back.
    game::Root::showBusyIndicator(true);
    indicator_->forgetUnclaimedWaits();
    client_.levelUpReward(*game::Session::userData, 500, 1, [](const game::ServerAnswer&) {});
    scene_.harness.advance(game::NetManager::TIME_OUT_SECONDS + 1);
    client_.update();
    EXPECT_TRUE(busy());
}

}  // namespace
}  // namespace mainscene
