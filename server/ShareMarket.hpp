#pragma once
// The share market of one edition as the server keeps it. Every player's company is listed
// under its public id, beside the house companies the market opens with; each company's price
// steps once a period of the server clock (SharePriceWalk) and is brought up to date whenever
// it is read. Holdings and favourites belong to an account and a board: normal play and the
// trading event trade apart.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/Database.hpp"
#include "server/Edition.hpp"

namespace server {

class ShareMarket {
public:
    enum class Board { Normal = 0, Event = 1 };

    struct Company {
        std::string publicId;
        std::string name;
        int64_t size = 0;
        int64_t exp = 0;
        int64_t lastLogin = 0;
        int64_t price = 0;
        // Since the period before.
        int64_t change = 0;
        // The latest first, "," between them.
        std::string recentPrices;
        // Shares of it bought today on this board.
        int64_t soldToday = 0;
        bool tradeStop = false;
        bool trash = false;
    };
    struct Holding {
        int64_t tradeIdx = 0;
        std::string publicId;
        // What the whole purchase cost.
        int64_t boughtPrice = 0;
        int64_t amount = 0;
    };

    enum class Prices {
        // Walked up to now as they are read, and kept: on the writer.
        Walked,
        // As last walked, changing nothing: on a snapshot.
        AsKept,
    };
    ShareMarket(Database& db, const Edition& edition, int64_t now, Prices prices = Prices::Walked);

    // The companies the market's list shows: the dearest, at most this many.
    static constexpr int64_t LISTED = 100;

    // The companies on the market but `account`'s own, dearest first: the `most` dearest by
    // the prices last walked to, or every one (-1).
    std::vector<Company> companies(int64_t account, Board board, int64_t most = -1);
    // The public ids of those companies, by the prices last walked to.
    std::vector<std::string> listed(int64_t account, int64_t most);
    // Of these companies, those whose prices are not walked up to now.
    std::vector<std::string> behind(const std::vector<std::string>& publicIds);
    // One listed company by its public id; none for an id the market does not list.
    std::optional<Company> company(const std::string& publicId, Board board);
    // The price of the account's own company now; it is kept with the account as well.
    int64_t ownPrice(int64_t account);
    std::set<std::string> favorites(int64_t account, Board board);
    // In the order they were bought.
    std::vector<Holding> holdings(int64_t account, Board board);

private:
    struct Listing {
        std::string publicId;
        std::string name;
        int64_t size, exp, lastLogin, firstPrice;
        bool tradeStop, trash;
        std::optional<int64_t> account;
    };
    // The edition's companies but `exceptAccount`'s, the `most` dearest (-1 all); only
    // `publicId`'s unless it is empty.
    std::vector<Listing> listings(int64_t exceptAccount, const std::string& publicId, int64_t most);
    Company priced(const Listing& listing, Board board);
    // The prices of the recent periods, the latest first, after walking them up to now.
    std::vector<int64_t> bringUpToDate(const std::string& publicId, int64_t firstPrice);
    // The prices of the recent periods as kept, the latest first.
    std::vector<int64_t> keptPrices(const std::string& publicId);

    Database& db_;
    Edition edition_;
    int64_t now_;
    Prices prices_;
};

}  // namespace server
