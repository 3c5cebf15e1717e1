// The trading event's entry in the game: the pop-ups lie below the top bar over home, and the
// entry ends in the event market.
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/TradeTicketClock.hpp"
#include "game/screens/TradingEventEntry.hpp"
#include "game/screens/WindowIds.hpp"
#include "platform/display/Stage.hpp"

namespace game {

// Joins the event's entry to the rest of the game through callbacks that read the state at the
// moment of the call, so a pop-up opened later gets the layout of that time.
template <>
platform::core::Ref<screens::TradingEventEntry> Main::make<screens::TradingEventEntry>() {
    screens::TradingEventEntry::Wiring wiring;
    wiring.place = [this]() -> screens::TradingEventPopups::Place {
        // The game's own stage comes first, and the current stage is the fallback for a game that
        // is not on one.
        auto* onStage = stage() ? stage() : platform::display::Stage::current();
        return {onStage, playLayout.topbarHeight,
                static_cast<int32_t>(playLayout.gamerScreenHeight.value_or(AppSettings::height)),
                playLayout.getPosYtoCenterBelowTopBar(600)};
    };
    // Acts only while home is the current window and has a tower, so a pop-up closed over another
    // window leaves the home tower as it is.
    wiring.homeVisible = [this](bool visible) {
        if (windowRouter.current() == screens::HOME_WINDOW && home->homeTower)
            home->homeTower->setVisible(visible);
    };
    wiring.addTradeTickets = [this](int32_t tickets) {
        tradeTicketClock->addTradeTicketByTime(tickets);
    };
    // Does nothing if the share market is already the current window, whichever mode it is in.
    // Otherwise the router takes down its window first, the market is drawn at tab 0 in event
    // mode, and the router is told the new window last.
    wiring.openEventMarket = [this] {
        if (windowRouter.current() == screens::STOCK_WINDOW) return;
        windowRouter.takeDown();
        market->drawStockWindow(0, true);
        windowRouter.setCurrent(screens::STOCK_WINDOW);
    };
    return platform::core::makeRef<screens::TradingEventEntry>(tradingEvent, sounds, topBar,
                                                               std::move(wiring));
}

}  // namespace game
