// A rewarded video watched to its end: the roll, the server's grant, the figures and the
// message, and the free row's rest after its third video.
#include <deque>
#include <string>

#include "game/app/AppSettings.hpp"
#include "platform/runtime/Random.hpp"
#include "tests/unit/core3/Core3Scene.hpp"

namespace {

using game::LocalSaveData;
using game::Main;
using platform::core::makeRef;

// Hands out the queued draws in order, then 0 once they run out. It holds a reference to the
// fixture's queue, so a test can refill the queue after the generator is installed.
class ScriptedRandom final : public platform::runtime::Random {
public:
    explicit ScriptedRandom(std::deque<double>& draws) : draws_(draws) {}
    double next() override {
        if (draws_.empty()) return 0;
        const double u = draws_.front();
        draws_.pop_front();
        return u;
    }

private:
    std::deque<double>& draws_;
};

// The draw that gives `value` among `count` whole numbers starting at `low`.
double draw(int32_t value, int32_t low, int32_t count) {
    // Aims at the middle of the value's slot, so rounding cannot tip it into the next one. For 49
    // among 40 numbers from 10 it gives 39.5 / 40 = 0.9875; times 40, cut to 39, plus 10 is 49
    // again.
    return (value - low + 0.5) / count;
}

class RewardedVideo : public core3::Core3Scene<> {
protected:
    RewardedVideo() {
        platform::runtime::Random::install(std::make_unique<ScriptedRandom>(draws_));
        signIn();
        game::AppSettings::useLocalServer("http://127.0.0.1:1");
        main_->setUpRewardedVideo();
        main_->gamerDataArray[0]->gamerExp =
            std::to_string(Main::levelToSumExpForUser(10));  // level 10
        // The "--" stays visible in a figure that nothing has written to, which later tests rely
        // on.
        for (auto* figure : {&main_->moneyNumText, &main_->fameNumText, &main_->cubeNumText})
            *figure = makeRef<platform::display::TextField>(100, 20, "--");
        // A fixed server time, which the start of the free row's rest is compared with.
        Main::timeStampFromServer = 1'800'000'000;
    }
    // Runs before the members are destroyed, so the generator is taken out while the queue it
    // refers to still exists.
    ~RewardedVideo() override { platform::runtime::Random::reset(); }

    // The video of `placement` played to its end and the moment after it.
    void watch(const std::string& placement) {
        // Set before the video is shown, since the reward depends on the placement: "gift" rolls a
        // kind, "shop" gives cubes.
        main_->placementAD = placement;
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(main_->isRewardedVideoReady());
        main_->rewardedVideo->show("rewardedVideoZone");
        scene_.harness.advance(6);
    }
    size_t requests(const std::string& operation) {
        size_t n = 0;
        for (const auto& sent : transport_.sent)
            if (sent.url.ends_with("/" + operation + ".php")) ++n;
        return n;
    }
    // The last reward request, as "type amount".
    std::string claimed() {
        // Searches from the newest request back, because requests of earlier videos stay in the
        // list. With no reward request the result is empty.
        for (auto it = transport_.sent.rbegin(); it != transport_.sent.rend(); ++it)
            if (it->url.ends_with("/get_reward_by_gift_box.php"))
                return it->form.value("reward_type").value_or("") + " " +
                       it->form.value("reward_amount").value_or("");
        return "";
    }
    void answerReward(const std::string& body) {
        // The index is unsigned, so it is tested before it is lowered and the loop ends cleanly at
        // 0. Only the newest reward request is answered.
        for (size_t i = transport_.sent.size(); i-- > 0;)
            if (transport_.sent[i].url.ends_with("/get_reward_by_gift_box.php"))
                return transport_.answer(i, body);
    }

    std::deque<double> draws_;
};

TEST_F(RewardedVideo, SetUpOncePerRun) {
    // The second call, after the one in the constructor; a single "init(" must be recorded.
    main_->setUpRewardedVideo();
    const auto& calls = main_->rewardedVideo->calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.starts_with("init("); }),
              1);
    EXPECT_TRUE(main_->isRewardedVideoReady());
}

TEST_F(RewardedVideo, TheGiftBoxRollsItsKindAndAmount) {
    struct Case {
        int32_t d;
        int32_t amountDraw;
        const char* claim;
    };
    // The cases sit on the borders of the roll: 0 to 49 is money, 50 to 79 fame, 80 to 89 a
    // ticket, 90 to 99 a cube. Money is the second draw times ten, so 49 claims 490; fame is the
    // draw itself.
    for (const Case c : {Case{0, 10, "money 100"}, Case{49, 49, "money 490"}, Case{50, 5, "fame 5"},
                         Case{79, 19, "fame 19"}, Case{80, 0, "ticket 1"}, Case{89, 0, "ticket 1"},
                         Case{90, 0, "cube 1"}, Case{99, 0, "cube 1"}}) {
        draws_ = {draw(c.d, 0, 100)};
        // Only money and fame take a second draw, from 10 to 49 and from 5 to 19. The amount of a
        // ticket or a cube is fixed at 1.
        if (c.d < 50) draws_.push_back(draw(c.amountDraw, 10, 40));
        if (c.d >= 50 && c.d < 80) draws_.push_back(draw(c.amountDraw, 5, 15));
        // Both are set to something else first, so the checks below show that the video cleared
        // them.
        main_->isGiftBoxOn = true;
        main_->giftBoxShowTimestamp = 99;
        watch("gift");
        EXPECT_EQ(claimed(), c.claim) << c.d;
        EXPECT_FALSE(main_->isGiftBoxOn);
        EXPECT_EQ(main_->giftBoxShowTimestamp, 0);
        EXPECT_EQ(main_->placementAD, "");
        // Answers the claim without a grant, so it does not stay open into the next case.
        answerReward("success=0");
    }
}

