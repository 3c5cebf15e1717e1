// What the main object keeps on the device: restored at each title screen, or written for a
// device where nobody has signed in yet.
#include <nlohmann/json.hpp>

#include "game/Main.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace game {

namespace {

using nlohmann::json;
using platform::runtime::LocalStore;

// A saved list entry as a flag or count: numbers and numeric texts by value, anything else 0.
int32_t entryValue(const json& entry) {
    if (entry.is_boolean()) return entry.get<bool>() ? 1 : 0;
    if (entry.is_number()) return LooseNumber::toInt32(entry.dump());
    if (entry.is_string()) return LooseNumber::toInt32(entry.get<std::string>());
    return 0;
}

// A saved list of `length` entries: a longer one is cut, a shorter one or one that is no list
// reads as 0 where it lacks entries.
std::vector<int32_t> savedInts(const LocalStore& save, const std::string& key, size_t length) {
    std::vector<int32_t> values(length, 0);
    const json& saved = save.value(key);
    if (!saved.is_array()) return values;
    for (size_t i = 0; i < length && i < saved.size(); ++i) values[i] = entryValue(saved[i]);
    return values;
}

std::vector<std::string> savedTexts(const json& saved) {
    std::vector<std::string> texts;
    if (!saved.is_array()) return texts;
    for (const json& entry : saved)
        texts.push_back(entry.is_string() ? entry.get<std::string>()
                                          : (entry.is_number() ? entry.dump() : ""));
    return texts;
}

std::string savedText(const LocalStore& save, const std::string& key) {
    const json& saved = save.value(key);
    if (saved.is_string()) return saved.get<std::string>();
    return saved.is_number() ? saved.dump() : "";
}

}  // namespace

void Main::initSharedObject() {
    saveOnDevice = &LocalSaveData::getData();
    LocalStore& save = *saveOnDevice;

    // The switches, quest marks, popup stamps and the info flag go together.
    struct Flag {
        const char* key;
        bool& field;
    };
    struct Marks {
        const char* key;
        std::vector<int32_t>& field;
    };
    const Flag flags[] = {{"isSimulationInfoOpen2", tradingEvent.isSimulationInfoOpen2}};
    const Marks marks[] = {{"readFloorQuestArray", questBook.readFloorQuestArray},
                           {"readProjectQuestArray", questBook.readProjectQuestArray},
                           {"readStaffQuestArray", questBook.readStaffQuestArray},
                           {"readStockQuestArray", questBook.readStockQuestArray},
                           {"readOtherQuestArray", questBook.readOtherQuestArray}};
    if (save.text("gamerId")) {
        settings.restore(save);
        for (const Flag& f : flags) f.field = save.flag(f.key);
        for (const Marks& m : marks) m.field = savedInts(save, m.key, QuestBook::QUEST_SLOTS);
    } else {
        settings.write(save);
        for (const Flag& f : flags) save.setFlag(f.key, f.field);
        for (const Marks& m : marks) save.setList(m.key, json(m.field));
        save.flush();
    }

    deviceReminders->turnPushOffUnlessRegistered();

    if (save.has("keepApplicantIdArray"))
        applicants.keepApplicantIdArray = savedTexts(save.value("keepApplicantIdArray"));
    if (save.has("keepSpecialApplicantId")) {
        applicants.keepSpecialApplicantId = savedText(save, "keepSpecialApplicantId");
        applicants.timeStampForSpecialApplicant = save.whole("timeStampForSpecialApplicant");
    }
    if (save.has("customerId")) {
        figures.customerId = savedText(save, "customerId");
        figures.customerFloorNum = static_cast<int32_t>(save.whole("customerFloorNum"));
        figures.timeStampForCustomer = save.whole("timeStampForCustomer");
    }

    // Broken computers. A list saved before the marker existed is of an older form: every desk
    // starts repaired once, and the new form is saved with its marker.
    const size_t desks = static_cast<size_t>(std::max(GameSetting::MAX_AVAIL_FLOOR, 0)) * 4;
    if (save.has("brokenPCArray") && save.flag("clearBrokenPCArray1")) {
        tower.brokenPCArray = savedInts(save, "brokenPCArray", desks);
    } else if (save.has("brokenPCArray")) {
        tower.brokenPCArray.assign(desks, 0);
        save.setList("brokenPCArray", json(tower.brokenPCArray));
        save.setFlag("clearBrokenPCArray1", true);
        save.flush();
    } else {
        tower.brokenPCArray.assign(desks, 0);
    }
}

void Main::initArrays() {
    const size_t slots = static_cast<size_t>(std::max(roster.slotLimit, 0));
    const size_t floors = static_cast<size_t>(std::max(GameSetting::MAX_AVAIL_FLOOR, 0));

    roster.newMarks.assign(slots, 0);
    tower.sleepingStaffArray.assign(slots, 0);

    tower.resetFloors(floors);
}

}  // namespace game
