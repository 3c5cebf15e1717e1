// Rewarded videos: the server pays only for a view the video network confirmed for the
// company, once; it rolls each reward itself, pays the cube store's free row three videos a
// cycle and then rests it for two hours, and pays one gift for each gift box that the
// account's seed brought; the rename popup's name check.
#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/VideoRewards.hpp"
#include "server/Database.hpp"
#include "server/VideoViews.hpp"
#include "tests/server/CubeRewardHarness.hpp"

namespace server_test {
namespace {

using game::VideoRewards;

class GiftBoxReward : public CubeRewardHarness {
protected:
    void setLevel(const Login& login, int32_t level) {
        server::Database db(folder.file("game.db").string());
        db.prepare("UPDATE accounts SET exp = ?1 WHERE gamer_id = ?2")
            .bind(1, game::PlayerLevels::startOf(level))
            .bind(2, login.gamerId)
            .run();
    }
    // The video network's confirmation of a view by `login`, under the id it knows it by.
    bool watched(const Login& login, const std::string& viewKey = "") {
        const std::string key =
            viewKey.empty() ? "view-" + login.gamerId + "-" + std::to_string(++views_) : viewKey;
        return server->game().rewardedVideoWatched(signedCall("load", login).at("analyticsId"),
                                                   key);
    }
    // A claim as a forged client might send it: the roll it would like is ignored.
    Fields forgedClaim(const Login& login, const std::string& placement,
                       const std::string& requestId = "") {
        Fields form{{"placement", placement}, {"reward_type", "cube"}, {"reward_amount", "999"}};
        if (!requestId.empty()) form["request_id"] = requestId;
        return signedCall("get_reward_by_gift_box", login, form);
    }
    // A video watched to its end and claimed at once, as the game does.
    Fields claim(const Login& login, const std::string& placement) {
        EXPECT_TRUE(watched(login));
        return forgedClaim(login, placement);
    }
    std::vector<std::string> balances(const Login& login) {
        const Fields loaded = signedCall("load", login);
        std::vector<std::string> all;
        for (const char* balance : {"money", "fame", "gamerTicket", "cube"})
            all.push_back(loaded.at(balance));
        return all;
    }
    int views_ = 0;
    int64_t seedOf(const Login& login) {
        return std::stoll(signedCall("load", login).at("giftBoxSeed"));
    }
    // The first second from `from` on at which the seed brings a box.
    static int64_t nextBox(int64_t seed, int64_t from) {
        while (!VideoRewards::giftBoxAppears(seed, from)) ++from;
        return from;
    }
    // A second from `from` on with no box in the stay and video time before it.
    static int64_t quietSecond(int64_t seed, int64_t from) {
        const int64_t window = VideoRewards::GIFT_BOX_STAY + VideoRewards::LONGEST_VIDEO;
        for (int64_t t = from;; ++t) {
            bool quiet = true;
            for (int64_t s = t - window; s <= t && quiet; ++s)
                quiet = !VideoRewards::giftBoxAppears(seed, s);
            if (quiet) return t;
        }
    }
    void advanceTo(int64_t second) { clock.advance(static_cast<double>(second - now())); }
    int64_t now() const { return clock.epochSeconds(); }
};

TEST_F(GiftBoxReward, TheFreeRowPaysThreeVideosACycleThenRestsTwoHours) {
    const Login login = newAccount("watcher");
    int64_t cubes = std::stoll(signedCall("load", login).at("cube"));
    const int64_t start = now();
    struct Step {
        int64_t at;  // seconds after the first video
        const char* success;
        const char* count;
        int64_t restStart;  // seconds after the first video; -1 none
    };
    for (const Step step : {Step{0, "1", "1", -1}, Step{5, "1", "2", -1}, Step{10, "1", "0", 10},
                            // A claim every five seconds used to pay for ever.
                            Step{15, "0", "0", 10}, Step{20, "0", "0", 10},
                            Step{10 + 7199, "0", "0", 10}, Step{10 + 7200, "1", "1", 10}}) {
        advanceTo(start + step.at);
        const Fields answer = claim(login, "shop");
        ASSERT_EQ(answer.at("success"), step.success) << step.at;
        EXPECT_EQ(answer.at("freeAdCount"), step.count) << step.at;
        EXPECT_EQ(std::stoll(answer.at("freeAdStartTime")),
                  step.restStart < 0 ? -1 : start + step.restStart)
            << step.at;
        if (answer.at("success") != "1") continue;
        EXPECT_EQ(answer.at("rewardType"), "cube");
        const int64_t paid = std::stoll(answer.at("rewardAmount"));
        EXPECT_GE(paid, 1);
        EXPECT_LE(paid, 3);
        cubes += paid;
        EXPECT_EQ(std::stoll(answer.at("gamerCube")), cubes) << step.at;
    }
    EXPECT_EQ(std::stoll(signedCall("load", login).at("cube")), cubes);
}

TEST_F(GiftBoxReward, TheRestIsTheServersAcrossARestartAndANewSignIn) {
    const Login login = newAccount("rester");
    for (int video = 0; video < 3; ++video) ASSERT_EQ(claim(login, "shop").at("success"), "1");
    const int64_t restStart = now();
    restart();
    Login again = login;
    again.randomKey = signIn(login.gamerId, login.password).at("randomKey");
    const Fields loaded = signedCall("load", again);
    EXPECT_EQ(std::stoll(loaded.at("freeAdStartTime")), restStart);
    EXPECT_EQ(loaded.at("freeAdCount"), "0");
    EXPECT_EQ(claim(again, "shop").at("success"), "0");
}

TEST_F(GiftBoxReward, AGiftIsPaidOnceForABoxTheSeedBrought) {
    const Login login = newAccount("gifted");
    setLevel(login, 8);
    const int64_t seed = seedOf(login);
    EXPECT_EQ(seedOf(login), seed) << "the seed is the account's";

    advanceTo(quietSecond(seed, now()));
    EXPECT_EQ(claim(login, "gift").at("success"), "0") << "no box showed up";

    const int64_t box = nextBox(seed, now() + 1);
    advanceTo(box + 40);
    const Fields loadBefore = signedCall("load", login);
    const Fields paid = claim(login, "gift");
    ASSERT_EQ(paid.at("success"), "1");
    const std::string type = paid.at("rewardType");
    const int64_t amount = std::stoll(paid.at("rewardAmount"));
    struct Kind {
        const char* type;
        const char* loadField;
        const char* answerField;
    };
    bool known = false;
    for (const Kind k :
         {Kind{"money", "money", "gamerMoney"}, Kind{"fame", "fame", "gamerFame"},
          Kind{"ticket", "gamerTicket", "gamerTicket"}, Kind{"cube", "cube", "gamerCube"}}) {
        if (type != k.type) continue;
        known = true;
        EXPECT_EQ(std::stoll(paid.at(k.answerField)),
                  std::stoll(loadBefore.at(k.loadField)) + amount);
    }
    EXPECT_TRUE(known) << type;

    // The same box claimed again, at once and later in its stay, pays nothing.
    const Fields balances = signedCall("load", login);
    EXPECT_EQ(claim(login, "gift").at("success"), "0");
    clock.advance(60);
    if (nextBox(seed, box + 1) > now()) {
        EXPECT_EQ(claim(login, "gift").at("success"), "0");
    }
    const Fields after = signedCall("load", login);
    for (const char* balance : {"money", "fame", "gamerTicket", "cube"})
        EXPECT_EQ(after.at(balance), balances.at(balance)) << balance;
}

TEST_F(GiftBoxReward, TheServerRollsTheGiftByTheSharedRule) {
    const Login login = newAccount("roller");
    setLevel(login, 8);
    const int64_t seed = seedOf(login);
    struct Case {
        double kindDraw;
        double amountDraw;
        const char* type;
        const char* amount;
    };
    for (const Case c : {Case{0.0, 0.999, "money", "392"},  // 49 x 8
                         Case{0.5, 0.0, "fame", "5"}, Case{0.85, 0.5, "ticket", "1"},
                         Case{0.95, 0.5, "cube", "1"}}) {
        server->game().setRandom(std::make_unique<platform::runtime::SequenceRandom>(
            std::vector{c.kindDraw, c.amountDraw}));
        advanceTo(nextBox(seed, now() + 1) + 10);
        const Fields paid = claim(login, "gift");
        ASSERT_EQ(paid.at("success"), "1") << c.type;
        EXPECT_EQ(paid.at("rewardType"), c.type);
        EXPECT_EQ(paid.at("rewardAmount"), c.amount);
    }
}

TEST_F(GiftBoxReward, AnUnknownPlacementOrASupersededSessionPaysNothing) {
    const Login login = newAccount("elsewhere");
    for (const char* placement : {"", "offerwall", "SHOP"})
        EXPECT_EQ(claim(login, placement).at("success"), "0") << placement;
    // A view watched before the company signed in elsewhere pays nothing to the old session.
    ASSERT_TRUE(watched(login));
    signIn(login.gamerId, login.password);
    EXPECT_EQ(forgedClaim(login, "shop").at("randomKey"), "4444");
}

TEST_F(GiftBoxReward, AClaimWithoutTheNetworksConfirmationPaysNothing) {
    const Login login = newAccount("forger");
    const int64_t seed = seedOf(login);
    advanceTo(nextBox(seed, now() + 1) + 10);
    const auto before = balances(login);
    for (const char* placement : {"shop", "gift"})
        EXPECT_EQ(forgedClaim(login, placement).at("success"), "0") << placement;
    // A view left unclaimed past its time pays nothing either.
    ASSERT_TRUE(watched(login));
    clock.advance(static_cast<double>(server::VideoViews::CLAIM_SECONDS + 1));
    EXPECT_EQ(forgedClaim(login, "shop").at("success"), "0");
    EXPECT_EQ(balances(login), before);
    // An id the network does not know, or no key, confirms nothing.
    EXPECT_FALSE(server->game().rewardedVideoWatched("no-such-id", "view-1"));
    EXPECT_FALSE(
        server->game().rewardedVideoWatched(signedCall("load", login).at("analyticsId"), ""));
}

TEST_F(GiftBoxReward, AConfirmationReportedAgainOrClaimedManyTimesPaysOnce) {
    const Login login = newAccount("replayer");
    const int64_t cubesBefore = cubes(login);
    ASSERT_TRUE(watched(login, "view-once"));
    ASSERT_TRUE(watched(login, "view-once"));
    EXPECT_EQ(raced("get_reward_by_gift_box", login, {{"placement", "shop"}}), 1);
    EXPECT_EQ(forgedClaim(login, "shop").at("success"), "0");
    EXPECT_GT(cubes(login), cubesBefore);
    EXPECT_LE(cubes(login), cubesBefore + 3);
    // The key stays spent: a later report of it changes nothing.
    const int64_t paid = cubes(login);
    ASSERT_TRUE(watched(login, "view-once"));
    EXPECT_EQ(forgedClaim(login, "shop").at("success"), "0");
    EXPECT_EQ(cubes(login), paid);
}

TEST_F(GiftBoxReward, AConfirmationForAnotherCompanyPaysOnlyThatCompany) {
    const Login watcher = newAccount("watcher");
    const Login other = newAccount("freeloader");
    const int64_t otherCubes = cubes(other);
    ASSERT_TRUE(watched(watcher));
    EXPECT_EQ(forgedClaim(other, "shop").at("success"), "0");
    EXPECT_EQ(cubes(other), otherCubes);
    EXPECT_EQ(forgedClaim(watcher, "shop").at("success"), "1");
}

TEST_F(GiftBoxReward, AGiftRequestSentAgainPaysNothingMore) {
    const Login login = newAccount("resender");
    const int64_t seed = seedOf(login);
    advanceTo(nextBox(seed, now() + 1) + 10);
    ASSERT_TRUE(watched(login));
    const Fields first = forgedClaim(login, "gift", "gift-1");
    ASSERT_EQ(first.at("success"), "1");
    const auto paid = balances(login);
    // The same request after a lost answer gets its first answer; a new one with a fresh
    // confirmation finds the box paid.
    EXPECT_EQ(forgedClaim(login, "gift", "gift-1"), first);
    ASSERT_TRUE(watched(login));
    EXPECT_EQ(forgedClaim(login, "gift", "gift-2").at("success"), "0");
    EXPECT_EQ(balances(login), paid);
}

TEST_F(GiftBoxReward, CompanyNameCheck) {
    const Login login = newAccount("renamer");
    signUp("other1", "secret1", "TakenCo", "Kim");
    struct Case {
        const char* name;
        const char* success;
    };
    for (const Case c : {Case{"FreshCo", "1"}, Case{"TakenCo", "5"}, Case{"", "2"},
                         Case{"bad/name", "2"}, Case{"ANameFarTooLongForIt", "2"}}) {
        EXPECT_EQ(signedCall("company_name_check", login, {{"company_name", c.name}}).at("success"),
                  c.success)
            << c.name;
    }
    // The other edition's names are its own.
    const Login ja = newAccount("renamerja", "ja");
    EXPECT_EQ(signedCall("company_name_check", ja, {{"company_name", "TakenCo"}}).at("success"),
              "1");
}

}  // namespace
}  // namespace server_test
