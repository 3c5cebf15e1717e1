#pragma once
// A chain's current quest, opened from the quest list; opening it marks it read on this
// device. A complete quest's reward is claimed from the server, which pays it from its own
// table; the list opens again on every answer.
#include <cstdint>
#include <functional>

#include "game/dialogs/Dialogs.hpp"
#include "game/quest/QuestBook.hpp"
#include "game/quest/QuestDetailInfo.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/quest/QuestDetailPopup.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace game::screens {

class QuestDetail : public platform::display::Sprite {
public:
    // What the quest sets off outside its own room.
    struct Wiring {
        // The quest is done with: the game takes it down.
        std::function<void()> close;
        // The list opens again.
        std::function<void()> openList;
        // The current quest of chain `kind` and its state, as it stands at the claim.
        std::function<QuestDetailInfo(int32_t kind)> questOf;
        // The player's level from the experience a reward brought.
        std::function<void()> refreshLevel;
    };
    // What a claim's answer changes; it outlives the quest. An answer that comes once the
    // player's record has gone (the session is over) is dropped.
    struct Balances {
        platform::core::Weak<PlayerState> player;
        Dialogs& dialogs;
        GameSounds& sounds;
        TopBar& topBar;
    };

    // Marks the quest read in `book`, and saves the read marks on `device` when there is one.
    QuestDetail(const PanelPopup::Layout& layout, int32_t kind, QuestBook& book,
                platform::runtime::LocalStore* device, Balances balances, Wiring wiring);

    const platform::core::Ref<QuestDetailPopup>& popup() const { return popup_; }

    const char* kind() const override { return "QuestDetail"; }

private:
    void onPress(bool take);
    void claimReward();

    const int32_t kind_;
    int32_t questOrder_ = 0;
    Balances balances_;
    const Wiring wiring_;
    platform::core::Ref<QuestDetailPopup> popup_;
};

}  // namespace game::screens
