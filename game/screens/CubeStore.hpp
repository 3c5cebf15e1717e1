#pragma once
// A cube store over the current window: money for cubes, during the trading event chips and
// trade tickets for cubes; the cube store's one row is the free video. A buy closes the store
// and asks the server for the row; the server prices it and answers the new balances, which
// the game takes as they come, the store gone or not.
#include <cstdint>
#include <functional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/store/StoreWindow.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class CubeStore : public platform::display::Sprite {
public:
    enum class Shelf { Money, Cubes, Chips, TradeTickets };

    // What the store sets off outside its own room.
    struct Wiring {
        // The store is done with (closed or bought from): the game takes it down.
        std::function<void()> close;
        // The free video row: whether a video is ready, and its showing for `placement`; false
        // when none could be shown.
        std::function<bool()> isVideoReady;
        std::function<bool(const std::string& placement)> playVideo;
    };
    // What the buys' answers change; it outlives the store. An answer that comes once the
    // player's record has gone (the session is over) is dropped.
    struct Balances {
        platform::core::Weak<PlayerState> player;
        // Chip-store buys in the current trading event, as the server last counted them.
        int32_t& chipBuyCount;
        Dialogs& dialogs;
        GameSounds& sounds;
        TopBar& topBar;
    };
    struct Layout {
        double stageWidth = 0;
        double stageHeight = 0;
        double topbarHeight = 0;
    };

    CubeStore(Shelf shelf, Balances balances, Layout layout, Wiring wiring);

    // The clock's second: the free video row's rest, when it rested as the store opened, counts
    // down, then the row is free again.
    void tick(int64_t now);
    // The trade-ticket store shows the time to the next free ticket.
    void showNextTicketIn(int64_t seconds);

    const platform::core::Ref<StoreWindow>& window() const { return window_; }

    const char* kind() const override { return "CubeStore"; }

private:
    void onPress(int row);
    void buy(int32_t row);
    void playFreeVideo();
    void buyMoney(int32_t row);
    void buyChips(int32_t row);
    void buyTradeTickets(int32_t row);
    void showFreeRowResting();

    const Shelf shelf_;
    Balances balances_;
    const Wiring wiring_;
    platform::core::Ref<StoreWindow> window_;
    bool freeRowResting_ = false;
};

}  // namespace game::screens
