#pragma once
// The item store of the more-menu: its one row sells the right to a new company name. Any tap
// closes it; a bought right opens the rename, the store gone or not.
#include <cstdint>
#include <functional>

#include "game/dialogs/Dialogs.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/store/ItemStorePopup.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class ItemStore : public platform::display::Sprite {
public:
    // What the store sets off outside its own room.
    struct Wiring {
        // The store is done with: the game takes it down.
        std::function<void()> close;
        // The server sold the right: the rename opens.
        std::function<void()> renameBought;
    };
    // What the buy's answer changes; it outlives the store. An answer that comes once the
    // player's record has gone (the session is over) is dropped.
    struct Balances {
        platform::core::Weak<PlayerState> player;
        Dialogs& dialogs;
        GameSounds& sounds;
        TopBar& topBar;
    };

    ItemStore(const StorePopupFrame::Layout& layout, Balances balances, Wiring wiring);

    const platform::core::Ref<ItemStorePopup>& popup() const { return popup_; }

    const char* kind() const override { return "ItemStore"; }

private:
    void onPress(ItemStorePopup::Press press, int32_t row);
    // Row 0 is the rename; any other does nothing.
    void buy(int32_t row);

    Balances balances_;
    const Wiring wiring_;
    platform::core::Ref<ItemStorePopup> popup_;
};

}  // namespace game::screens
