#pragma once
// The stores' place in the game. A cube store (money, and during the trading event chips and
// trade tickets, for cubes; the cube store's free video row) opens over the current window,
// whose large content it hides while it is up; one store is up at a time. The item store's one
// row sells the right to a new company name; a bought right opens the rename popup, which the
// player may put away: the server keeps the right, and buying again reopens it for free.
#include <cstdint>
#include <functional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/screens/CompanyRename.hpp"
#include "game/screens/CubeStore.hpp"
#include "game/screens/ItemStore.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/store/StorePopupFrame.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

class Stores : public platform::core::RefCounted {
public:
    // What the stores set off outside their own room.
    struct Wiring {
        std::function<platform::display::Stage*()> stage;
        // The player's record of the session.
        std::function<PlayerState*()> player;
        // The item store and the rename lie centred in the play area, as the stage is now.
        std::function<StorePopupFrame::Layout()> popupLayout;
        std::function<double()> topbarHeight;
        // The large content of the current window, which a cube store's opaque block would
        // only cover.
        std::function<void(bool shown)> showWindowContent;
        // The free video row: whether a video is ready, and its showing for `placement`.
        std::function<bool()> isVideoReady;
        std::function<bool(const std::string& placement)> playVideo;
    };

    // `chipBuyCount`: the chip-store buys in the current trading event.
    Stores(int32_t& chipBuyCount, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
           Wiring wiring);

    void showMoneyStoreWindow();
    void showCubeStoreWindow();
    void showChipStoreWindow();
    void showTradeTicketStoreWindow();
    // Takes the store down and shows the window beneath again; nothing while none is up.
    void closeStoreWindow();
    void drawItemStorePopup();
    void closeItemStorePopup();
    void drawCompanyNameChangePopup();
    void closeCompanyNameChangePopup();
    // The session is over: the cube store is not shown again.
    void forgetCubeStore();

    // Each while it is up.
    platform::core::Ref<CubeStore> cubeStore;
    platform::core::Ref<ItemStore> itemStore;
    platform::core::Ref<CompanyRename> companyRename;

private:
    void openStore(CubeStore::Shelf shelf);

    int32_t& chipBuyCount_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    const Wiring wiring_;
};

}  // namespace game::screens
