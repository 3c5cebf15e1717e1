#pragma once
// The share market's state that outlives its window: the rows of the last market-list load,
// one cache per mode (the trading event's market never shows normal rows, nor the reverse),
// each with the server time of the last price step it knows. Within one step a market tab is
// drawn from its cache; the window asks here whether it must load again.
#include <array>
#include <cstdint>

#include "game/market/StockColumns.hpp"

namespace game {

class ShareMarket {
public:
    // At the load of the game state: the last price step, for both modes.
    void setStockChangeTime(int64_t recentStockChangeTime);
    int64_t stockChangeTime(bool isEvent) const { return cache(isEvent).changeTime; }

    // Whether the market tab must load again at server time `now`: nothing cached, the step
    // the cache knows is over (`refreshTimeOnServer` seconds into the cycle, with the tick's
    // margin), or the player asked for a refresh.
    bool needsReload(bool isEvent, int64_t now, int32_t refreshTimeOnServer,
                     bool isRefreshTouched) const;
    // A reload goes out: with rows cached, the known step moves to the last whole step since it.
    void startReload(bool isEvent, int64_t now);

    const StockColumns& cached(bool isEvent) const { return cache(isEvent).rows; }
    bool hasRows(bool isEvent) const { return cache(isEvent).rows.rows() > 0; }
    // A successful load: exactly these rows.
    void keep(bool isEvent, StockColumns rows);
    // Logout: nothing cached, in either mode.
    void clear();

private:
    struct Cache {
        StockColumns rows;
        int64_t changeTime = 0;
    };
    const Cache& cache(bool isEvent) const { return caches_[isEvent ? 1 : 0]; }
    Cache& cache(bool isEvent) { return caches_[isEvent ? 1 : 0]; }

    std::array<Cache, 2> caches_;
};

}  // namespace game
