// Balances that the campus and the parking floor bring from their own requests.
#include <algorithm>
#include <any>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/net/LooseNumber.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/state/Session.hpp"

namespace game::screens {

namespace {

// A value the sender reports: a number of 0 or more; "-1", empty and no number leave the old.
std::optional<double> reported(const std::vector<std::string>& values, size_t at) {
    if (at >= values.size()) return std::nullopt;
    const auto number = LooseNumber::parse(values[at]);
    return number && *number >= 0 ? number : std::nullopt;
}

}  // namespace

void CampusDesk::onUserStatusUpdate(platform::display::Event& event) {
    const auto* values = std::any_cast<std::vector<std::string>>(&event.data());
    if (!values || !game_.player) return;
    PlayerState& gamer = *game_.player;
    const double moneyBefore = LooseNumber::parse(gamer.money.value_or("")).value_or(0);
    const std::array<ServerText*, 4> balances = {&gamer.money, &gamer.cube, &gamer.fame,
                                                 &gamer.gamerExp};
    for (size_t at = 0; at < balances.size(); ++at)
        if (reported(*values, at)) *balances[at] = (*values)[at];
    if (const auto serverTime = reported(*values, balances.size()))
        Session::timeStampFromServer = static_cast<int64_t>(*serverTime);

    wiring_.refreshTopBar();
    const double gained = LooseNumber::parse(gamer.money.value_or("")).value_or(0) - moneyBefore;
    wiring_.billRain(static_cast<int32_t>(
        std::clamp(gained, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max()))));
}

}  // namespace game::screens
