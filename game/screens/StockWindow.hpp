#pragma once
// The share market: a header with the countdown to the next price step, the refresh button and
// the commission, three picture tabs (the market, the favourites, the holdings) and the tab's
// list under the column heading. Each drawing is a window of its own that loads its tab: the
// market from its cache within one price step, the other two always from the server. In the
// trading event the same window runs the event's market.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/market/StockColumns.hpp"
#include "game/market/StockListItem.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace platform::display {
class Button;
class Event;
class MovieClip;
class TextField;
}  // namespace platform::display

namespace game {
class ShareMarket;
class StockList;
}  // namespace game

namespace game::screens {

class StockWindow : public platform::display::Sprite {
public:
    static constexpr int32_t MARKET_TAB = 0, FAVORITE_TAB = 1, OWN_TAB = 2;
    // Seconds of one price step.
    static constexpr int64_t STEP_SECONDS = 180;

    // What outlives one drawing: the tab last drawn, where the window and the holdings' list
    // stood when it went, and a refresh that makes the next market drawing load again.
    struct Memory {
        int32_t tab = MARKET_TAB;
        double windowPosition = 0;
        double listPosition = 0;
        bool isRefreshTouched = false;
    };
    struct Layout {
        int32_t tab = MARKET_TAB;
        bool isEvent = false;
        double top = 0;
        // From the top bar to the foot of the screen.
        double height = 0;
        // The second of the cycle at which the server steps its prices.
        int32_t refreshTimeOnServer = 0;
    };
    struct Wiring {
        std::function<void()> buttonSound;
        // A tab or the refresh: the window is drawn again whole, on that tab.
        std::function<void(int32_t tab)> drawAgain;
        std::function<void()> ownTabOpened;
        std::function<void(int32_t tab, const std::string& uid)> showCompanyDetail;
        std::function<void(const StockListItem&row)> sellAll, sellEach;
        // The demonstration holdings while the stock tutorial runs.
        std::function<std::optional<StockColumns>()> tutorialHoldings;
        // The event's market has loaded.
        std::function<void()> eventMarketShown;
    };

    StockWindow(ShareMarket& market, Memory& memory, const Layout& layout, Wiring wiring);

    // The clock's second: the countdown to the next price step.
    void tick(int64_t clock, int32_t refreshTimeOnServer);
    // Whether `clock` is the second the market is drawn again for new prices.
    static bool isPriceStep(int64_t clock, int32_t refreshTimeOnServer);
    // Before the window goes: its places are kept for the next drawing.
    void takeDown();

    int32_t tab() const { return layout_.tab; }
    // True from the start of the drawing, false while its list request is out; the refresh
    // button acts only while it is true.
    bool isLoadComplete() const { return isLoadComplete_; }
    // The columns of the tab as its answer (or the cache) gave them; the company details read
    // them.
    StockColumns& columns() { return columns_; }
    // The holdings' distinct company ids, in the order of their first row.
    const std::vector<std::string>& holdingCompanies() const { return holdingCompanies_; }
    StockList* list() const { return list_.get(); }
    const platform::core::Ref<platform::ui::ScrollContainer>& scrollContainer() const {
        return box_;
    }
    platform::display::Button* refreshButton() const { return refreshBtn_.get(); }
    platform::display::TextField* countdownText() const { return watch60Text_.get(); }

    const char* kind() const override { return "StockWindow"; }

private:
    void buildHeader();
    void loadTab();
    void onAnswer(const ServerAnswer& answer);
    void buildList(const std::vector<StockListItem>& items);
    void onListScroll(int32_t direction);
    void onButton(platform::display::Event& event);

    ShareMarket& market_;
    Memory& memory_;
    const Layout layout_;
    const Wiring wiring_;
    bool isLoadComplete_ = true;
    bool forgetsListPlace_ = false;
    StockColumns columns_;
    std::vector<std::string> holdingCompanies_;
    platform::core::Ref<platform::ui::ScrollContainer> box_;
    platform::core::Ref<StockList> list_;
    platform::core::Ref<platform::display::Button> refreshBtn_;
    platform::core::Ref<platform::display::MovieClip> refreshClip_;
    platform::core::Ref<platform::display::TextField> watch60Text_;
};

}  // namespace game::screens
