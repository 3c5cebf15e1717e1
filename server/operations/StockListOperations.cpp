// The share market's three lists, for normal play and for the trading event: every listed
// company, the player's favourites, and the player's holdings one row per purchase. Each
// column is one field, one item per row; items are percent-encoded, as company names may
// hold the separators. A list is read from a snapshot, beside the writes; only the prices it
// shows that are not walked up to now are walked first, on the writer, once a period.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/ListField.hpp"
#include "server/ShareMarket.hpp"
#include "server/Transaction.hpp"

namespace server {

namespace {

using Board = ShareMarket::Board;

// Builds the share lists as parallel columns, in which the n-th item of each field belongs to the
// n-th row. Each request hands readList a board, a function that names the companies to show and
// one that builds the answer. readList first asks which of those companies have prices that are
// behind; if there are some, walkSharePrices updates them on the writer and the reader is renewed.
// The answer is then built from the reader's database. The session's one timestamp serves both
// steps, so the walk and the list agree on what now is.
class Columns {
public:
    void add(const char* field, std::string item) { columns_[field].push_back(std::move(item)); }
    void add(const char* field, int64_t item) { add(field, std::to_string(item)); }
    // Every column named, so that an empty list is a set of empty fields.
    Answer answer(std::initializer_list<const char*> fields, int64_t now) const {
        // Only the named fields are sent, so a column that is filled but not named here is
        // dropped. Two rows priced 120 and 95 give the single field 120/95.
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

// Adds exactly one item to each of its columns. A caller with further columns must add to them
// once for the same row, or later items would shift onto the wrong company.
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

// The board is unused, as listed() takes none; the parameter is there to fit ListIds.
std::vector<std::string> allIds(ShareMarket& market, int64_t account, Board) {
    return market.listed(account, ShareMarket::LISTED);
}

// Asks for companies with the same LISTED as allIds. The two must stay in step, or companies would
// be shown whose prices were not checked for being behind.
Answer allList(ShareMarket& market, int64_t account, int64_t now, Board board) {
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

std::vector<std::string> favoriteIds(ShareMarket& market, int64_t account, Board board) {
    const auto favorites = market.favorites(account, board);
    return {favorites.begin(), favorites.end()};
}

Answer favoriteList(ShareMarket& market, int64_t account, int64_t now, Board board) {
    Columns c;
    // A favourite whose company is not found is skipped whole, which keeps the columns aligned. No
    // favourite flag is sent, since each row here is one.
    for (const auto& id : market.favorites(account, board))
        if (const auto company = market.company(id, board)) addCompany(c, *company);
    return c.answer({"collectUid", "collectSize", "collectName", "collectPrice", "collectChange",
                     "collectSavedPrice", "collectedLastLogin", "soldAmount", "collectExp"},
                    now);
}

std::vector<std::string> ownIds(ShareMarket& market, int64_t account, Board board) {
    std::vector<std::string> ids;
    // One id per purchase, so a company bought three times is named three times.
    for (const auto& holding : market.holdings(account, board)) ids.push_back(holding.publicId);
    return ids;
}

Answer ownList(ShareMarket& market, int64_t account, int64_t now, Board board) {
    const auto favorites = market.favorites(account, board);
    std::map<std::string, std::optional<ShareMarket::Company>> companies;
    Columns c;
    for (const auto& holding : market.holdings(account, board)) {
        // The first purchase of a company creates an empty entry and fills it; later ones reuse
        // it. Three purchases of one company thus take one lookup and give three rows. A lookup
        // that found nothing stays empty and is tried again at the next purchase.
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

using ListIds = std::vector<std::string> (*)(ShareMarket&, int64_t account, Board);
using ListAnswer = Answer (*)(ShareMarket&, int64_t account, int64_t now, Board);
// Walks the prices of these companies up to now on the writer.
using Walk = std::function<void(const std::vector<std::string>& publicIds)>;

// The ids function must name the companies the list function will show, because only those are
// checked and walked before the answer is built.
Answer readList(ReadConnections::Reader& reader, const Edition& edition, int64_t account,
                int64_t now, Board board, ListIds ids, ListAnswer list, const Walk& walk) {
    {
        ShareMarket market(reader.db(), edition, now, ShareMarket::Prices::AsKept);
        const auto behind = market.behind(ids(market, account, board));
        if (!behind.empty()) {
            walk(behind);
            // The snapshot was taken before the walk, so without renewing it the list would still
            // show the old prices.
            reader.renew();
        }
    }
    // A second market is built on the reader's current database, as the first one belongs to the
    // state before a possible renewal.
    ShareMarket market(reader.db(), edition, now, ShareMarket::Prices::AsKept);
    return list(market, account, now, board);
}

}  // namespace

void GameServer::walkSharePrices(const Edition& edition, const std::vector<std::string>& publicIds,
                                 int64_t now) {
    std::lock_guard lock(dbMutex_);
    Transaction tx(db_);
    // Built without AsKept, unlike the markets in readList, because this one is meant to move
    // prices on.
    ShareMarket market(db_, edition, now);
    // The returned company is dropped; the call is made for the walk it causes. Board::Normal is
    // used for the event lists too, as their requests share this function.
    for (const std::string& id : publicIds) market.company(id, Board::Normal);
    tx.commit();
}

Answer GameServer::loadAllStockList(const Session& s, ReadConnections::Reader& reader) {
    // The lambda may capture by reference, because readList calls it before returning and does not
    // keep it.
    return readList(reader, s.edition, s.account, s.now, Board::Normal, allIds, allList,
                    [&](const auto& ids) { walkSharePrices(s.edition, ids, s.now); });
}

Answer GameServer::loadFavoriteStockList(const Session& s, ReadConnections::Reader& reader) {
    return readList(reader, s.edition, s.account, s.now, Board::Normal, favoriteIds, favoriteList,
                    [&](const auto& ids) { walkSharePrices(s.edition, ids, s.now); });
}

Answer GameServer::loadOwnStockList(const Session& s, ReadConnections::Reader& reader) {
    return readList(reader, s.edition, s.account, s.now, Board::Normal, ownIds, ownList,
                    [&](const auto& ids) { walkSharePrices(s.edition, ids, s.now); });
}

// Differs from loadAllStockList only in the board given to readList; the ids come out the same
// way, as allIds ignores the board.
Answer GameServer::simulationLoadAllStockList(const Session& s, ReadConnections::Reader& reader) {
    return readList(reader, s.edition, s.account, s.now, Board::Event, allIds, allList,
                    [&](const auto& ids) { walkSharePrices(s.edition, ids, s.now); });
}

Answer GameServer::simulationLoadFavoriteStockList(const Session& s,
                                                   ReadConnections::Reader& reader) {
    // Here the board also decides whose favourites are read, both for the check and for the rows.
    return readList(reader, s.edition, s.account, s.now, Board::Event, favoriteIds, favoriteList,
                    [&](const auto& ids) { walkSharePrices(s.edition, ids, s.now); });
}

Answer GameServer::simulationLoadOwnStockList(const Session& s, ReadConnections::Reader& reader) {
    // The event's own holdings choose the rows, while the walk behind them is the same as in
    // normal play.
    return readList(reader, s.edition, s.account, s.now, Board::Event, ownIds, ownList,
                    [&](const auto& ids) { walkSharePrices(s.edition, ids, s.now); });
}

}  // namespace server
