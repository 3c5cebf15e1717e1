#pragma once
// How a quest chain shows in the quest window: its title, its picture for the state of its
// current quest and its progress text.
#include <cstdint>
#include <string>

#include "game/quest/QuestDetailInfo.hpp"

namespace game {

class QuestLook {
public:
    // The text key of the chain's title; the floor chain's for a kind that is no chain.
    static const char* titleKey(int32_t kind);
    // "unconfirmQuest", "quest" or "completeQuest" followed by kind + 1; a finished chain
    // shows its plain picture.
    static std::string picture(int32_t kind, const std::string& state);
    // The progress over the target ("3/5"); a finished chain's target is 0.
    static std::string progressText(const QuestDetailInfo& info);
};

}  // namespace game
