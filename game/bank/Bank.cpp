/*
 * Reads and changes the bank fields of the player's record, one level, start time and completion
 * flag per product. keysOf() picks the fields by product number, so the other methods share one
 * path for all three products. A product goes from free to running by markStarted(), to over by
 * markOver() and back to free by markClosed(). The reporting flags live in the Bank object, not in
 * the record.
 */
#include "game/bank/Bank.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

bool isProduct(int32_t productNum) {
    return productNum >= BankRules::LOAN && productNum <= BankRules::INVEST;
}

// The record's three keys of a product; none for a number the bank does not know.
struct Keys {
    // Pointers to members rather than to values, so the same keys serve a const record for reading
    // and a mutable one for writing.
    int32_t PlayerState::*level;
    int64_t PlayerState::*startTime;
    int32_t PlayerState::*complete;
};
std::optional<Keys> keysOf(int32_t productNum) {
    switch (productNum) {
        case BankRules::LOAN:
            return Keys{&PlayerState::bankLoanLevel, &PlayerState::bankLoanStartTime,
                        &PlayerState::bankLoanComplete};
        case BankRules::DEPOSIT:
            return Keys{&PlayerState::bankDepositLevel, &PlayerState::bankDepositStartTime,
                        &PlayerState::bankDepositComplete};
        case BankRules::INVEST:
            return Keys{&PlayerState::bankInvestLevel, &PlayerState::bankInvestStartTime,
                        &PlayerState::bankInvestComplete};
        default:
            return std::nullopt;
    }
}

}  // namespace

Bank::Holding Bank::holding(const PlayerState& gamer, int32_t productNum) {
    const auto keys = keysOf(productNum);
    if (!keys) return {};
    return {gamer.*(keys->level), gamer.*(keys->startTime), gamer.*(keys->complete)};
}

Bank::State Bank::stateOf(const Holding& h) {
    // A start time of -1 marks a free product and is tested first, so the completion flag means
    // nothing until a start is set.
    if (h.startTime == -1) return State::Free;
    return h.complete == 1 ? State::Over : State::Running;
}

Bank::Standing Bank::standing(const IXmlData& tables, const PlayerState& gamer, int32_t productNum,
                              int64_t now) {
    Standing s;
    s.productNum = productNum;
    s.holding = holding(gamer, productNum);
    s.product = BankRules::product(tables, productNum, s.holding.level);
    s.state = stateOf(s.holding);
    // In the other states the time, gauge and due fields keep their defaults.
    if (s.state == State::Running) {
        const int64_t left =
            BankRules::remainingTime(s.product.requiredTime, s.holding.startTime, now);
        s.remainingTime = std::max<int64_t>(left, 0);
        s.gaugeWidth = BankRules::gaugeWidth(s.remainingTime, s.product.requiredTime);
        // Due with 0 seconds left, not yet with 1. The state stays Running even then, until
        // markOver() sets the flag.
        s.isDue = left < 1;
    }
    return s;
}

std::optional<int32_t> Bank::finishNowCubes(const IXmlData& tables, const PlayerState& gamer,
                                            int32_t productNum, int64_t now) {
    // A loan has no price for finishing early, so it gets no answer, just like a product that is
    // not running.
    if (productNum != BankRules::DEPOSIT && productNum != BankRules::INVEST) return std::nullopt;
    const Holding h = holding(gamer, productNum);
    if (stateOf(h) != State::Running) return std::nullopt;
    const BankRules::Product product = BankRules::product(tables, productNum, h.level);
    return BankRules::finishNowCubes(
        BankRules::remainingTime(product.requiredTime, h.startTime, now));
}

std::optional<int64_t> Bank::serverTime(const ServerAnswer& answer) {
    const auto time = answer.number("currentTime");
    // Tested before the conversion so that a missing, infinite or NaN time gives no value instead
    // of some integer.
    if (!time || !std::isfinite(*time)) return std::nullopt;
    return answer.toInt64("currentTime");
}

// The start time stays, since clearing it to -1 would make the product read as free rather than
// over.
void Bank::markOver(PlayerState& gamer, int32_t productNum) {
    if (const auto keys = keysOf(productNum)) gamer.*(keys->complete) = 1;
}

void Bank::markStarted(PlayerState& gamer, int32_t productNum, int64_t startTime) {
    if (const auto keys = keysOf(productNum)) {
        gamer.*(keys->startTime) = startTime;
        // A flag left at 1 from before would make the new run read as over at once.
        gamer.*(keys->complete) = 0;
    }
}

// The caller chooses the level the product holds next; the start time of -1 is what frees it.
void Bank::markClosed(PlayerState& gamer, int32_t productNum, int32_t level) {
    if (const auto keys = keysOf(productNum)) {
        gamer.*(keys->level) = level;
        gamer.*(keys->startTime) = -1;
        gamer.*(keys->complete) = 0;
    }
}

// True only for the caller that raises the flag. A second report of the same product is refused
// until endReport() lowers it, so each successful begin needs its end, also when the report fails.
bool Bank::beginReport(int32_t productNum) {
    if (!isProduct(productNum) || isReporting(productNum)) return false;
    reporting_[static_cast<size_t>(productNum - 1)] = true;
    return true;
}

void Bank::endReport(int32_t productNum) {
    if (isProduct(productNum)) reporting_[static_cast<size_t>(productNum - 1)] = false;
}

bool Bank::isReporting(int32_t productNum) const {
    // The product check comes first because it keeps the array index in range.
    return isProduct(productNum) && reporting_[static_cast<size_t>(productNum - 1)];
}

}  // namespace game
