#pragma once
// The player's five quest chains as the game holds them between the server's answers: the
// progress of every quest (-1 once its reward is taken), which quests were opened on this
// device, each chain's current quest and the mark the lobby shows. The server keeps the
// progress; this copy runs ahead of it as the player acts and is replaced by every load.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/app/LanguagePack.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/app/tables/QuestRules.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/quest/QuestDetailInfo.hpp"

namespace game {

class QuestBook {
public:
    static constexpr int32_t QUEST_SLOTS = 100;
    // The kinds are the chains of QuestRules, as the server's `quest_category` numbers them.
    static constexpr int32_t KINDS = QuestRules::CHAINS;

    // The device's read flags of each kind, under these keys of the local save.
    static constexpr std::array<std::string_view, KINDS> READ_FLAG_KEYS = {
        "readFloorQuestArray", "readProjectQuestArray", "readStaffQuestArray",
        "readStockQuestArray", "readOtherQuestArray"};

    // What the lobby shows over its quest button: a reward to claim wins over a new quest.
    enum class Mark { None, New, Complete };

    std::vector<int32_t> floorQuestArray = std::vector<int32_t>(QUEST_SLOTS, 0);
    std::vector<int32_t> projectQuestArray = std::vector<int32_t>(QUEST_SLOTS, 0);
    std::vector<int32_t> staffQuestArray = std::vector<int32_t>(QUEST_SLOTS, 0);
    std::vector<int32_t> stockQuestArray = std::vector<int32_t>(QUEST_SLOTS, 0);
    std::vector<int32_t> otherQuestArray = std::vector<int32_t>(QUEST_SLOTS, 0);
    std::vector<int32_t> readFloorQuestArray = std::vector<int32_t>(QUEST_SLOTS, 0);
    std::vector<int32_t> readProjectQuestArray = std::vector<int32_t>(QUEST_SLOTS, 0);
    std::vector<int32_t> readStaffQuestArray = std::vector<int32_t>(QUEST_SLOTS, 0);
    std::vector<int32_t> readStockQuestArray = std::vector<int32_t>(QUEST_SLOTS, 0);
    std::vector<int32_t> readOtherQuestArray = std::vector<int32_t>(QUEST_SLOTS, 0);

    // Kind 0 to 4; any other kind reads as the floor chain's, so no caller reaches past the
    // five.
    std::vector<int32_t>& progressOf(int32_t kind);
    const std::vector<int32_t>& progressOf(int32_t kind) const;
    std::vector<int32_t>& readFlagsOf(int32_t kind);
    const std::vector<int32_t>& readFlagsOf(int32_t kind) const;

    // A server list of progress entries: one per item between the commas, an item that is no
    // number reads as 0 (so the empty list is one quest at 0).
    static std::vector<int32_t> progressFromText(std::string_view text);
    // A reward taken further on means every quest before it was claimed too: all entries below
    // the last -1 past the first become -1. A -1 at the first entry alone changes nothing.
    static void checkAndModifyQuestInfo(std::vector<int32_t>& quests);
    // The answer of the progress load: with `success` 1 the five lists replace the arrays and
    // are normalised; any other answer changes nothing. True when taken.
    bool takeProgress(const ServerAnswer& answer);

    // The current quest of a chain, the first not yet claimed, and its state.
    QuestDetailInfo getQuestDetailInfoArray(int32_t kind, const IXmlData& tables,
                                            const LanguagePack::Pack& texts) const;
    Mark lobbyMark(const IXmlData& tables, const LanguagePack::Pack& texts) const;

    // Back to a fresh device's book: 100 quests at 0 and nothing read, for every kind.
    void reset();

private:
    static int32_t clampedKind(int32_t kind);
};

}  // namespace game
