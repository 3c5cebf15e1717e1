#pragma once
// The strip across the top that stays under every window: company, share price, level, fame,
// money and cubes with their stores, the ranking and offer-wall buttons; and the trading
// event's layer that covers it while the event's market is open. It shows the player's record
// as the game hands it; its buttons' taps go up to whoever holds the bar.
#include <functional>
#include <vector>

#include "game/state/PlayerState.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class TopBar {
public:
    // The bar and the white line under it.
    static constexpr double HEIGHT = 106;

    // `record` gives the player's record; none while there is no player.
    explicit TopBar(std::function<const PlayerState*()> record);

    // Both layers into `into`, the normal one filled from the record and the event's hidden.
    void draw(platform::display::Sprite& into);
    // Money, cubes and fame written again from the record.
    void showBalances();
    void showStockPrice(const ServerText& price);
    // The level of that experience: its number, the gauge to the next and the band's title.
    void showLevel(int32_t exp);

    // The normal layer.
    platform::core::Ref<platform::display::TextField> companyNameText, companyStockText,
        levelNumText, fameNumText, moneyNumText, cubeNumText;
    platform::core::Ref<platform::display::Quad> levelGage;
    // "titleIcon1" to "titleIcon12"; only the level's band shows.
    std::vector<platform::core::Ref<platform::display::DisplayObject>> titleIconArray;
    platform::core::Ref<platform::display::Button> moreBtn, moreBtn2, rankingBtn, freeBtn;
    // The trading event's layer over it.
    platform::core::Ref<platform::display::Sprite> simulationTopBar;
    platform::core::Ref<platform::display::Quad> backOnTopBarForSimulation;
    platform::core::Ref<platform::display::TextField> simulationNoticeTimeText, chipNumText,
        tradeTicketNumText;
    platform::core::Ref<platform::display::Button> eventInfoBtn, chipMoreBtn, chipMoreBtn2,
        simulationTradeBtn;

private:
    std::function<const PlayerState*()> record_;
};

}  // namespace game
