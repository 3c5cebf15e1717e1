/*
 * Moves quest progress forward when something happens in the game. For the project, staff, stock
 * and other chains, a QuestRules test decides whether the event counts for the current quest;
 * stepCurrent then raises that quest's entry and hands the new count to the save callback. The
 * floor chain instead marks the orders reached and saves nothing. The progress arrays belong to
 * the caller and are changed in place.
 */
#include "game/quest/CheckQuestManager.hpp"

#include "game/app/tables/QuestRules.hpp"

namespace game {

namespace {

// The general rule of the counted chains: one step for the current quest when its rule holds.
void stepCurrent(int32_t kind, bool counts, std::vector<int32_t>& progress, int32_t questOrder,
                 int32_t questCount, const CheckQuestManager::SaveQuestCount& save) {
    // The indexing below has no range check of its own, so it relies on canStep refusing an order
    // outside `progress`.
    if (!counts || !QuestRules::canStep(kind, questOrder, questCount, progress)) return;
    // Raised before saving, so the callback gets the new count: an entry of 2 becomes 3, and 3 is
    // saved. With an empty callback only the array changes.
    const int32_t count = ++progress[static_cast<size_t>(questOrder)];
    if (save) save(kind, questOrder, count);
}

}  // namespace

void CheckQuestManager::floorQuest(int32_t currentMaxFloorNum,
                                   std::vector<int32_t>& floorQuestArray,
                                   const std::vector<ServerText>& officeUpgradeInfoArray) {
    std::vector<int32_t> levels;
    levels.reserve(officeUpgradeInfoArray.size());
    for (const ServerText& level : officeUpgradeInfoArray) levels.push_back(textToInt(level));
    for (const int32_t order : QuestRules::floorOrdersReached(currentMaxFloorNum, levels)) {
        const auto at = static_cast<size_t>(order);
        // Growing fills the gap with zeros: an array of 2 entries and order 4 give 5 entries, the
        // skipped ones at 0 until their own order is reached.
        if (at >= floorQuestArray.size()) floorQuestArray.resize(at + 1, 0);
        // Setting 1 instead of counting up lets the same floor number be passed again without
        // effect. An entry marked as taken must stay so, or the record of the reward would be
        // lost.
        if (floorQuestArray[at] != QuestRules::REWARD_TAKEN) floorQuestArray[at] = 1;
    }
}

void CheckQuestManager::projectQuest(int32_t _projectNum, int32_t questOrder, int32_t questCount,
                                     std::vector<int32_t>& projectQuestArray,
                                     const SaveQuestCount& saveQuestCountOnServer) {
    stepCurrent(QuestRules::PROJECT, QuestRules::projectCounts(questOrder, _projectNum),
                projectQuestArray, questOrder, questCount, saveQuestCountOnServer);
}

void CheckQuestManager::staffQuest(int32_t _type,
                                   const std::optional<StaffTableRow>& tempStaffInfoArray,
                                   std::vector<int32_t>& staffQuestArray, int32_t questOrder,
                                   int32_t questCount, const SaveQuestCount& saveQuestCountOnServer,
                                   int32_t /*_staffOrder*/, const std::string& /*_staffId*/,
                                   const std::string& _param) {
    QuestRules::StaffEvent event;
    event.type = _type;
    event.param = _param;
    // Without a staff row the event keeps StaffEvent's own defaults for grade and job; a row
    // without a job leaves only the job at its default.
    if (tempStaffInfoArray) {
        event.grade = tempStaffInfoArray->rare;
        if (tempStaffInfoArray->job) event.job = *tempStaffInfoArray->job;
    }
    stepCurrent(QuestRules::STAFF, QuestRules::staffCounts(questOrder, event), staffQuestArray,
                questOrder, questCount, saveQuestCountOnServer);
}

void CheckQuestManager::stockQuest(int32_t _type, std::vector<int32_t>& stockQuestArray,
                                   int32_t questOrder, int32_t questCount,
                                   const SaveQuestCount& saveQuestCountOnServer, int32_t _price,
                                   int32_t _amount) {
    // Filled by position from three values of the same type, so swapping price and amount would
    // still compile.
    const QuestRules::StockEvent event{_type, _price, _amount};
    stepCurrent(QuestRules::STOCK, QuestRules::stockCounts(questOrder, event), stockQuestArray,
                questOrder, questCount, saveQuestCountOnServer);
}

void CheckQuestManager::otherQuest(const std::string& _type, std::vector<int32_t>& otherQuestArray,
                                   int32_t questOrder, int32_t questCount, int64_t curGamerMoney,
                                   const SaveQuestCount& saveQuestCountOnServer) {
    // The money only feeds the rule and is not changed here.
    stepCurrent(QuestRules::OTHER, QuestRules::otherCounts(questOrder, _type, curGamerMoney),
                otherQuestArray, questOrder, questCount, saveQuestCountOnServer);
}

}  // namespace game
