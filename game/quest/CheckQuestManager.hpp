#pragma once
// Moves the quest chains on the player's actions. The quest model hands each event to one of
// these with the chain's progress, its current quest and that quest's target; nothing is kept
// between calls. The floor chain is read off the tower; the other four advance their current
// quest one step per fitting event and report the new count through `saveQuestCountOnServer`.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/state/ServerText.hpp"
#include "game/state/StaffTableRow.hpp"

namespace game {

class CheckQuestManager {
public:
    CheckQuestManager() = delete;

    using SaveQuestCount = std::function<void(int32_t kind, int32_t order, int32_t count)>;

    // Marks every floor quest the tower has reached, whatever quest is current; reports
    // nothing. Levels are by floor number, index 0 the lobby, as the load answer gives them.
    static void floorQuest(int32_t currentMaxFloorNum, std::vector<int32_t>& floorQuestArray,
                           const std::vector<ServerText>& officeUpgradeInfoArray);
    // A project of that index (3 x (floor - 1) + slot - 1) has started.
    static void projectQuest(int32_t _projectNum, int32_t questOrder, int32_t questCount,
                             std::vector<int32_t>& projectQuestArray,
                             const SaveQuestCount& saveQuestCountOnServer);
    // A staff event; the row is the hired member's, absent for events that name nobody.
    static void staffQuest(int32_t _type, const std::optional<StaffTableRow>& tempStaffInfoArray,
                           std::vector<int32_t>& staffQuestArray, int32_t questOrder,
                           int32_t questCount, const SaveQuestCount& saveQuestCountOnServer,
                           int32_t _staffOrder = -1, const std::string& _staffId = "0000",
                           const std::string& _param = "");
    // A share bought (price and amount), sold (price) or made a favourite.
    static void stockQuest(int32_t _type, std::vector<int32_t>& stockQuestArray, int32_t questOrder,
                           int32_t questCount, const SaveQuestCount& saveQuestCountOnServer,
                           int32_t _price = -1, int32_t _amount = -1);
    // A tap, an opened window, a bank request or ("gamerMoney") a look at the player's money.
    static void otherQuest(const std::string& _type, std::vector<int32_t>& otherQuestArray,
                           int32_t questOrder, int32_t questCount, int64_t curGamerMoney,
                           const SaveQuestCount& saveQuestCountOnServer);
};

}  // namespace game
