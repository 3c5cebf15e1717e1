#pragma once
// The share market in the game: window 40 on its three tabs, in normal play or in the trading
// event, drawn whole at every drawing and again at each price step; a company's detail over it
// and the holdings' sales, which outlive the drawings; and the ranking, which lies over any
// window and holds the market's price step back until it closes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/market/ShareMarket.hpp"
#include "game/market/TradingEventState.hpp"
#include "game/screens/CompanyDetail.hpp"
#include "game/screens/RankingWindow.hpp"
#include "game/screens/StockSale.hpp"
#include "game/screens/StockWindow.hpp"
#include "game/screens/WindowRouter.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class BottomBar;

class MarketDesk : public platform::core::RefCounted {
public:
    // What the desk reads of the game as it stands at each drawing: the player's record is a
    // fresh one after a logout, and the play area and the bottom bar are known only once the
    // game screen is built.
    struct Game {
        // The windows lie in it.
        platform::display::Sprite& host;
        const platform::core::Ref<PlayerState>& player;
        const WindowRouter& router;
        const int32_t& topbarHeight;
        // The play area's height, once known.
        const std::optional<double>& screenHeight;
        const platform::core::Ref<BottomBar>& bottomBar;
    };
    // What the market sets off outside its room.
    struct Wiring {
        // Counts a market event toward the stock quest, and the ranking's visit toward its own.
        std::function<void(int32_t type, int32_t price, int32_t amount)> stockQuest;
        std::function<void(const std::string&)> otherQuest;
        // The event's information, which shows by itself at the event's first market.
        std::function<void()> eventInfo;
        // A sale has been made in normal play.
        std::function<void()> ratingBox;
        // The cube store is up: the price step's redraw waits for the next one.
        std::function<bool()> cubeStoreUp;
    };

    MarketDesk(Game game, TradingEventState& event, Dialogs& dialogs, GameSounds& sounds,
               TopBar& topBar, TutorialDirector& tutorial, Wiring wiring);

    // --- Share market window: window 40 on tab 0 all, 1 favourites or 2 own holdings, in normal
    // play or in the trading event; built whole at every drawing. The caller that opens it anew
    // sets the window id.
    void drawStockWindow(int32_t _tapNum = 0, bool isSimulationEventOn = false);
    // The market drawn again for a new price step, on its tab and in its mode, with every
    // alert and company detail over it closed. The ranking over it keeps its place: the market
    // then waits (`isStockRedrawAfterRanking`) and is drawn again when the ranking closes.
    void redrawStockWindowForNewPrices();
    bool isStockRedrawAfterRanking = false;
    // Acts only while the market is the current window, and never changes the current id.
    void removeStockWindow();
    // The clock's second while the market is the current window: the redraw at the price step
    // and the countdown to the next one.
    void tick(int64_t clock);
    // Told of each drawing as it begins, on its tab and in its mode: the top bar's event strip
    // and the bottom bar's exit follow the mode.
    std::function<void(int32_t tab, bool inEvent)> drawn;
    // The market's drawing while it is up, and what the next drawing keeps of the last.
    platform::core::Ref<StockWindow> stockWindow;
    StockWindow::Memory stockMemory;
    // A company's detail over the market, and the holdings' sales; each outlives the drawings.
    platform::core::Ref<CompanyDetail> companyDetail;
    platform::core::Ref<StockSale> stockSale;
    // Each takes down its tab's company detail, and only while that one is open.
    void closeDetailStockInfo();
    void closeDetailFavoriteStockInfo();
    void closeDetailOwnStockInfo();

    // --- Share market and trading event: the server's last price step as the load gave it and
    // the second of the cycle at which the server steps its prices.
    int64_t recentStockChangeTime = 0;
    int32_t refreshTimeOnServer = 0;
    // The market list's caches and the step they know (game/market/ShareMarket.hpp).
    ShareMarket shareMarket;
    // The load's last price step: the caches and the redraws count from it.
    void takeStockChangeTime(int64_t changeTime);

    // --- Ranking.
    // The ranking window over `currentScreen` (the current window's scroll container, or none),
    // which it shows again when it closes.
    void drawRankingWindow(platform::display::DisplayObject* currentScreen);
    // The close button's end of it: the market takes the price step that waited.
    void closeRankingWindow();
    // The ranking while it is up.
    platform::core::Ref<RankingWindow> rankingWindow;
    // The ranking window is up; a process-wide state that the game's modal check reads.
    static inline bool rankingWindowOpen = false;

    // The session ended, its windows taken down: the market's windows, caches, places and
    // requests out are forgotten.
    void endSession();

private:
    platform::core::Ref<CompanyDetail> makeCompanyDetail();
    platform::core::Ref<StockSale> makeStockSale();

    const Game game_;
    TradingEventState& event_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    TutorialDirector& tutorial_;
    const Wiring wiring_;
};

}  // namespace game::screens
