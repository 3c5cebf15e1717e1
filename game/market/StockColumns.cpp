/*
 * Turns the parallel text fields of a server answer into columns, and rows of those columns into
 * list items. Entry i of each column belongs to row i, so the columns must never be sorted or
 * filtered singly. They may differ in length: item() reads a missing entry as blank.
 * OwnStockGroups takes its purchases from holdingItem and adds them up.
 */
#include "game/market/StockColumns.hpp"

#include "platform/runtime/UrlVariables.hpp"

namespace game {

namespace {

std::vector<std::string> column(const ServerAnswer& answer, const char* field) {
    const std::string& text = answer.text(field);
    std::vector<std::string> items;
    if (text.empty()) return items;
    for (const auto& item : ServerAnswer::split(text, ServerAnswer::ROW_SEPARATOR))
        items.push_back(platform::runtime::UrlVariables::unescape(item));
    return items;
}

}  // namespace

StockColumns StockColumns::fromAnswer(const ServerAnswer& answer) {
    StockColumns c;
    c.uid = column(answer, "collectUid");
    c.size = column(answer, "collectSize");
    c.name = column(answer, "collectName");
    c.price = column(answer, "collectPrice");
    c.change = column(answer, "collectChange");
    c.savedPrice = column(answer, "collectSavedPrice");
    c.registeredFavorite = column(answer, "registeredFavoriteId");
    c.lastLogin = column(answer, "collectedLastLogin");
    c.soldAmount = column(answer, "soldAmount");
    c.exp = column(answer, "collectExp");
    c.boughtPrice = column(answer, "boughtPrice");
    c.boughtAmount = column(answer, "boughtAmount");
    c.tradeIndex = column(answer, "tradeIndex");
    c.tradeStop = column(answer, "collectTradeStop");
    c.trash = column(answer, "collectTrash");
    return c;
}

StockColumns StockColumns::tutorialHoldings(const std::string& names) {
    StockColumns c;
    auto split = ServerAnswer::split(names, ServerAnswer::ROW_SEPARATOR);
    // Brings the names to the three rows the other columns have: missing ones become blank, extra
    // ones are dropped.
    split.resize(3);
    c.name = split;
    // One id for all three rows makes OwnStockGroups::items treat them as a single company: a
    // total of 30 paid for 3 shares, then the three purchases.
    c.uid.assign(3, "tutorialCompanyId1");
    c.size.assign(3, "0");
    c.price.assign(3, "15");
    c.change.assign(3, "4");
    c.savedPrice.assign(3, "40,40,40,40,40,40,40,40,40,40");
    c.boughtPrice.assign(3, "10");
    c.boughtAmount.assign(3, "1");
    c.tradeIndex.assign(3, "-1");
    c.registeredFavorite.assign(3, "");
    c.tradeStop.assign(3, "1");
    c.trash.assign(3, "0");
    c.lastLogin.assign(3, "");
    c.soldAmount.assign(3, "");
    c.exp.assign(3, "");
    return c;
}

const std::string& StockColumns::item(const std::vector<std::string>& column, size_t row) {
    // Static, because a reference to it is returned and must outlive the call.
    static const std::string none;
    return row < column.size() ? column[row] : none;
}

std::vector<StockListItem> StockColumns::companyItems() const {
    std::vector<StockListItem> items;
    items.reserve(rows());
    for (size_t i = 0; i < rows(); ++i) {
        StockListItem row;
        // The id is read without a bounds check, so rows() must not exceed the length of uid.
        row.uid = uid[i];
        row.size = item(size, i);
        row.name = item(name, i);
        row.price = item(price, i);
        row.change = item(change, i);
        row.savedPrice = item(savedPrice, i);
        row.registeredFavorite = item(registeredFavorite, i);
        row.exp = item(exp, i);
        items.push_back(std::move(row));
    }
    return items;
}

// Here the id goes through item() as well, so a row past the end gives blank texts.
StockListItem StockColumns::holdingItem(size_t i) const {
    StockListItem row;
    row.uid = item(uid, i);
    row.size = item(size, i);
    row.name = item(name, i);
    row.price = item(price, i);
    row.change = item(change, i);
    row.savedPrice = item(savedPrice, i);
    row.registeredFavorite = item(registeredFavorite, i);
    row.tradeIdx = item(tradeIndex, i);
    row.boughtPrice = item(boughtPrice, i);
    row.boughtAmount = item(boughtAmount, i);
    row.tradeStop = item(tradeStop, i);
    row.trash = item(trash, i);
    row.exp = item(exp, i);
    row.isOwnStock = true;
    return row;
}

}  // namespace game
