// Notifications left on the device: a project or a floor under construction tells the player
// when it is done, and two reminders call him back three and seven days after his latest start.
// Nothing is left while the player has switched them off, or on iOS while the app has no leave
// to notify; what is taken back goes regardless.
#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/notifications/DeviceNotification.hpp"

namespace game {

namespace {

std::string ceoName(const Main& m) {
    return !m.player ? "" : m.player->ceoName.value_or("");
}

}  // namespace

void Main::turnPushOffUnlessRegistered() {
    if (!AppSettings::isIOS || !localNotifications) return;
    if (!localNotifications->isRegistered()) settings.isPushOn = false;
    auto& save = LocalSaveData::getData();
    save.setFlag("isPushOn", settings.isPushOn);
    save.flush();
}

void Main::leaveNotification(const DeviceNotification& notification, int64_t seconds) {
    if (!localNotifications || !localNotifications->isSupported() || !settings.isPushOn) return;
    localNotifications->schedule(notification.id, std::max<int64_t>(seconds, 0), notification.title,
                                 notification.message, notification.action);
}

void Main::takeBackNotification(int32_t id) {
    if (localNotifications && localNotifications->isSupported()) localNotifications->cancel(id);
}

void Main::makeRemindNotification() {
    leaveNotification(DeviceNotification::remindAfter3Days(Root::SYS_TXT, ceoName(*this)),
                      DeviceNotification::THREE_DAYS);
    leaveNotification(DeviceNotification::remindAfter7Days(Root::SYS_TXT, ceoName(*this)),
                      DeviceNotification::SEVEN_DAYS);
}

void Main::cancelRemindNotification() {
    takeBackNotification(NOTIFICATION_REMIND_AFTER_3_DAYS_ID);
    takeBackNotification(NOTIFICATION_REMIND_AFTER_7_DAYS_ID);
}

}  // namespace game
