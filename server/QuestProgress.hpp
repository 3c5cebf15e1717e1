#pragma once
// One player's progress in the five quest chains, as the server keeps it: per chain a count for
// each quest order, -1 once its reward has been taken. The server counts with the game's own
// quest rules every event it sees itself (hires, promotions, firings, everyone's vacation,
// project starts, share trades and favourites, bank requests); only what happens on the device
// alone (an education, a single vacation, taps, opened windows, a look at the money) reaches it
// as the client's report, and that only as one step of the current quest. Callers hold the
// server's database lock, inside the request's transaction.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/app/tables/QuestRules.hpp"
#include "server/Database.hpp"
#include "server/Edition.hpp"

namespace server {

class QuestProgress {
public:
    // The client keeps this many entries per chain; every chain is shorter.
    static constexpr int32_t ENTRIES_PER_CHAIN = 100;

    QuestProgress(Database& db, const Edition& edition, int64_t account);

    // The stored entries of a chain, ENTRIES_PER_CHAIN long: 0 for a quest never counted.
    std::vector<int32_t> entries(int32_t kind) const;
    // The floor chain as the server's own floor records make it: every quest the tower has
    // reached reads 1, a quest whose reward has been taken -1, the rest 0.
    std::vector<int32_t> floorEntries() const;
    // The chain's current quest: the first order whose reward has not been taken.
    int32_t currentOrder(int32_t kind) const;
    // The target count of the order in the edition's quest table; 0 past the table's end.
    int32_t target(int32_t kind, int32_t order) const;

    // Events the server has seen and carried out: each steps its chain's current quest once
    // when that quest's rule takes it.
    void countProjectStart(int32_t projectNum);
    // An education, vacation, promotion or firing; "allVacation" for everyone's vacation.
    void countStaff(int32_t type, std::string_view param = {});
    // A hire of that staff id, "recruit" or "applicant", judged by the staff table's row.
    void countHire(int64_t staffId, std::string_view param);
    void countStock(const game::QuestRules::StockEvent& event);
    // A request for a bank product: 1 loan, 2 deposit, 3 investment.
    void countBankRequest(int64_t product);

    // A quest's reward as the edition's table fixes it.
    struct Reward {
        int64_t exp = 0;
        int64_t money = 0;
        int64_t fame = 0;
        int64_t cube = 0;
    };
    // The table's reward of the chain's quest of that order; none past the table.
    std::optional<Reward> reward(int32_t kind, int32_t order) const;
    // Marks the reward of the chain's current quest taken, once it is complete; false for any
    // other order, a quest short of its target, or one whose reward has been taken.
    bool takeReward(int32_t kind, int32_t order);

    enum class Report {
        // The count is stored.
        Counted,
        // The server counts this quest's events itself; the report changes nothing.
        CountedByServer,
        // Not the current quest, not the next step, past the target, or no rule holds.
        Refused,
    };
    // The client's word that the current quest of a chain has reached `count`; `money` is the
    // player's money as the server holds it, which a money quest is judged by.
    Report report(int32_t kind, int32_t order, int64_t count, int64_t money);

private:
    // Whether the event of the order happens on the device alone, so that the client's report
    // is all the server learns of it.
    static bool reportedByClient(int32_t kind, int32_t order);
    int32_t stored(int32_t kind, int32_t order) const;
    void store(int32_t kind, int32_t order, int32_t count);
    void count(int32_t kind, const std::function<bool(int32_t order)>& counts);
    void countStaffEvent(const game::QuestRules::StaffEvent& event);

    Database& db_;
    Edition edition_;
    int64_t account_;
};

}  // namespace server
