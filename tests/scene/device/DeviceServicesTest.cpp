/*
 * Checks that two static device services go to their provider no more than needed: the toast is
 * connected once on a phone, and the descriptor is read once for each value. Both services keep
 * their provider in static state, so each test ends with a reset.
 */
#include <gtest/gtest.h>

#include "game/utils/DeviceInfo.hpp"
#include "platform/ext/ToastMessage.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/testing/Harness.hpp"

namespace scene {
namespace {

using game::DeviceInfo;
using platform::ext::ToastMessage;

TEST(ToastMessageTest, PhonesConnectOnceAndOtherDevicesNever) {
    platform::testing::Harness harness;
    platform::runtime::TimerQueue timers(harness.clock());
    struct Case {
        const char* maker;
        int connections;
    };
    for (const Case& c : {Case{"Android Linux", 1}, Case{"iOS 17", 1}, Case{"Desktop", 0}}) {
        SCOPED_TRACE(c.maker);
        platform::ext::Toast toast(harness.stage(), timers);
        int connections = 0;
        // Replaces the provider of the case before, so the count starts again: the iOS case
        // expects a connection of its own.
        ToastMessage::useDevice(c.maker, [&]() -> platform::ext::Toast& {
            ++connections;
            return toast;
        });
        ToastMessage::showToast("first", ToastMessage::LONG);
        ToastMessage::showToast("second", ToastMessage::SHORT);
        EXPECT_EQ(connections, c.connections);
        EXPECT_EQ(toast.isShowing(), c.connections > 0);
        if (c.connections) {
            EXPECT_EQ(toast.message(), "second");
        }
    }
    // The last provider refers to locals of the loop body that are gone by now, so it must not
    // stay installed.
    ToastMessage::reset();
}

TEST(DeviceInfoTest, TheDescriptorIsReadOncePerValue) {
    int reads = 0;
    DeviceInfo::useDescriptor([&] {
        ++reads;
        return DeviceInfo::Descriptor{"1.5.02", "org.tallowbrook.free"};
    });
    EXPECT_EQ(DeviceInfo::version(), "1.5.02");
    EXPECT_EQ(DeviceInfo::version(), "1.5.02");
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(DeviceInfo::appId(), "org.tallowbrook.free");
    EXPECT_EQ(DeviceInfo::appId(), "org.tallowbrook.free");
    // Values are fetched separately: two version calls cost one read, and appId adds the second.
    EXPECT_EQ(reads, 2);
    DeviceInfo::reset();
}

}  // namespace
}  // namespace scene
