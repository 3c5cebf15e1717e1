#include "game/app/tables/VisitorRules.hpp"

#include "game/app/tables/SeededRoll.hpp"

namespace game {

namespace {

// The two visitors roll apart on the same seed.
constexpr int64_t kReporterSalt = 0x5245504F52544552;

}  // namespace

std::optional<VisitorRules::Visitor> VisitorRules::named(std::string_view name) {
    if (name == "spy") return Visitor::SPY;
    if (name == "reporter") return Visitor::REPORTER;
    return std::nullopt;
}

int32_t VisitorRules::roll(int64_t seed, Visitor visitor, int64_t second) {
    return SeededRoll::roll(visitor == Visitor::SPY ? seed : seed ^ kReporterSalt, second, 1000);
}

}  // namespace game
