/*
 * Leaves timed notifications on the device and takes them back. startLocalNotifications() must
 * have made the service first: until then the other methods have no effect. Leaving a notification
 * also needs the player's switch on, while taking one back ignores the switch, so what was left
 * earlier can still be cancelled after it goes off. The switch is the caller's own flag, so
 * turning it off here changes it there too.
 */
#include "game/screens/DeviceReminders.hpp"

#include <algorithm>
#include <cstdio>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

// Both arguments are kept as references, so they must outlive this object; a player replaced later
// is the one the reminders read.
DeviceReminders::DeviceReminders(const platform::core::Ref<PlayerState>& player, bool& isPushOn)
    : player_(player), isPushOn_(isPushOn) {}

void DeviceReminders::startLocalNotifications() {
    auto* onStage = platform::display::Stage::current();
    if (!Root::app || !onStage) return;
    localNotifications = platform::core::makeRef<platform::ext::LocalNotifications>(
        *onStage, Root::app->timers(), AppSettings::isIOS);
    if (!AppSettings::isIOS) return;
    localNotifications->setBadge(0);
    localNotifications->requestPermission();
    std::fprintf(stderr, "notifications registered: %s\n",
                 localNotifications->isRegistered() ? "yes" : "no");
}

void DeviceReminders::turnPushOffUnlessRegistered() {
    if (!AppSettings::isIOS || !localNotifications) return;
    if (!localNotifications->isRegistered()) isPushOn_ = false;
    auto& save = LocalSaveData::getData();
    // Written even when the value has not changed, so the save agrees with the live switch.
    save.setFlag("isPushOn", isPushOn_);
    save.flush();
}

void DeviceReminders::leaveNotification(const DeviceNotification& notification, int64_t seconds) {
    if (!localNotifications || !localNotifications->isSupported() || !isPushOn_) return;
    // A countdown already past, say -5 seconds, is scheduled at 0.
    localNotifications->schedule(notification.id, std::max<int64_t>(seconds, 0), notification.title,
                                 notification.message, notification.action);
}

void DeviceReminders::takeBackNotification(int32_t id) {
    if (localNotifications && localNotifications->isSupported()) localNotifications->cancel(id);
}

void DeviceReminders::takeBackAll() {
    if (localNotifications && localNotifications->isSupported()) localNotifications->cancelAll();
}

void DeviceReminders::makeRemindNotification() {
    const std::string ceo = !player_ ? "" : player_->ceoName.value_or("");
    leaveNotification(DeviceNotification::remindAfter3Days(Root::SYS_TXT, ceo),
                      DeviceNotification::THREE_DAYS);
    leaveNotification(DeviceNotification::remindAfter7Days(Root::SYS_TXT, ceo),
                      DeviceNotification::SEVEN_DAYS);
}

void DeviceReminders::cancelRemindNotification() {
    takeBackNotification(DeviceNotification::REMIND_AFTER_3_DAYS_ID);
    takeBackNotification(DeviceNotification::REMIND_AFTER_7_DAYS_ID);
}

}  // namespace game::screens
