#pragma once
// The trade shop: the trading event's chips buy the four event staff members, each with his
// money. The server keeps the stock, the player's takes, the chips and the hire; the shop shows
// its numbers, greys a row whose limit the player has reached, and checks the free slot and the
// shop's day after the event before it asks.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/view/stock/TradeShopRow.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game::screens {

class TradeShop : public platform::display::Sprite {
public:
    // What the shop sets off outside itself.
    struct Wiring {
        // The close button: back to the event market.
        std::function<void()> close;
        // A hire the server made: chips, money, the slot and the staff book. It is taken even
        // when the shop went down before the answer; false for a broken answer, of which nothing
        // is taken.
        std::function<bool(const ServerAnswer&)> takeHire;
        // The trading event's closing second.
        std::function<int64_t()> eventClosingTime;
    };

    // Between `top` and `top + height` of the stage; the stock is asked for at once.
    TradeShop(const StaffRoster& roster, Dialogs& dialogs, GameSounds& sounds, double top,
              double height, Wiring wiring);

    // The rows once the server's numbers came, in offer order.
    const std::vector<platform::core::Ref<TradeShopRow>>& rows() const { return rows_; }
    platform::ui::ScrollContainer& scrollContainer() const { return *tradeShopScrollContainer_; }

    const char* kind() const override { return "TradeShop"; }

private:
    void build();
    void onLoaded(const ServerAnswer& answer);
    void onTap(platform::display::Event& event);
    void exchange(int32_t row);
    void onExchanged(const ServerAnswer& answer);

    const StaffRoster& roster_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    const double top_, height_;
    Wiring wiring_;

    platform::core::Ref<platform::display::Quad> tradeShopQuad_;
    platform::core::Ref<platform::ui::ScrollContainer> tradeShopScrollContainer_;
    platform::core::Ref<platform::display::Button> tradeShopCloseBtn_;
    std::vector<platform::core::Ref<TradeShopRow>> rows_;
};

}  // namespace game::screens
