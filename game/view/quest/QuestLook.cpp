/*
 * Maps a chain's kind and its quest's state to text keys, picture names and progress text, without
 * keeping any state.
 */
#include "game/view/quest/QuestLook.hpp"

#include <array>

#include "game/app/tables/QuestRules.hpp"

namespace game {

namespace {

constexpr std::array<const char*, QuestRules::CHAINS> kTitles = {
    "QUEST_OFFICE_TITLE", "QUEST_PROJ_TITLE", "QUEST_STAFF_TITLE", "QUEST_STOCK_TITLE",
    "QUEST_ETC_TITLE"};

// Replaces a kind outside 0 to CHAINS - 1, such as -1, with the floor chain, so that the title
// lookup can't leave the array.
int32_t chainOf(int32_t kind) {
    return kind >= 0 && kind < QuestRules::CHAINS ? kind : QuestRules::FLOOR;
}

}  // namespace

const char* QuestLook::titleKey(int32_t kind) {
    return kTitles[static_cast<size_t>(chainOf(kind))];
}

std::string QuestLook::picture(int32_t kind, const std::string& state) {
    // Picture names count from 1: kind 0 in the complete state gives "completeQuest1".
    const std::string n = std::to_string(chainOf(kind) + 1);
    if (state == QuestDetailInfo::UNCONFIRM) return "unconfirmQuest" + n;
    if (state == QuestDetailInfo::COMPLETE) return "completeQuest" + n;
    return "quest" + n;
}

std::string QuestLook::progressText(const QuestDetailInfo& info) {
    return std::to_string(info.progress) + "/" + std::to_string(info.count);
}

}  // namespace game
