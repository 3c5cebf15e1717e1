/*
 * Plays rewarded videos on a test harness whose clock is moved by hand, and checks which events
 * the game hears. A video has to be set up with init before show can play it; it then ends as
 * completed, skipped or failed, each reported with its zone. The fixture collects these events in
 * one list, so order and count can be checked together. The network's own confirmation goes
 * through a separate callback set on the class.
 */
#include "platform/ext/RewardedVideo.hpp"

#include <gtest/gtest.h>

#include "platform/display/TextField.hpp"
#include "platform/runtime/TimerQueue.hpp"
#include "platform/testing/Harness.hpp"

using platform::core::makeRef;
using platform::core::Ref;
using platform::ext::RewardedVideo;

// Declaration order matters: timers reads the harness's clock, and video is built from both. The 5
// is the length of a video in seconds.
class RewardedVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.onFrame([this](double) { timers.update(); });
        for (const char* type : {RewardedVideo::VIDEO_COMPLETED, RewardedVideo::VIDEO_SKIPPED,
                                 RewardedVideo::VIDEO_FAILED}) {
            // Stores each event as type and zone, such as "videoCompleted:rewardedVideoZone".
            video->addEventListener(type, [this, type](platform::display::Event& e) {
                heard.push_back(std::string(type) + ":" + e.dataOr<std::string>(""));
            });
        }
    }
    platform::testing::Harness harness{1136};
    platform::runtime::TimerQueue timers{harness.clock()};
    Ref<RewardedVideo> video = makeRef<RewardedVideo>(harness.stage(), timers, 5);
    std::vector<std::string> heard;
};

TEST_F(RewardedVideoTest, CompletesAfterFiveSecondsOfClock) {
    EXPECT_FALSE(video->isReady("rewardedVideoZone"));
    video->init("12345");
    ASSERT_TRUE(video->isReady("rewardedVideoZone"));
    video->show("rewardedVideoZone");
    EXPECT_TRUE(video->isShowing());
    EXPECT_FALSE(video->isReady("rewardedVideoZone")) << "one video at a time";
    harness.advance(2);
    auto* countdown =
        dynamic_cast<platform::display::TextField*>(harness.find("rewardedVideoCountdown"));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->text(), "Reward in 3 s");
    // 4.9 s in total, just short of the end; the next step reaches 5.1 s and passes it.
    harness.advance(2.9);
    EXPECT_TRUE(heard.empty());
    harness.advance(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"videoCompleted:rewardedVideoZone"});
    EXPECT_FALSE(video->isShowing());
    EXPECT_EQ(harness.find("rewardedVideo"), nullptr);
    EXPECT_TRUE(video->isReady("rewardedVideoZone"));
    // Twice the video's length, to show that no timer is left that would report the view again.
    harness.advance(10);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(video->calls(),
              (std::vector<std::string>{"init(12345,live)", "show(rewardedVideoZone)"}));
}

TEST_F(RewardedVideoTest, SkipEndsWithoutTheReward) {
    video->init("12345");
    video->show("rewardedVideoZone");
    harness.advance(1);
    ASSERT_TRUE(harness.tap("rewardedVideoSkip"));
    EXPECT_EQ(heard, std::vector<std::string>{"videoSkipped:rewardedVideoZone"});
    // Runs past the moment the video would have completed, so a countdown still alive after the
    // skip would show up as a second event.
    harness.advance(10);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(RewardedVideoTest, AShowThatCannotPlayFails) {
    video->show("rewardedVideoZone");  // never set up
    video->init("12345");
    video->setAvailable(false);
    EXPECT_FALSE(video->isReady("rewardedVideoZone"));
    video->show("rewardedVideoZone");
    // Being never set up and being unavailable end in the same event, and it is heard without the
    // clock moving.
    EXPECT_EQ(heard, (std::vector<std::string>{"videoFailed:rewardedVideoZone",
                                               "videoFailed:rewardedVideoZone"}));
    EXPECT_FALSE(video->isShowing());
}

TEST_F(RewardedVideoTest, AListenerMayShowTheNextVideoAtOnce) {
    video->init("12345");
    int completed = 0;
    video->addEventListener(RewardedVideo::VIDEO_COMPLETED, [&](auto&) {
        // Called while the completion is still being dispatched, so the first video must already
        // count as finished or this show would fail. The counter stops the listener from starting
        // a third.
        if (++completed == 1) video->show("again");
    });
    video->show("first");
    harness.advance(5.1);
    EXPECT_TRUE(video->isShowing());
    harness.advance(5.1);
    EXPECT_EQ(completed, 2);
}

TEST_F(RewardedVideoTest, TheNetworkConfirmsEachCompletedViewOnceUnderTheUserId) {
    std::vector<std::pair<std::string, std::string>> confirmed;
    std::vector<size_t> gameHadHeard;
    // Notes how many events the game had heard when the confirmation came, which fixes the order
    // of the two.
    RewardedVideo::setProviderBackEnd([&](const std::string& userId, const std::string& viewKey) {
        confirmed.emplace_back(userId, viewKey);
        gameHadHeard.push_back(heard.size());
    });
    video->init("12345");
    video->setUserId("pseudo-7");
    video->show("rewardedVideoZone");
    harness.advance(5.1);
    // Skipped and failed views are no views.
    video->show("rewardedVideoZone");
    harness.advance(1);
    video->skip();
    video->show("rewardedVideoZone");
    harness.advance(5.1);
    // The callback refers to locals of this test and is set on the class, so it must not outlast
    // the test.
    RewardedVideo::setProviderBackEnd(nullptr);
    ASSERT_EQ(confirmed.size(), 2u);
    EXPECT_EQ(confirmed[0].first, "pseudo-7");
    EXPECT_EQ(confirmed[1].first, "pseudo-7");
    EXPECT_NE(confirmed[0].second, confirmed[1].second) << "each view has its own key";
    // The network's word comes before the game's.
    EXPECT_EQ(gameHadHeard, (std::vector<size_t>{0, 2}));
    EXPECT_EQ(heard.size(), 3u);
}
