#pragma once
// Notifications left on the device: what the game's countdowns leave for the player, and two
// reminders that call him back three and seven days after his latest start. Nothing is left
// while the player has switched them off, or on iOS while the app has no leave to notify; what
// is taken back goes regardless.
#include <cstdint>

#include "game/notifications/DeviceNotification.hpp"
#include "game/state/PlayerState.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ext/LocalNotifications.hpp"

namespace game::screens {

class DeviceReminders : public platform::core::RefCounted {
public:
    // `isPushOn` is the player's switch, which the device may turn off.
    DeviceReminders(const platform::core::Ref<PlayerState>& player, bool& isPushOn);

    // The device's service, once per process; on iOS the badge is cleared and leave asked.
    void startLocalNotifications();
    // The three- and seven-day reminders.
    void makeRemindNotification();
    void cancelRemindNotification();
    // On iOS without leave to notify, the switch is off and saved so (each start and load).
    void turnPushOffUnlessRegistered();
    // Leaves one notification on the device unless they are switched off; takes one back.
    void leaveNotification(const DeviceNotification& notification, int64_t seconds);
    void takeBackNotification(int32_t id);
    // Every notification the game has left: none outlives the account's session.
    void takeBackAll();

    // The device's local notifications; none where the device has no such service.
    platform::core::Ref<platform::ext::LocalNotifications> localNotifications;

private:
    const platform::core::Ref<PlayerState>& player_;
    bool& isPushOn_;
};

}  // namespace game::screens
