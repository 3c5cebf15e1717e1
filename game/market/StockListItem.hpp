#pragma once
// One row of the share market's lists, as the answer's columns gave it: a company of the
// market or the favourites, or on the holdings tab a company's total followed by one row per
// purchase. Values are the answer's texts; numbers are read where they are used, at 64 bits.
#include <string>

namespace game {

struct StockListItem {
    std::string uid;
    std::string size;
    std::string name;
    // "-" on a purchase row.
    std::string price;
    std::string change;
    // The recent prices, the latest first, "," between them.
    std::string savedPrice;
    std::string registeredFavorite;
    std::string tradeIdx;
    std::string boughtPrice;
    std::string boughtAmount;
    std::string tradeStop;
    std::string trash;
    std::string exp;
    bool isOwnStock = false;
    bool isTotalStock = false;
};

}  // namespace game
