/*
 * Reads an edition's companies from two tables, players' accounts and house companies, as one
 * list, then prices each one and adds up the shares bought of it today. With walked prices,
 * pricing writes as it reads: it fills in missing periods in share_prices, drops old ones and
 * copies the newest price back to the player's account, from which the next listing takes its
 * order. With kept prices the same path just selects. The period comes from the time given at
 * construction, so one object sees one moment however long its calls take.
 */
#include "server/ShareMarket.hpp"

#include <algorithm>

#include "game/app/tables/SharePriceRules.hpp"
#include "server/SharePriceWalk.hpp"

namespace server {

using game::SharePriceRules;

namespace {

// In seconds; it sets both the catch-up limit below and the start of today in priced.
constexpr int64_t kDay = 86400;
// A company nobody looked at for longer walks only its last ten days.
constexpr int64_t kMostCatchUpPeriods = 10 * kDay / SharePriceRules::PERIOD;

std::string joined(const std::vector<int64_t>& prices) {
    std::string out;
    for (size_t i = 0; i < prices.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(prices[i]);
    }
    return out;
}

}  // namespace

ShareMarket::ShareMarket(Database& db, const Edition& edition, int64_t now, Prices prices)
    : db_(db), edition_(edition), now_(now), prices_(prices) {}

// The two halves of the union must give the same columns in the same order, since rows are read by
// position. An empty publicId turns the id filter off, an exceptAccount of -1 leaves no account
// out, and a LIMIT of -1 is no limit in SQLite.
std::vector<ShareMarket::Listing> ShareMarket::listings(int64_t exceptAccount,
                                                        const std::string& publicId, int64_t most) {
    // Floor 1 is always open; the floors table holds the others. The price last walked to
    // orders the companies before their walks are brought up to date.
    auto st = db_.prepare(
        "SELECT * FROM ("
        "SELECT public_id, company_name, 1 + (SELECT COUNT(*) FROM floors f WHERE f.account = "
        "a.idx AND f.floor >= 2 AND f.is_open = 1), exp, COALESCE((SELECT signed_in_at FROM "
        "sign_ins s WHERE s.account = a.idx), created_at), stock_price, 0, 0, idx, "
        "stock_price AS known "
        "FROM accounts a WHERE edition = ?1 AND idx != ?2 AND (?3 = '' OR public_id = ?3) "
        "UNION ALL "
        "SELECT public_id, name, size, exp, 0, first_price, trade_stop, trash, -1, "
        "COALESCE((SELECT price FROM share_prices p WHERE p.public_id = h.public_id ORDER BY "
        "period DESC LIMIT 1), first_price) "
        "FROM house_companies h WHERE edition = ?1 AND (?3 = '' OR public_id = ?3)) "
        "ORDER BY known DESC LIMIT ?4");
    st.bind(1, edition_.code()).bind(2, exceptAccount).bind(3, publicId).bind(4, most);
    std::vector<Listing> out;
    while (st.step()) {
        Listing l{st.text(0),         st.text(1),         st.integer(2),
                  st.integer(3),      st.integer(4),      st.integer(5),
                  st.integer(6) != 0, st.integer(7) != 0, std::nullopt};
        // House rows carry -1 here, so they stay without an account and priced has no account row
        // to update for them.
        if (st.integer(8) >= 0) l.account = st.integer(8);
        out.push_back(std::move(l));
    }
    return out;
}

// A step depends on the price before it, the id and the period, so within the catch-up limit the
// result is the same however often a company is read. If the last kept period is 100 and now is
// 103, the steps for 101, 102 and 103 are taken. A kept period equal to or later than the current
// one takes no step.
std::vector<int64_t> ShareMarket::bringUpToDate(const std::string& publicId, int64_t firstPrice) {
    const int64_t period = SharePriceRules::periodOf(now_);
    auto last = db_.prepare(
        "SELECT period, price FROM share_prices WHERE public_id = ?1 ORDER BY period DESC LIMIT 1");
    last.bind(1, publicId);
    auto keep = [&](int64_t p, int64_t price) {
        db_.prepare(
               "INSERT OR REPLACE INTO share_prices (public_id, period, price) VALUES (?1, ?2, ?3)")
            .bind(1, publicId)
            .bind(2, p)
            .bind(3, price)
            .run();
    };
    if (!last.step()) {
        // A company with no kept price starts its walk here, so it has one recent price and a
        // change of 0.
        keep(period, firstPrice);
    } else if (last.integer(0) < period) {
        // After a longer gap the old price is carried to a later starting period, and the steps
        // between are skipped for good.
        int64_t p = std::max(last.integer(0), period - kMostCatchUpPeriods);
        int64_t price = last.integer(1);
        const SharePriceWalk walk(db_);
        while (p < period) {
            ++p;
            price = walk.nextPrice(price, publicId, p);
            // Earlier steps are needed to reach the price, but the delete below would remove their
            // rows at once.
            if (p > period - SharePriceRules::RECENT_PRICES) keep(p, price);
        }
    }
    db_.prepare("DELETE FROM share_prices WHERE public_id = ?1 AND period <= ?2")
        .bind(1, publicId)
        .bind(2, period - SharePriceRules::RECENT_PRICES)
        .run();
    return keptPrices(publicId);
}

// Empty for a company that has never been walked; priced then falls back on the listing's first
// price.
std::vector<int64_t> ShareMarket::keptPrices(const std::string& publicId) {
    auto recent = db_.prepare(
        "SELECT price FROM share_prices WHERE public_id = ?1 ORDER BY period DESC LIMIT ?2");
    recent.bind(1, publicId).bind(2, int64_t{SharePriceRules::RECENT_PRICES});
    std::vector<int64_t> prices;
    while (recent.step()) prices.push_back(recent.integer(0));
    return prices;
}

ShareMarket::Company ShareMarket::priced(const Listing& listing, Board board) {
    const bool walks = prices_ == Prices::Walked;
    const auto prices =
        walks ? bringUpToDate(listing.publicId, listing.firstPrice) : keptPrices(listing.publicId);
    Company c;
    c.publicId = listing.publicId;
    c.name = listing.name;
    c.size = listing.size;
    c.exp = listing.exp;
    c.lastLogin = listing.lastLogin;
    c.price = prices.empty() ? listing.firstPrice : prices.front();
    // Recent prices of 1050 and 1000 give a change of 50; a single price has nothing to compare
    // with.
    c.change = prices.size() > 1 ? prices[0] - prices[1] : 0;
    c.recentPrices = joined(prices);
    c.tradeStop = listing.tradeStop;
    c.trash = listing.trash;
    // The listing query orders players' companies by this column, so it must follow the walk. A
    // read of kept prices leaves it alone.
    if (listing.account && walks)
        db_.prepare("UPDATE accounts SET stock_price = ?1 WHERE idx = ?2")
            .bind(1, c.price)
            .bind(2, *listing.account)
            .run();
    auto sold = db_.prepare(
        "SELECT COALESCE(SUM(amount), 0) FROM share_holdings WHERE public_id = ?1 AND board = ?2 "
        "AND bought_at >= ?3");
    // Today begins at the last multiple of 86400: a now_ of 200000 counts purchases from 172800
    // on.
    sold.bind(1, listing.publicId).bind(2, static_cast<int64_t>(board)).bind(3, now_ - now_ % kDay);
    c.soldToday = sold.step() ? sold.integer(0) : 0;
    return c;
}

std::vector<ShareMarket::Company> ShareMarket::companies(int64_t account, Board board,
                                                         int64_t most) {
    std::vector<Company> out;
    // The listings are a finished vector by now, so priced can update accounts while no query is
    // still reading them.
    for (const Listing& l : listings(account, "", most)) out.push_back(priced(l, board));
    // The query ordered by the prices before this walk, which may have changed places since. Which
    // companies made the cut at `most` still rests on the old prices. Equal prices go by name.
    std::stable_sort(out.begin(), out.end(), [](const Company& a, const Company& b) {
        return a.price != b.price ? a.price > b.price : a.name < b.name;
    });
    return out;
}

std::vector<std::string> ShareMarket::listed(int64_t account, int64_t most) {
    std::vector<std::string> ids;
    for (const Listing& l : listings(account, "", most)) ids.push_back(l.publicId);
    return ids;
}

// Applies the same test as bringUpToDate without walking, so it writes nothing. An id with no kept
// price counts as behind, and the order of the input is kept.
std::vector<std::string> ShareMarket::behind(const std::vector<std::string>& publicIds) {
    const int64_t period = SharePriceRules::periodOf(now_);
    std::vector<std::string> out;
    for (const std::string& id : publicIds) {
        auto last = db_.prepare(
            "SELECT period FROM share_prices WHERE public_id = ?1 ORDER BY period DESC LIMIT 1");
        last.bind(1, id);
        if (!last.step() || last.integer(0) < period) out.push_back(id);
    }
    return out;
}

std::optional<ShareMarket::Company> ShareMarket::company(const std::string& publicId, Board board) {
    // An empty id would switch off the filter in listings and return the dearest company instead
    // of none.
    if (publicId.empty()) return std::nullopt;
    const auto found = listings(-1, publicId, 1);
    if (found.empty()) return std::nullopt;
    return priced(found.front(), board);
}

// Going through company means the price is walked and stored first when this object walks prices.
// The result is 0 for an unknown account or one that this edition does not list.
int64_t ShareMarket::ownPrice(int64_t account) {
    auto st = db_.prepare("SELECT public_id FROM accounts WHERE idx = ?1");
    st.bind(1, account);
    if (!st.step()) return 0;
    // The board affects just the count of shares sold today, so either one gives the same price.
    const auto own = company(st.text(0), Board::Normal);
    return own ? own->price : 0;
}

std::set<std::string> ShareMarket::favorites(int64_t account, Board board) {
    auto st =
        db_.prepare("SELECT public_id FROM share_favorites WHERE account = ?1 AND board = ?2");
    st.bind(1, account).bind(2, static_cast<int64_t>(board));
    std::set<std::string> out;
    while (st.step()) out.insert(st.text(0));
    return out;
}

std::vector<ShareMarket::Holding> ShareMarket::holdings(int64_t account, Board board) {
    auto st = db_.prepare(
        "SELECT trade_idx, public_id, bought_price, amount FROM share_holdings WHERE account = ?1 "
        "AND board = ?2 ORDER BY trade_idx");
    st.bind(1, account).bind(2, static_cast<int64_t>(board));
    std::vector<Holding> out;
    while (st.step()) out.push_back({st.integer(0), st.text(1), st.integer(2), st.integer(3)});
    return out;
}

}  // namespace server
