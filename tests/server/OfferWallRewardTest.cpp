// The offer wall pays only what its provider reported, once per reward key, to the company the
// provider named by its pseudonymous id.
#include "tests/server/CubeRewardHarness.hpp"

namespace server_test {
namespace {

// A reward takes two steps here: offerWallRewardEarned, called straight on the game object, plays
// the provider's report, and claim sends the player's request for it. The report names the company
// by its analytics id while the claim is signed with the login, so the server has to match the
// two. A claim answers 1 when it pays, 2 when no report fits it and 3 when the key was already
// paid.
class OfferWallReward : public CubeRewardHarness {
protected:
    // The id is read from a new load answer at each call, so a call after restart() shows what the
    // server kept.
    std::string analyticsId(const Login& login) {
        return signedCall("load", login).at("analyticsId");
    }
    Fields claim(const Login& login, const std::string& key, const std::string& cubes) {
        return signedCall("check_rtid_and_give_cube", login, {{"rtid", key}, {"cube_num", cubes}});
    }
};

TEST_F(OfferWallReward, AReportedRewardPaysOnceAndItsReplayNothing) {
    const Login login = newAccount("offers");
    const int64_t before = cubes(login);
    ASSERT_TRUE(server->game().offerWallRewardEarned(analyticsId(login), "key-1", 5));
    // A second report of the key keeps the first one's quantity.
    EXPECT_TRUE(server->game().offerWallRewardEarned(analyticsId(login), "key-1", 500));

    // The repeated report returned true yet changed nothing: had 500 replaced 5, this claim of 5
    // would no longer match and would answer 2.
    const Fields paid = claim(login, "key-1", "5");
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(std::stoll(paid.at("gamerCube")), before + 5);
    EXPECT_EQ(cubes(login), before + 5);

    EXPECT_EQ(claim(login, "key-1", "5").at("success"), "3");
    // The key must still count as paid in a restarted server, so the record of the payment cannot
    // live in memory alone.
    restart();
    EXPECT_EQ(claim(login, "key-1", "5").at("success"), "3");
    EXPECT_EQ(cubes(login), before + 5);
}

TEST_F(OfferWallReward, ClaimsTheProviderDidNotReportPayNothing) {
    const Login login = newAccount("forger");
    const Login other = newAccount("victim");
    ASSERT_TRUE(server->game().offerWallRewardEarned(analyticsId(login), "mine", 5));
    ASSERT_TRUE(server->game().offerWallRewardEarned(analyticsId(other), "theirs", 5));
    const int64_t before = cubes(login);
    struct Claim {
        const char* key;
        const char* cubes;
    };
    // The quantity must equal the reported 5 exactly, so a claim for less is refused like one for
    // more. The last case uses a key that was really reported, but for the other company, and gets
    // the same answer as an unknown key.
    for (const Claim c : {Claim{"mine", "6"}, Claim{"mine", "4"}, Claim{"mine", "9999999999"},
                          Claim{"mine", "-5"}, Claim{"mine", ""}, Claim{"mine", "five"},
                          Claim{"unreported", "5"}, Claim{"", "5"}, Claim{"theirs", "5"}})
        EXPECT_EQ(claim(login, c.key, c.cubes).at("success"), "2") << c.key << " " << c.cubes;
    EXPECT_EQ(cubes(login), before);
    // The other company's reward is still its own to take.
    EXPECT_EQ(claim(other, "theirs", "5").at("success"), "1");

    // Reports the provider could not have made.
    EXPECT_FALSE(server->game().offerWallRewardEarned("no-such-company", "k", 5));
    // The company is a real one in these two reports, so the quantity of 0 and the empty key are
    // each refused on their own account.
    EXPECT_FALSE(server->game().offerWallRewardEarned(analyticsId(login), "k", 0));
    EXPECT_FALSE(server->game().offerWallRewardEarned(analyticsId(login), "", 5));
}

TEST_F(OfferWallReward, ClaimsSentTogetherPayOnce) {
    const Login login = newAccount("racer");
    const int64_t before = cubes(login);
    ASSERT_TRUE(server->game().offerWallRewardEarned(analyticsId(login), "race", 7));
    EXPECT_EQ(raced("check_rtid_and_give_cube", login, {{"rtid", "race"}, {"cube_num", "7"}}), 1);
    // The balance is checked as well as the answers, since a double payment could hide behind a
    // single success.
    EXPECT_EQ(cubes(login), before + 7);
}

TEST_F(OfferWallReward, TheProviderKnowsACompanyByAStableIdThatIsNotItsAccount) {
    const Login a = newAccount("first");
    const Login b = newAccount("second");
    const std::string id = analyticsId(a);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(id, a.gamerIdx);
    EXPECT_EQ(analyticsId(a), id);
    EXPECT_NE(analyticsId(b), id);
    // A report may arrive long after the id was handed out, so an id that changed with a restart
    // would leave it without a company.
    restart();
    EXPECT_EQ(analyticsId(a), id);
}

}  // namespace
}  // namespace server_test
