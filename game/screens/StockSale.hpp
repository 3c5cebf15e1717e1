#pragma once
// Selling on the holdings tab: one purchase from its row, or every share of a company from its
// total row, for money in normal play and for chips in the trading event. A suspended or
// delisted company's shares go for nothing, so the player is asked first. One sale is out at a
// time: a second tap waits for the first one's answer, which may come after the market's
// drawing it came from has gone.
#include <cstdint>
#include <functional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/market/StockListItem.hpp"
#include "game/market/TradingEventState.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game::screens {

class StockSale : public platform::core::RefCounted {
public:
    struct Wiring {
        // The player's record of the session.
        std::function<PlayerState*()> player;
        // The market's scroll container while it is drawn, else none.
        std::function<platform::ui::ScrollContainer*()> marketScroll;
        // The market is the current window.
        std::function<bool()> marketShown;
        // The market drawn again on that tab, in that mode.
        std::function<void(int32_t tab, bool inEvent)> drawAgain;
        // Counts a sale toward the stock quest, at its price.
        std::function<void(int32_t type, int32_t price)> stockQuest;
        // A sale has been made: the tutorial's step, and in normal play the rating box.
        std::function<void()> tutorialStep, ratingBox;
    };

    StockSale(const TradingEventState& event, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
              Wiring wiring);

    void sellAll(const StockListItem& row);
    void sellEach(const StockListItem& row);
    // A sale's request is out.
    bool isOut() const { return isOut_; }
    // The session ended: the sale still out no longer holds the next one back.
    void forget() { isOut_ = false; }

    // The stock tutorial's company has been sold: its holdings no longer show.
    bool isJjockbakStockSold = false;

private:
    void start(const std::string& sellType, const StockListItem& row, int32_t tradeIdx,
               int32_t suspendedTradeIdx);
    void post(const std::string& sellType, const std::string& uid, int32_t tradeIdx);
    void onSold(const ServerAnswer& answer, const std::string& stockId, bool inEvent);

    const TradingEventState& event_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    Wiring wiring_;
    bool isOut_ = false;
};

}  // namespace game::screens
