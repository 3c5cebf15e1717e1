#pragma once
// The columns of a share-market list answer: one field per column, one item per row, row i of
// the list being item i of every column. Items come percent-encoded and are decoded after the
// split, so a company name holding "/" or "," keeps every row in its place.
#include <string>
#include <vector>

#include "game/market/StockListItem.hpp"
#include "game/net/ServerAnswer.hpp"

namespace game {

struct StockColumns {
    std::vector<std::string> uid, size, name, price, change, savedPrice, registeredFavorite,
        lastLogin, soldAmount, exp, boughtPrice, boughtAmount, tradeIndex, tradeStop, trash;

    // Every column the answer has; an absent or empty field is a column without items.
    static StockColumns fromAnswer(const ServerAnswer& answer);
    // The holdings the stock tutorial shows: three purchases of one suspended company named by
    // the three "/"-separated names of `names`.
    static StockColumns tutorialHoldings(const std::string& names);

    // Rows are counted by the ids; a shorter column reads "" past its end.
    size_t rows() const { return uid.size(); }
    static const std::string& item(const std::vector<std::string>& column, size_t row);

    // The rows of the market or the favourites, in order.
    std::vector<StockListItem> companyItems() const;
    // Row `row` as a holding of the own tab, with its own price and change.
    StockListItem holdingItem(size_t row) const;
};

}  // namespace game