TEST_F(RewardedVideo, TheStoreAlwaysGivesCubesAndRestsAfterItsThirdVideo) {
    struct Case {
        int32_t e;
        int32_t countBefore;
        const char* claim;
        bool rests;
    };
    // Rolls up to 79 give one cube, 80 to 98 two, 99 and 100 three. A count of 3 or more before
    // the video starts the rest and returns to 0; a smaller count stays as it was.
    for (const Case c : {Case{1, 1, "cube 1", false}, Case{79, 2, "cube 1", false},
                         Case{80, 3, "cube 2", true}, Case{98, 1, "cube 2", false},
                         Case{99, 2, "cube 3", false}, Case{100, 4, "cube 3", true}}) {
        LocalSaveData::freeADcount(c.countBefore);
        // Cleared so that a start time found afterwards comes from this video and not from an
        // earlier case.
        game::CacheSaveData::startTimeFreeAd.reset();
        draws_ = {draw(c.e, 1, 100)};
        watch("shop");
        EXPECT_EQ(claimed(), c.claim) << c.e;
        EXPECT_EQ(LocalSaveData::freeADcount(), c.rests ? 0 : c.countBefore) << c.e;
        EXPECT_EQ(game::CacheSaveData::startTimeFreeAd.has_value(), c.rests) << c.e;
        if (c.rests) EXPECT_EQ(LocalSaveData::startTimeFreeAd(), 1'800'000'000) << c.e;
        answerReward("success=0");
    }
}

TEST_F(RewardedVideo, AGrantReachesTheRecordAndTheBarAndIsAnnouncedOnce) {
    // 10 falls in the money part of the roll, and 49 times ten makes the 490 claimed below.
    draws_ = {draw(10, 0, 100), draw(49, 10, 40)};
    watch("gift");
    ASSERT_EQ(claimed(), "money 490");
    EXPECT_TRUE(busy());
    // The clock and the share price are reloaded after every video.
    EXPECT_EQ(requests("load"), 1u);
    // The server sends the new total, not the gain: the record takes 12490 as it is, while the
    // message names the 490 claimed.
    answerReward("success=1&gamerMoney=12490");
    EXPECT_EQ(main_->gamerDataArray[0]->money, "12490");
    EXPECT_EQ(main_->moneyNumText->text(), "12,490");
    EXPECT_TRUE(Main::isWindowOpen());
    EXPECT_EQ(main_->alertText->text(),
              game::Root::SYS_TXT["MONEY"] + " 490 " + game::Root::SYS_TXT["GET_REWARD"] + "!");

    // The same completion heard again pays nothing more.
    main_->rewardedVideo->dispatchEventWith(platform::ext::RewardedVideo::VIDEO_COMPLETED);
    scene_.harness.advance(1);
    EXPECT_EQ(requests("get_reward_by_gift_box"), 1u);
}

TEST_F(RewardedVideo, UnderAPopupTheRewardIsKeptSilentlyAndATicketShowsNowhere) {
    main_->alert("news");
    // 85 rolls a ticket, which has no figure in the top bar, so all three must keep their "--".
    draws_ = {draw(85, 0, 100)};
    watch("gift");
    answerReward("success=1&gamerTicket=4");
    EXPECT_EQ(main_->gamerDataArray[0]->ticket, "4");
    for (const auto& figure : {main_->moneyNumText, main_->fameNumText, main_->cubeNumText})
        EXPECT_EQ(figure->text(), "--");
    EXPECT_EQ(main_->alertText->text(), "news");
}

TEST_F(RewardedVideo, ARefusalOrAFailureGrantsNothing) {
    draws_ = {draw(95, 0, 100)};
    watch("gift");
    // The clock and share price get a normal answer, so what follows comes from the reward's
    // refusal alone.
    answerLast("success=1&serverTimeStamp=1800000050&stockPrice=1");
    // The reply carries a balance, but with a success value other than 1 it must not reach the
    // record.
    answerReward("success=2&gamerCube=999");
    EXPECT_NE(main_->gamerDataArray[0]->cube, "999");
    EXPECT_FALSE(Main::isWindowOpen());

    draws_ = {draw(95, 0, 100)};
    watch("gift");
    for (size_t i = transport_.sent.size(); i-- > 0;)
        if (transport_.sent[i].url.ends_with("/get_reward_by_gift_box.php")) {
            transport_.fail(i, "connection refused");
            break;
        }
    answerLast("success=1&serverTimeStamp=1800000050&stockPrice=1");
    // A failed request must end the waiting state too, or the game would stay busy.
    EXPECT_FALSE(busy());
    EXPECT_EQ(main_->cubeNumText->text(), "--");
}

}  // namespace
