#include <gtest/gtest.h>

#include "game/state/PlayerState.hpp"

namespace {

using game::PlayerState;

// A logout or a failed load must not leave a balance or a running bank term behind.
TEST(PlayerState, ResetForgetsEveryBalanceAndTerm) {
    PlayerState player;
    player.companyName = "Brook & Sons";
    player.money = "5000";
    player.cube = "12";
    player.ticket = "3";
    player.bankLoanLevel = 2;
    player.bankLoanStartTime = 1700000000;
    player.bankDepositComplete = 1;
    player.bankInvestStartTime = 1700000500;
    player.reset();

    const PlayerState fresh;
    EXPECT_EQ(player.companyName, fresh.companyName);
    EXPECT_EQ(player.money, "");
    EXPECT_EQ(player.cube, "");
    EXPECT_EQ(player.ticket, "");
    EXPECT_EQ(player.bankLoanLevel, 0);
    EXPECT_EQ(player.bankLoanStartTime, -1);
    EXPECT_EQ(player.bankDepositComplete, -1);
    EXPECT_EQ(player.bankInvestStartTime, -1);
}

}  // namespace
