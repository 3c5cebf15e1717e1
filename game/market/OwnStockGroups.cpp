#include "game/market/OwnStockGroups.hpp"

#include <algorithm>
#include <string>

#include "game/net/LooseNumber.hpp"

namespace game {

std::vector<StockListItem> OwnStockGroups::items(const StockColumns& holdings) {
    // The distinct ids in the order they first come; an empty id is no company.
    std::vector<std::string> companies;
    for (const auto& id : holdings.uid)
        if (!id.empty() && std::find(companies.begin(), companies.end(), id) == companies.end())
            companies.push_back(id);

    std::vector<StockListItem> out;
    for (const auto& id : companies) {
        std::vector<StockListItem> purchases;
        int64_t paid = 0, amount = 0;
        for (size_t row = 0; row < holdings.rows(); ++row) {
            if (holdings.uid[row] != id) continue;
            purchases.push_back(holdings.holdingItem(row));
            paid += LooseNumber::toInt64(purchases.back().boughtPrice);
            amount += LooseNumber::toInt64(purchases.back().boughtAmount);
        }
        // The total reads as the company's last purchase, with the sums.
        StockListItem total = purchases.back();
        total.boughtPrice = std::to_string(paid);
        total.boughtAmount = std::to_string(amount);
        total.isTotalStock = true;
        out.push_back(std::move(total));
        for (auto& purchase : purchases) {
            purchase.price = "-";
            purchase.change = "-";
            out.push_back(std::move(purchase));
        }
    }
    return out;
}

}  // namespace game
