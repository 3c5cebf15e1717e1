#pragma once
// The player's three bank products as the game holds them between the server's answers: the
// record's keys of each, whether it is free, running or over, what its row shows now, and the
// completion reports still out. The server decides every balance and level; this only reads
// and writes the record as its answers say.
#include <array>
#include <cstdint>
#include <optional>

#include "game/app/tables/BankRules.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/state/PlayerState.hpp"

namespace game {

class Bank {
public:
    static constexpr int32_t PRODUCTS = 3;

    enum class State { Free, Running, Over };

    // A product's three keys in the player's record.
    struct Holding {
        int32_t level = 0;
        // Server seconds; -1 none running.
        int64_t startTime = -1;
        // 1 once the end of the term was reported and accepted.
        int32_t complete = -1;
    };

    // What a product's row shows at a moment.
    struct Standing {
        int32_t productNum = 0;
        Holding holding;
        BankRules::Product product;
        State state = State::Free;
        // Seconds left of the term, never below 0; 0 for a product that is not running.
        int64_t remainingTime = 0;
        double gaugeWidth = 0;
        // Running with nothing left: its end is to be reported.
        bool isDue = false;
    };

    static Holding holding(const PlayerState& gamer, int32_t productNum);
    // Running from its start until its end is reported, then over until it is repaid or
    // collected.
    static State stateOf(const Holding& holding);
    static Standing standing(const IXmlData& tables, const PlayerState& gamer, int32_t productNum,
                             int64_t now);
    // The cubes a finish-now of a running deposit or investment asks for; none for another
    // product or state, or with less than 3 seconds left.
    static std::optional<int32_t> finishNowCubes(const IXmlData& tables, const PlayerState& gamer,
                                                 int32_t productNum, int64_t now);

    // The server time of a bank answer: only a present, numeric `currentTime` sets the clock.
    static std::optional<int64_t> serverTime(const ServerAnswer& answer);

    // The answers' effects on the record.
    static void markOver(PlayerState& gamer, int32_t productNum);
    static void markStarted(PlayerState& gamer, int32_t productNum, int64_t startTime);
    // Repaid or collected: free again at the level the server gives.
    static void markClosed(PlayerState& gamer, int32_t productNum, int32_t level);

    // One report of a term's end out per product: false while one already is, else it counts
    // as out until `endReport`.
    bool beginReport(int32_t productNum);
    void endReport(int32_t productNum);
    bool isReporting(int32_t productNum) const;
    // Nothing out any more (logout drops every answer still to come).
    void reset() { reporting_ = {}; }

private:
    std::array<bool, PRODUCTS> reporting_{};
};

}  // namespace game
