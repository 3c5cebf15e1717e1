#pragma once
// The holdings tab's rows: per company, in the order of its first purchase, a total row and
// then its purchases in the answer's order. Purchases are grouped by the company's id wherever
// they stand in the answer, so interleaved rows still add up to the right totals.
#include <vector>

#include "game/market/StockColumns.hpp"
#include "game/market/StockListItem.hpp"

namespace game {

class OwnStockGroups {
public:
    static std::vector<StockListItem> items(const StockColumns& holdings);
};

}  // namespace game
