// A reward event of the offer wall as the game reads it.
#include <gtest/gtest.h>

#include "game/offerwall/OfferWallReward.hpp"

namespace {

using game::OfferWallReward;

TEST(OfferWallReward, KeyTagAndQuantityAreReadAndABrokenEventIsNone) {
    struct Case {
        const char* text;
        bool read;
        int32_t quantity;
    };
    // The quantity is read leniently and the key is not: "7" gives 7, 7.9 is cut to 7, and a
    // missing, wordy or too large number (99999999999 is past the int32_t maximum of 2147483647)
    // gives 0 while the event still counts as read. A missing, empty or numeric rewardkey refuses
    // the whole event, as does text that is not a JSON object.
    for (const Case c : {
             Case{R"({"cv":"c1","rewardkey":"k1","quantity":5})", true, 5},
             Case{R"({"cv":"c1","rewardkey":"k1","quantity":"7"})", true, 7},
             Case{R"({"cv":"c1","rewardkey":"k1","quantity":7.9})", true, 7},
             Case{R"({"cv":"c1","rewardkey":"k1"})", true, 0},
             Case{R"({"cv":"c1","rewardkey":"k1","quantity":"lots"})", true, 0},
             Case{R"({"cv":"c1","rewardkey":"k1","quantity":99999999999})", true, 0},
             Case{R"({"cv":"c1","quantity":5})", false, 0},
             Case{R"({"cv":"c1","rewardkey":"","quantity":5})", false, 0},
             Case{R"({"cv":"c1","rewardkey":12,"quantity":5})", false, 0},
             Case{R"(["k1",5])", false, 0},
             Case{"not json", false, 0},
             Case{"", false, 0},
         }) {
        const auto reward = OfferWallReward::parse(c.text);
        ASSERT_EQ(reward.has_value(), c.read) << c.text;
        // A refused event has no fields to compare, so the quantity in its row goes unused.
        if (!reward) continue;
        EXPECT_EQ(reward->rewardKey, "k1");
        EXPECT_EQ(reward->cv, "c1");
        EXPECT_EQ(reward->quantity, c.quantity) << c.text;
    }
}

}  // namespace
