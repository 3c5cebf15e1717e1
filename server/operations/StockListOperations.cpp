// The share market's three lists, for normal play and for the trading event: every listed
// company, the player's favourites, and the player's holdings one row per purchase. Each
// column is one field, one item per row; items are percent-encoded, as company names may
// hold the separators.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/ListField.hpp"
#include "server/ShareMarket.hpp"

namespace server {

namespace {

using Board = ShareMarket::Board;

class Columns {
public:
    void add(const char* field, std::string item) { columns_[field].push_back(std::move(item)); }
    void add(const char* field, int64_t item) { add(field, std::to_string(item)); }
    // Every column named, so that an empty list is a set of empty fields.
    Answer answer(std::initializer_list<const char*> fields, int64_t now) const {
        Answer a;
        a.set("success", kDone).set("serverTimestamp", now);
        for (const char* field : fields) {
            const auto it = columns_.find(field);
            a.set(field, it == columns_.end() ? "" : ListField::joinTexts(it->second, '/'));
        }
        return a;
    }

private:
    std::map<std::string, std::vector<std::string>> columns_;
};

void addCompany(Columns& c, const ShareMarket::Company& company) {
    c.add("collectUid", company.publicId);
    c.add("collectSize", company.size);
    c.add("collectName", company.name);
    c.add("collectPrice", company.price);
    c.add("collectChange", company.change);
    c.add("collectSavedPrice", company.recentPrices);
    c.add("collectedLastLogin", company.lastLogin);
    c.add("soldAmount", company.soldToday);
    c.add("collectExp", company.exp);
}

Answer allList(Database& db, const Edition& edition, int64_t account, int64_t now, Board board) {
    ShareMarket market(db, edition, now);
    const auto favorites = market.favorites(account, board);
    Columns c;
    for (const auto& company : market.companies(account, board, ShareMarket::LISTED)) {
        addCompany(c, company);
        c.add("registeredFavoriteId", favorites.count(company.publicId) ? "1" : "0");
    }
    return c.answer({"collectUid", "collectSize", "collectName", "collectPrice", "collectChange",
                     "collectSavedPrice", "registeredFavoriteId", "collectedLastLogin",
                     "soldAmount", "collectExp"},
                    now);
}

Answer favoriteList(Database& db, const Edition& edition, int64_t account, int64_t now,
                    Board board) {
    ShareMarket market(db, edition, now);
    Columns c;
    for (const auto& id : market.favorites(account, board))
        if (const auto company = market.company(id, board)) addCompany(c, *company);
    return c.answer({"collectUid", "collectSize", "collectName", "collectPrice", "collectChange",
                     "collectSavedPrice", "collectedLastLogin", "soldAmount", "collectExp"},
                    now);
}

Answer ownList(Database& db, const Edition& edition, int64_t account, int64_t now, Board board) {
    ShareMarket market(db, edition, now);
    const auto favorites = market.favorites(account, board);
    std::map<std::string, std::optional<ShareMarket::Company>> companies;
    Columns c;
    for (const auto& holding : market.holdings(account, board)) {
        auto& company = companies[holding.publicId];
        if (!company) company = market.company(holding.publicId, board);
        // A company that left the market leaves no row to sell.
        if (!company) continue;
        addCompany(c, *company);
        c.add("registeredFavoriteId", favorites.count(holding.publicId) ? "1" : "0");
        c.add("boughtPrice", holding.boughtPrice);
        c.add("boughtAmount", holding.amount);
        c.add("tradeIndex", holding.tradeIdx);
        c.add("collectTradeStop", company->tradeStop ? "1" : "0");
        c.add("collectTrash", company->trash ? "1" : "0");
    }
    return c.answer({"collectUid", "collectSize", "collectName", "collectPrice", "collectChange",
                     "collectSavedPrice", "registeredFavoriteId", "collectedLastLogin",
                     "soldAmount", "collectExp", "boughtPrice", "boughtAmount", "tradeIndex",
                     "collectTradeStop", "collectTrash"},
                    now);
}

}  // namespace

Answer GameServer::loadAllStockList(const Session& s) {
    return allList(db_, s.edition, s.account, s.now, Board::Normal);
}

Answer GameServer::loadFavoriteStockList(const Session& s) {
    return favoriteList(db_, s.edition, s.account, s.now, Board::Normal);
}

Answer GameServer::loadOwnStockList(const Session& s) {
    return ownList(db_, s.edition, s.account, s.now, Board::Normal);
}

Answer GameServer::simulationLoadAllStockList(const Session& s) {
    return allList(db_, s.edition, s.account, s.now, Board::Event);
}

Answer GameServer::simulationLoadFavoriteStockList(const Session& s) {
    return favoriteList(db_, s.edition, s.account, s.now, Board::Event);
}

Answer GameServer::simulationLoadOwnStockList(const Session& s) {
    return ownList(db_, s.edition, s.account, s.now, Board::Event);
}

}  // namespace server
