/*
 * Decides when the cached market rows are too old and keeps the time of the last price step,
 * separately for each mode.
 */
#include "game/market/ShareMarket.hpp"

#include "game/app/tables/SharePriceRules.hpp"

namespace game {

namespace {

constexpr int64_t kPeriod = SharePriceRules::PERIOD;
// The window redraws three seconds into the cycle; a load one second later still counts.
constexpr int64_t kRedrawMargin = 4;

}  // namespace

void ShareMarket::setStockChangeTime(int64_t recentStockChangeTime) {
    for (Cache& c : caches_) c.changeTime = recentStockChangeTime;
}

bool ShareMarket::needsReload(bool isEvent, int64_t now, int32_t refreshTimeOnServer,
                              bool isRefreshTouched) const {
    const Cache& c = cache(isEvent);
    // An empty cache always reloads, whatever its step time.
    return c.rows.rows() == 0 ||
           now - c.changeTime + refreshTimeOnServer - kRedrawMargin >= kPeriod || isRefreshTouched;
}

void ShareMarket::startReload(bool isEvent, int64_t now) {
    Cache& c = cache(isEvent);
    if (c.rows.rows() == 0) return;
    // The doubled remainder stays within 0 and kPeriod - 1 even if now lies before changeTime. Two
    // periods and 7 seconds give 7.
    const int64_t passed = ((now - c.changeTime) % kPeriod + kPeriod) % kPeriod;
    c.changeTime = now - passed;
}

void ShareMarket::keep(bool isEvent, StockColumns rows) {
    cache(isEvent).rows = std::move(rows);
}

void ShareMarket::clear() {
    for (Cache& c : caches_) c.rows = StockColumns{};
}

}  // namespace game
