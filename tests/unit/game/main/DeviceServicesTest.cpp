// What the main object sets up with the device once per process: notifications and, on
// Android, the offer wall's callbacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/RewardedAds.hpp"
#include "platform/ext/AdAnalytics.hpp"
#include "platform/ext/LocalNotifications.hpp"
#include "platform/runtime/App.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

using game::Main;
using platform::core::makeRef;
using platform::ext::AdAnalytics;
using platform::ext::LocalNotifications;

class MainDevice : public ::testing::Test {
protected:
    // Tests build Main themselves, so the app pointer is in place before the constructor runs.
    void SetUp() override { game::Root::app = &app_; }
    // These are process-wide statics, and the kit pointers may still name a test's local object
    // that is gone by now, so they are cleared before the next test.
    void TearDown() override {
        game::Root::app = nullptr;
        game::Root::adAnalyticsKit = game::Root::offerWallKit = nullptr;
        game::AppSettings::isIOS = false;
    }

    // Declared before app_, which takes its clock from this scene.
    sharedui::SharedUiScene scene_{{"sound"}};
    platform::runtime::App app_{{}, scene_.harness.clock()};
};

TEST_F(MainDevice, NotificationsOnIosClearTheBadgeAndAskLeave) {
    // Set before Main is built, because the two calls checked below are already recorded when the
    // constructor returns.
    game::AppSettings::isIOS = true;
    auto main = makeRef<Main>();
    ASSERT_TRUE(main->deviceReminders->localNotifications);
    EXPECT_EQ(main->deviceReminders->localNotifications->calls(),
              (std::vector<std::string>{"setBadge(0)", "requestPermission()"}));
    main->initSharedObject();
    EXPECT_TRUE(main->settings.isPushOn);

    // Without leave the switch is off after every title screen, whatever the save said.
    TempFolder elsewhere;
    // The replacement has its own folder and has had no requestPermission() call, unlike the one
    // the constructor set up.
    main->deviceReminders->localNotifications =
        makeRef<LocalNotifications>(scene_.stage(), app_.timers(), true, elsewhere.path());
    game::LocalSaveData::getData().setText("gamerId", "kim01");
    // Saved as on, so the two false results below can only come from initSharedObject() overriding
    // both the setting and the save.
    game::LocalSaveData::getData().setFlag("isPushOn", true);
    main->initSharedObject();
    EXPECT_FALSE(main->settings.isPushOn);
    EXPECT_FALSE(game::LocalSaveData::getData().flag("isPushOn"));
}

TEST_F(MainDevice, AndroidAsksNothingAndHearsTheOfferWall) {
    AdAnalytics kit(scene_.stage(), scene_.harness.clock());
    // The session is expected to be open right after construction, so the kit must be reachable
    // before Main exists.
    game::Root::adAnalyticsKit = game::Root::offerWallKit = &kit;
    auto main = makeRef<Main>();
    EXPECT_TRUE(main->deviceReminders->localNotifications->calls().empty());
    EXPECT_TRUE(kit.inSession());

    kit.openOfferWall();
    kit.earnTestReward();
    kit.requestPendingRewards();
    EXPECT_EQ(main->rewardedAds->cubeRewardNum, AdAnalytics::TEST_REWARD_QUANTITY);
    // The closing wall makes the game ask for what is still pending.
    const auto asked = [&kit] {
        const auto& calls = kit.calls();
        return std::count(calls.begin(), calls.end(), "requestPendingRewards()");
    };
    // This one is the test's own request; the rise to 2 after closing is the game's.
    EXPECT_EQ(asked(), 1);
    kit.closeOfferWall();
    EXPECT_EQ(asked(), 2);
}

TEST_F(MainDevice, NoDeviceServicesNoNotifications) {
    // Undoes what SetUp() did, before Main is built. With no service to ask about permission,
    // initSharedObject() leaves the switch on.
    game::Root::app = nullptr;
    game::AppSettings::isIOS = true;
    auto main = makeRef<Main>();
    EXPECT_FALSE(main->deviceReminders->localNotifications);
    main->initSharedObject();
    EXPECT_TRUE(main->settings.isPushOn);
}

}  // namespace
