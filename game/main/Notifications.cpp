// The notifications a project or a floor under construction leaves, to tell the player when it
// is done (game/screens/DeviceReminders.hpp).
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/notifications/DeviceNotification.hpp"

namespace game {

namespace {

std::string ceoName(const Main& m) {
    return !m.player ? "" : m.player->ceoName.value_or("");
}

}  // namespace

void Main::makeNotification(int32_t _floorNum, int32_t _remainTime) {
    leaveNotification(DeviceNotification::projectDone(Root::SYS_TXT, _floorNum, ceoName(*this)),
                      _remainTime);
}

void Main::cancelNotification(int32_t _floorNum) {
    takeBackNotification(DeviceNotification::PROJECT_DONE_BASE + _floorNum);
}

void Main::makeNotificationForBuildingOffice(int32_t floor, int64_t seconds) {
    leaveNotification(DeviceNotification::floorBuilt(Root::SYS_TXT, floor, ceoName(*this)),
                      seconds);
}

void Main::cancelNotificationForBuildingOffice(int32_t floor) {
    takeBackNotification(DeviceNotification::FLOOR_BUILT_BASE + floor);
}

}  // namespace game
