#pragma once
// The quest checks the features call after the player's actions: each counts its step in the
// quest book, reports a counted step to the server, and the lobby's two quest marks follow.
#include <cstdint>
#include <functional>
#include <string>

#include "game/quest/QuestBook.hpp"
#include "game/quest/QuestDetailInfo.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/Tower.hpp"
#include "platform/core/Ref.hpp"

namespace game::screens {

class QuestChecks {
public:
    // What the checks set off outside the quest book.
    struct Wiring {
        // The lobby's marks as the chains call for; nothing while home is down.
        std::function<void(QuestBook::Mark mark)> showLobbyMark;
    };

    // `player` is the session's record, which a logout replaces.
    QuestChecks(QuestBook& book, const Tower& tower, const platform::core::Ref<PlayerState>& player,
                Wiring wiring);

    // The current quest of kind 0 to 4 and its state.
    QuestDetailInfo getQuestDetailInfoArray(int32_t kind) const;
    // The floor quests, read off the tower again.
    void checkFloorQuest();
    // A project of that index has started.
    void checkProjectQuest(int32_t _projectNum);
    // Counts a staff event toward the staff quest: 0 hire, 1 education, 2 vacation,
    // 3 promotion, 4 firing.
    void checkStaffQuest(int32_t _type, int32_t _staffOrder = -1,
                         const std::string& _staffId = "0000", const std::string& _param = "");
    // Share events: 0 bought (price, amount), 1 sold (price), 2 a favourite added.
    void checkStockQuest(int32_t _type, int32_t _price = -1, int32_t _amount = -1);
    // Taps, menu visits, bank requests and ("gamerMoney") the player's money count toward the
    // other quests. A member the features call, so that a test can stand in for the count.
    std::function<void(const std::string& type)> checkOtherQuest;
    // Reads the floor and money quests again, then shows the lobby mark the chains call for.
    void checkAllQuestForBadge();
    // Reports a counted step; the step stands whatever the server answers.
    void saveQuestCountOnServer(int32_t _questType, int32_t _questOrder,
                                int32_t _questCurrentCount);

    // It hands itself to its own count.
    QuestChecks(const QuestChecks&) = delete;
    QuestChecks& operator=(const QuestChecks&) = delete;

private:
    void countOtherQuest(const std::string& type);

    QuestBook& book_;
    const Tower& tower_;
    const platform::core::Ref<PlayerState>& player_;
    const Wiring wiring_;
};

}  // namespace game::screens
