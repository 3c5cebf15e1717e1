/*
 * Builds a ranking of one edition's player companies when constructed and answers every query from
 * that copy. Accounts, share holdings and market prices are joined by public id, and the entries
 * keep the market's order. Later changes in the database do not show until a new ranking is made.
 */
#include "server/CompanyRanking.hpp"

#include <algorithm>
#include <map>

#include "game/app/tables/LevelBands.hpp"
#include "server/ShareMarket.hpp"

namespace server {

CompanyRanking::CompanyRanking(Database& db, const Edition& edition, int64_t now) {
    std::map<std::string, int64_t> players;
    auto accounts = db.prepare("SELECT public_id, idx FROM accounts WHERE edition = ?1");
    accounts.bind(1, edition.code());
    while (accounts.step()) players.emplace(accounts.text(0), accounts.integer(1));

    // Sums the shares over all holders of a company, on the normal board alone.
    std::map<std::string, int64_t> held;
    auto holdings = db.prepare(
        "SELECT public_id, SUM(amount) FROM share_holdings WHERE board = ?1 GROUP BY public_id");
    holdings.bind(1, static_cast<int64_t>(ShareMarket::Board::Normal));
    while (holdings.step()) held.emplace(holdings.text(0), holdings.integer(1));

    // The market brings every price up to date and already sorts them dearest first.
    ShareMarket market(db, edition, now);
    for (const auto& company : market.companies(-1, ShareMarket::Board::Normal)) {
        const auto player = players.find(company.publicId);
        // A company with no account behind it is left out, so it takes up no place in the ranking.
        if (player == players.end()) continue;
        const auto shares = held.find(company.publicId);
        entries_.push_back({player->second, company.name, company.exp, company.price,
                            shares == held.end() ? 0 : shares->second});
    }
}

std::vector<CompanyRanking::Entry> CompanyRanking::top() const {
    // Taking the smaller of the two sizes keeps the range valid when fewer than LIST_LENGTH
    // companies exist.
    return {entries_.begin(), entries_.begin() + std::min(entries_.size(), LIST_LENGTH)};
}

std::vector<CompanyRanking::Entry> CompanyRanking::withinBand(int64_t aboveExp,
                                                              int64_t belowExp) const {
    // The top band has no end: experience keeps growing past the last level.
    const bool endless = belowExp >= game::LevelBands::TOP_CEILING;
    // Walks the entries in price order, so a full list holds the dearest of the band. With bounds
    // 100 and 200, experience of 101 to 199 qualifies.
    std::vector<Entry> out;
    for (const Entry& e : entries_)
        if (e.exp > aboveExp && (endless || e.exp < belowExp) && out.size() < LIST_LENGTH)
            out.push_back(e);
    return out;
}

std::vector<CompanyRanking::Entry> CompanyRanking::popular() const {
    std::vector<Entry> out;
    for (const Entry& e : entries_)
        if (e.held > 0) out.push_back(e);
    // A stable sort leaves companies with equal holdings in price order. Sorting comes before the
    // cut, or widely held but cheap companies would be lost.
    std::stable_sort(out.begin(), out.end(),
                     [](const Entry& a, const Entry& b) { return a.held > b.held; });
    if (out.size() > LIST_LENGTH) out.resize(LIST_LENGTH);
    return out;
}

// Searches the whole ranking, not just the first LIST_LENGTH, so the third entry gives 3 and the
// eightieth 80.
int64_t CompanyRanking::placeOf(int64_t account) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].account == account) return static_cast<int64_t>(i + 1);
    return 0;
}

}  // namespace server
