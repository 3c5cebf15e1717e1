#include "game/offerwall/OfferWallReward.hpp"

#include <limits>

#include "platform/runtime/Json.hpp"

namespace game {

using platform::runtime::Json;

std::optional<OfferWallReward> OfferWallReward::parse(std::string_view text) {
    const auto json = Json::parse(text);
    if (!json || !json->is_object()) return std::nullopt;
    OfferWallReward reward;
    reward.rewardKey = Json::text(*json, "rewardkey").value_or("");
    if (reward.rewardKey.empty()) return std::nullopt;
    reward.cv = Json::text(*json, "cv").value_or("");
    // A quantity past what a reward can be is no number the server could have reported.
    const int64_t quantity = Json::whole(*json, "quantity").value_or(0);
    if (quantity >= std::numeric_limits<int32_t>::min() &&
        quantity <= std::numeric_limits<int32_t>::max())
        reward.quantity = static_cast<int32_t>(quantity);
    return reward;
}

}  // namespace game
