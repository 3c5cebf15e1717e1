/*
 * Runs the desktop versions of the banner, toast, notification and offer wall extensions against a
 * test harness with a clock the tests move by hand. Each extension draws on the harness's stage,
 * where tests find its parts by name, tap them or read their text. Advancing the harness runs
 * frames, and each frame updates the timer queue that hides toasts and shows notifications.
 * Notifications also keep their state in a folder, so a second object made on the same folder
 * plays the part of a restarted app.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/TextField.hpp"
#include "platform/ext/AdAnalytics.hpp"
#include "platform/ext/BannerAd.hpp"
#include "platform/ext/LocalNotifications.hpp"
#include "platform/ext/Toast.hpp"
#include "platform/runtime/Json.hpp"
#include "platform/runtime/TimerQueue.hpp"
#include "platform/testing/Harness.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

using platform::core::makeRef;
using platform::ext::AdAnalytics;
using platform::ext::BannerAd;
using platform::ext::ExtensionStatus;
using platform::ext::LocalNotifications;
using platform::ext::Toast;

// The timer queue reads the harness's clock, so harness must stay declared before timers.
class ExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without this hook, advancing the harness would move the clock but no timer would fire.
        harness.onFrame([this](double) { timers.update(); });
    }
    std::filesystem::path notesFile() const { return folder.path() / ".notifications.json"; }
    // A missing object and one that is not a text field both give "(none)", since dynamic_cast of
    // null is null.
    std::string shownText(const char* name) {
        auto* field = dynamic_cast<platform::display::TextField*>(harness.find(name));
        return field ? field->text() : "(none)";
    }
    platform::testing::Harness harness{1136};
    platform::runtime::TimerQueue timers{harness.clock()};
    TempFolder folder;
};

TEST_F(ExtensionsTest, BannerShowsAtTheBottomOnlyOnceSetUpAndGoesOnRemove) {
    auto banner = makeRef<BannerAd>(harness.stage());
    // Too early, before init: nothing appears, yet the call is still recorded in the list checked
    // at the end.
    banner->show();
    EXPECT_FALSE(banner->isShowing());
    banner->init("unit-android");
    banner->show();
    ASSERT_TRUE(banner->isShowing());
    auto* text = harness.find("bannerAdText");
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(text->y(), 1136 - BannerAd::HEIGHT);
    banner->remove();
    EXPECT_EQ(harness.find("bannerAd"), nullptr);
    EXPECT_EQ(banner->calls(),
              (std::vector<std::string>{"show()", "init(unit-android)", "show()", "remove()"}));
}

TEST_F(ExtensionsTest, ToastsLastShortOrLongAndTheNewestWins) {
    auto toast = makeRef<Toast>(harness.stage(), timers);
    toast->show("점검 중입니다", Toast::LONG);
    EXPECT_EQ(shownText("toastText"), "점검 중입니다");
    // Together the two steps bracket the long duration: still shown at 3.4 s, gone by 3.6 s.
    harness.advance(3.4);
    EXPECT_TRUE(toast->isShowing());
    harness.advance(0.2);
    EXPECT_FALSE(toast->isShowing());

    toast->show("one", Toast::SHORT);
    harness.advance(1);
    toast->show("two", Toast::SHORT);
    // 2.5 s have passed since "one" and 1.5 s since "two". A timer left over from "one" would have
    // hidden the toast by now; 0.6 s later the toast ends on its own time.
    harness.advance(1.5);
    EXPECT_EQ(shownText("toastText"), "two");
    harness.advance(0.6);
    EXPECT_FALSE(toast->isShowing());
}

TEST_F(ExtensionsTest, NotificationsOutliveTheAppAndShowWhenDue) {
    {
        // The inner block drops this reference before the second object is made, so what that one
        // knows comes from the folder.
        auto notes = makeRef<LocalNotifications>(harness.stage(), timers, false, folder.path());
        notes->schedule(1003, 1800, "Tallow Brook", "CEO Kim, floor 3 is done", "Collect");
        notes->schedule(3003, 259200, "Tallow Brook", "Come back", "Play");
        notes->schedule(3007, 604800, "Tallow Brook", "Come back", "Play");
        notes->cancel(3007);
        // Scheduling an id again replaces its entry: 1003 moves from 1800 s to 1200 s and is
        // listed once. With 3007 cancelled, two remain.
        notes->schedule(1003, 1200, "Tallow Brook", "CEO Kim, floor 3 is done", "Collect");
        notes->setBadge(0);
    }
    auto notes = makeRef<LocalNotifications>(harness.stage(), timers, false, folder.path());
    auto waiting = notes->scheduled();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].id, 1003);
    // The due time is absolute, in epoch seconds, and so keeps its meaning across a restart.
    EXPECT_EQ(waiting[0].fireAt, harness.clock().epochSeconds() + 1200);
    EXPECT_EQ(waiting[1].id, 3003);

    harness.advance(1199);
    EXPECT_EQ(harness.find("notification"), nullptr);
    harness.advance(2);  // looked for once a second
    EXPECT_EQ(shownText("notificationText"), "Tallow Brook\nCEO Kim, floor 3 is done");
    // A notification leaves the schedule once shown; the one left is 3003, due after 259200 s.
    EXPECT_EQ(notes->scheduled().size(), 1u);
    harness.advance(LocalNotifications::SHOWN_SECONDS + 1);
    EXPECT_EQ(harness.find("notification"), nullptr);

    notes->cancelAll();
    // The fresh object finds nothing although notes is still alive, so cancelling must reach the
    // file at once.
    EXPECT_TRUE(makeRef<LocalNotifications>(harness.stage(), timers, false, folder.path())
                    ->scheduled()
                    .empty());
}

TEST_F(ExtensionsTest, NotificationPermissionIsAskedOnceAndADamagedFileIsSurvived) {
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read. A "registered" that is text counts as false, the entry whose id is text is dropped,
    // and entry 7 is kept without title or message.
    std::ofstream(notesFile())
        << R"({"registered":"yes","scheduled":[{"id":"x"},{"id":7,"fireAt":10}]})";
    auto notes = makeRef<LocalNotifications>(harness.stage(), timers, true, folder.path());
    EXPECT_FALSE(notes->isRegistered());
    ASSERT_EQ(notes->scheduled().size(), 1u);
    notes->requestPermission();
    EXPECT_TRUE(
        makeRef<LocalNotifications>(harness.stage(), timers, true, folder.path())->isRegistered());
}

TEST_F(ExtensionsTest, OfferWallRewardIsReportedOnRequestUntilAcknowledged) {
    auto ads = makeRef<AdAnalytics>(harness.stage(), harness.clock());
    std::vector<ExtensionStatus> rewards;
    int closed = 0;
    // Reward details and the result of giving a reward arrive under this same event type, so the
    // tests tell them apart by code.
    ads->addEventListener(AdAnalytics::CLIENT_REWARD, [&](platform::display::Event& e) {
        rewards.push_back(e.dataOr<ExtensionStatus>({}));
    });
    ads->addEventListener(AdAnalytics::OFFER_WALL, [&](platform::display::Event& e) {
        if (e.dataOr<ExtensionStatus>({}).code == AdAnalytics::OFFER_WALL_CLOSED) ++closed;
    });
    std::vector<std::string> reported;
    // The back end is set on the class, not on one object. The lambda refers to locals of this
    // test, so it has to be cleared before they go out of scope.
    AdAnalytics::setProviderBackEnd(
        [&](const std::string& user, const std::string& key, int quantity) {
            reported.push_back(user + " " + key + " " + std::to_string(quantity));
        });
    ads->startSession();
    ads->setUserId("42");
    ads->setOfferWallTheme(0xFF3D7CAF);
    ads->openOfferWall();
    ASSERT_TRUE(harness.tap("offerWallTestReward"));
    ASSERT_TRUE(harness.tap("offerWallClose"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads->isOfferWallOpen());

    // Earning the reward sent the game no event by itself; the first one arrives with this
    // request.
    ads->requestPendingRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].code, AdAnalytics::GET_REWARD_INFO);
    auto info = platform::runtime::Json::parse(rewards[0].text);
    ASSERT_TRUE(info);
    EXPECT_EQ(platform::runtime::Json::whole(*info, "quantity"), 5);
    std::string key = platform::runtime::Json::text(*info, "rewardkey").value_or("");
    std::string cv = platform::runtime::Json::text(*info, "cv").value_or("");
    EXPECT_FALSE(key.empty());
    // The provider told the game's server when the reward was earned, not when it was asked for.
    EXPECT_EQ(reported, std::vector<std::string>{"42 " + key + " 5"});
    AdAnalytics::setProviderBackEnd(nullptr);

    ads->giveRewardItem(cv, key);
    EXPECT_EQ(rewards.back().code, AdAnalytics::GIVE_REWARD_RESULT);
    ads->requestPendingRewards();
    // The two are the reward details and the result of giving it; the second request added none.
    EXPECT_EQ(rewards.size(), 2u) << "an acknowledged reward is not reported again";
    ads->endSession();
    EXPECT_EQ(ads->calls().front(), "startSession()");
    // Index 2 follows startSession and setUserId. The colour is recorded as eight hex digits,
    // alpha first.
    EXPECT_EQ(ads->calls()[2], "setOfferWallTheme(FF3D7CAF)");
}
