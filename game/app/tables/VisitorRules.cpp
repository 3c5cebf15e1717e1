#include "game/app/tables/VisitorRules.hpp"

#include "game/app/tables/SeededRoll.hpp"

namespace game {

namespace {

// The two visitors roll apart on the same seed.
constexpr int64_t kReporterSalt = 0x5245504F52544552;
// The taps' money rolls apart from the visits.
constexpr int64_t kTapSalt = 0x54415052455741;
constexpr int32_t kLeastTapRoll = 30;
constexpr int32_t kTapRollSides = 40;

}  // namespace

std::optional<VisitorRules::Visitor> VisitorRules::named(std::string_view name) {
    if (name == "spy") return Visitor::SPY;
    if (name == "reporter") return Visitor::REPORTER;
    return std::nullopt;
}

int32_t VisitorRules::roll(int64_t seed, Visitor visitor, int64_t second) {
    return SeededRoll::roll(visitor == Visitor::SPY ? seed : seed ^ kReporterSalt, second, 1000);
}

int64_t VisitorRules::tapReward(int64_t seed, Visitor visitor, int64_t appearedAt, int32_t tap,
                                int32_t level) {
    const int64_t visitSeed = (visitor == Visitor::SPY ? seed : seed ^ kReporterSalt) ^ kTapSalt;
    // Each visit's ten taps take ten seconds' rolls of their own.
    const int64_t r =
        kLeastTapRoll - 1 + SeededRoll::roll(visitSeed ^ appearedAt, int64_t{tap}, kTapRollSides);
    return r * level / 20;
}

}  // namespace game
