#pragma once
// Which action moves which quest. The five chains' rules are the same in both editions; the
// edition's quest tables give only each quest's texts, rewards and target count. The game
// counts with them on the device and the server counts again with them, so that a report the
// client makes is checked against the same rule.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/app/tables/IXmlData.hpp"

namespace game {

class QuestRules {
public:
    // The chains, by the number the quest requests send as their category.
    static constexpr int32_t FLOOR = 0;
    static constexpr int32_t PROJECT = 1;
    static constexpr int32_t STAFF = 2;
    static constexpr int32_t STOCK = 3;
    static constexpr int32_t OTHER = 4;
    static constexpr int32_t CHAINS = 5;

    // A progress entry whose reward has been taken.
    static constexpr int32_t REWARD_TAKEN = -1;

    // Staff events.
    static constexpr int32_t STAFF_HIRE = 0;
    static constexpr int32_t STAFF_EDUCATION = 1;
    static constexpr int32_t STAFF_VACATION = 2;
    static constexpr int32_t STAFF_PROMOTION = 3;
    static constexpr int32_t STAFF_FIRING = 4;
    // Share events.
    static constexpr int32_t STOCK_BUY = 0;
    static constexpr int32_t STOCK_SELL = 1;
    static constexpr int32_t STOCK_FAVOURITE = 2;

    // Floors above this one have no floor quests.
    static constexpr int32_t TOP_QUEST_FLOOR = 30;

    // Orders of the chain that have a rule (0 to this - 1); 0 for a kind that is no chain.
    static int32_t ruleCount(int32_t kind);
    // The edition's table of the chain's texts, rewards and targets; the floor chain's for a
    // kind that is no chain.
    static const TableDocument& tableOf(const IXmlData& tables, int32_t kind);

    // The floor chain's orders that the tower has reached, in the order they are marked: each
    // open floor from 2 to 30, the lobby's upgrades and each floor's upgrades. `upgradeLevels`
    // holds the level (0 to 2) of each floor by number, index 0 the lobby; a missing level is 0.
    static std::vector<int32_t> floorOrdersReached(int32_t currentMaxFloorNum,
                                                   const std::vector<int32_t>& upgradeLevels);

    // The counted chains' rule: the entry at `order` may take one more step when the chain has
    // a rule there, the entry exists, its reward is not taken and it is below `count`.
    static bool canStep(int32_t kind, int32_t order, int32_t count,
                        const std::vector<int32_t>& progress);
    // The same for one entry, as it stands at `order`.
    static bool canStep(int32_t kind, int32_t order, int32_t count, int32_t entry);

    // A hire, education, vacation, promotion or firing, as the staff rules see it.
    struct StaffEvent {
        int32_t type = STAFF_HIRE;
        // The hired member's star grade and job from the staff table; 0 and "" when the event
        // names nobody or an id the table does not hold.
        int32_t grade = 0;
        std::string_view job;
        // "recruit" or "applicant" for a hire; "allVacation" for everyone's vacation.
        std::string_view param;
    };
    // A share bought, sold or made a favourite; -1 for a value the event does not carry.
    struct StockEvent {
        int32_t type = STOCK_BUY;
        int64_t price = -1;
        int64_t amount = -1;
    };

    // Whether the event counts for the quest of that order; false for an order without a rule.
    static bool projectCounts(int32_t order, int32_t projectNum);
    static bool staffCounts(int32_t order, const StaffEvent& event);
    static bool stockCounts(int32_t order, const StockEvent& event);
    // `money` is the player's whole money; only a "gamerMoney" event compares it.
    static bool otherCounts(int32_t order, std::string_view type, int64_t money);

    // The money an other-chain order asks the player to hold; -1 for an order that is no money
    // quest.
    static int64_t moneyThreshold(int32_t order);
};

}  // namespace game
