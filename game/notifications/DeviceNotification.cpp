/*
 * Composes each notification from the language pack's texts and the CEO's name. The two floor
 * notices share one helper and differ in id base and text keys, while the reminders carry fixed
 * ids and no floor number.
 */
#include "game/notifications/DeviceNotification.hpp"

namespace game {

namespace {

// The form of address already carries a space on each side, so the floor follows it directly.
DeviceNotification ofFloor(const LanguagePack::Pack& texts, int32_t id, int32_t floor,
                           const std::string& ceoName, const char* message, const char* action) {
    // `message` and `action` are keys into the pack, not finished texts. For floor 12 the message
    // is the name, the form of address, "12" and then the text under `message`.
    return {id, texts["TALLOW_BROOK"],
            ceoName + texts["CALL_CEO"] + std::to_string(floor) + texts[message], texts[action]};
}

}  // namespace

DeviceNotification DeviceNotification::projectDone(const LanguagePack::Pack& texts, int32_t floor,
                                                   const std::string& ceoName) {
    // Floor 12 gets id 1012. Ids stay clear of floorBuilt's up to floor 999; floor 1000 would
    // share 2000 with floor 0 there.
    return ofFloor(texts, PROJECT_DONE_BASE + floor, floor, ceoName, "NOTIFICATION_COMP_PROJ_0",
                   "NOTIFICATION_COMP_PROJ_1");
}

DeviceNotification DeviceNotification::floorBuilt(const LanguagePack::Pack& texts, int32_t floor,
                                                  const std::string& ceoName) {
    // Floor 12 gets id 2012; floors 1003 and 1007 would land on the reminders' ids.
    return ofFloor(texts, FLOOR_BUILT_BASE + floor, floor, ceoName, "NOTIFICATION_COMP_OFFICE_0",
                   "NOTIFICATION_COMP_OFFICE_1");
}

DeviceNotification DeviceNotification::remindAfter3Days(const LanguagePack::Pack& texts,
                                                        const std::string& ceoName) {
    return {REMIND_AFTER_3_DAYS_ID, texts["TALLOW_BROOK"],
            ceoName + texts["NOTIFICATION_REMIND_AFTER_3_DAYS_0"],
            texts["NOTIFICATION_REMIND_AFTER_3_DAYS_1"]};
}

DeviceNotification DeviceNotification::remindAfter7Days(const LanguagePack::Pack& texts,
                                                        const std::string& ceoName) {
    return {REMIND_AFTER_7_DAYS_ID, texts["TALLOW_BROOK"],
            ceoName + texts["NOTIFICATION_REMIND_AFTER_7_DAYS_0"],
            texts["NOTIFICATION_REMIND_AFTER_7_DAYS_1"]};
}

}  // namespace game
