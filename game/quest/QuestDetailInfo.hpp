#pragma once
// Where one quest chain stands: its current quest, the player's view of it and what it asks and
// gives.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct QuestDetailInfo {
    // Not finished and never opened on this device.
    static constexpr std::string_view UNCONFIRM = "unconfirm";
    // Not finished, opened before.
    static constexpr std::string_view CONFIRM = "confirm";
    // The target is reached: the reward waits to be claimed.
    static constexpr std::string_view COMPLETE = "complete";
    // The chain has no quest left.
    static constexpr std::string_view NONE = "none";

    int32_t questOrder = 0;
    std::string state;
    std::string title;
    std::string content;
    int32_t rewardExp = 0;
    int32_t rewardMoney = 0;
    int32_t rewardFame = 0;
    int32_t rewardCube = 0;
    // The target; 0 once the chain is finished.
    int32_t count = 0;
    int32_t progress = 0;

    bool operator==(const QuestDetailInfo&) const = default;
};

}  // namespace game
