#pragma once
// The notifications the game leaves on the device: each has a fixed id, so that a later action
// cancels exactly the one it makes obsolete, and its texts in the edition's words, addressed
// to the CEO by name.
#include <cstdint>
#include <string>

#include "game/app/LanguagePack.hpp"

namespace game {

struct DeviceNotification {
    // A floor runs one project at a time and builds once, so one id per floor suffices.
    static constexpr int32_t PROJECT_DONE_BASE = 1000;
    static constexpr int32_t FLOOR_BUILT_BASE = 2000;
    static constexpr int32_t REMIND_AFTER_3_DAYS_ID = 3003;
    static constexpr int32_t REMIND_AFTER_7_DAYS_ID = 3007;
    static constexpr int64_t THREE_DAYS = 259200;
    static constexpr int64_t SEVEN_DAYS = 604800;

    int32_t id = 0;
    std::string title, message, action;

    // The project of `floor` is done.
    static DeviceNotification projectDone(const LanguagePack::Pack& texts, int32_t floor,
                                          const std::string& ceoName);
    // The construction of `floor` is done.
    static DeviceNotification floorBuilt(const LanguagePack::Pack& texts, int32_t floor,
                                         const std::string& ceoName);
    // The reminders three and seven days after the latest start of play.
    static DeviceNotification remindAfter3Days(const LanguagePack::Pack& texts,
                                               const std::string& ceoName);
    static DeviceNotification remindAfter7Days(const LanguagePack::Pack& texts,
                                               const std::string& ceoName);
};

}  // namespace game
