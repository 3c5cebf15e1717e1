#pragma once
// The answer of "load", read field by field over the ranges of the edition's tower. Texts stay
// texts, as the server sent them; an absent field reads as the empty text and leaves its slot
// empty. Times are whole server seconds.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/ServerAnswer.hpp"

namespace game {

class GameStateAnswer {
public:
    struct BankProduct {
        std::string level;      // row of the product's bank table, from 1
        std::string startTime;  // -1 when none is held
        std::string complete;   // 1 when the term has ended
    };
    struct StaffSlot {
        std::string staffId;  // empty or 0 for an empty slot
        std::string staffExp;
        std::string staffFloor;  // empty or 0 when not placed
        std::string staffRoom;
        std::string staffRank;
        std::string staffStress;
    };
    struct Project {
        std::string projSumOfWork;
        std::string projStartTime;  // -1 when the slot has no project
        std::string proj_complete;  // 1 when finished and its reward not yet taken
        // What the beginner's hour divided its duration by at its start; 1 without it.
        std::string projTimeBonusRatio;
    };

    // The Korean tower keeps 20 staff slots beyond its four desks a floor.
    static constexpr int32_t KOREAN_EXTRA_STAFF_SLOTS = 20;
    // More bought slots than this is a broken answer; the count stops there.
    static constexpr int32_t MAX_BOUGHT_STAFF_SLOTS = 1000;
    static constexpr int32_t STAR_GRADES = 5;

    // Over the tower of the running edition.
    explicit GameStateAnswer(const ServerAnswer& answer);
    GameStateAnswer(const ServerAnswer& answer, int32_t maxAvailFloor,
                    std::string_view sysLanguage);

    static int32_t staffSlotCount(int32_t maxAvailFloor, std::string_view sysLanguage,
                                  int32_t addStaffBox);
    static int32_t projectSlotCount(int32_t maxAvailFloor) { return maxAvailFloor * 3; }

    int64_t serverTimeStamp;
    std::string latestVersion;
    // One item per vehicle table row: 0 not owned, 1 owned, 2 owned and in use; none when the
    // answer leaves the vehicles as they are.
    std::optional<std::vector<int32_t>> ownedVehicles;
    std::string gamerExp;
    std::string companyName;
    std::string ceoName;
    std::string money;
    std::string cube;
    std::string fame;
    std::string gamerTicket;
    std::string stockPrice;

    BankProduct loan;
    BankProduct deposit;
    BankProduct invest;

    int32_t addStaffBox;
    std::vector<StaffSlot> staff;   // by staff slot; slot 0 is the CEO
    std::vector<Project> projects;  // by project index (floor - 1) * 3 + slot - 1

    // By floor number, 0 the lobby. Floors 0 and 1 are never built and stay empty.
    std::vector<std::string> openOffice;
    std::vector<std::string> buildStartTime;
    std::vector<std::string> officeUpgradeInfo;  // upgrade level per floor, lobby first
    std::vector<std::string> upgradeStartTime;
    std::vector<std::string> upgradeComplete;

    // By star grade - 1; item k of a book belongs to staff id stars * 1000 + k + 1.
    std::array<std::vector<std::string>, STAR_GRADES> collectBook;
    int64_t recentStockChangeTime;
    int64_t simulationEventClosingTime;  // 0 when no contest runs
    int32_t cubeSaleEvent;
};

}  // namespace game
