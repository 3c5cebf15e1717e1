#pragma once
// The quest window's list of the five chains, loaded afresh at every opening under the busy
// indicator; a chain's view button opens its current quest in the list's place.
#include <cstdint>
#include <functional>

#include "game/net/ServerAnswer.hpp"
#include "game/quest/QuestDetailInfo.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/view/quest/QuestListPopup.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class QuestList : public platform::display::Sprite {
public:
    // What the list sets off outside its own room.
    struct Wiring {
        // The list is done with: the game takes it down.
        std::function<void()> close;
        // A chain's current quest opens once the list is down.
        std::function<void(int32_t kind)> openQuest;
        // The server's progress into the quests; false for an answer that is not taken.
        std::function<bool(const ServerAnswer&)> takeProgress;
        // The current quest of chain `kind` and its state.
        std::function<QuestDetailInfo(int32_t kind)> questOf;
        // The lobby's quest marks, read again.
        std::function<void()> checkBadge;
    };

    QuestList(const PanelPopup::Layout& layout, GameSounds& sounds, Wiring wiring);

    // Asks for the progress; its answer is taken whether or not the list is still up, and fills
    // the list while it is.
    void load();

    const platform::core::Ref<QuestListPopup>& popup() const { return popup_; }

    const char* kind() const override { return "QuestList"; }

private:
    GameSounds& sounds_;
    const Wiring wiring_;
    platform::core::Ref<QuestListPopup> popup_;
};

}  // namespace game::screens
