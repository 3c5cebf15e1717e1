#pragma once
// The players' companies of one edition ranked by the server's own records: by share price,
// within an experience band, and by the shares other players hold of them. House companies
// are part of the market but not of the rankings.
#include <cstdint>
#include <string>
#include <vector>

#include "server/Database.hpp"
#include "server/Edition.hpp"

namespace server {

class CompanyRanking {
public:
    static constexpr size_t LIST_LENGTH = 50;

    struct Entry {
        int64_t account = 0;
        std::string name;
        int64_t exp = 0;
        int64_t price = 0;
        // Shares of it held on the normal market.
        int64_t held = 0;
    };

    CompanyRanking(Database& db, const Edition& edition, int64_t now);

    // The first LIST_LENGTH players' companies, dearest first (a tie by name).
    std::vector<Entry> top() const;
    // The first LIST_LENGTH whose experience lies strictly between the two bounds; a bound
    // at the top band's ceiling leaves the band open above.
    std::vector<Entry> withinBand(int64_t aboveExp, int64_t belowExp) const;
    // The first LIST_LENGTH that other players hold, most shares held first.
    std::vector<Entry> popular() const;
    // The account's place by price, from 1; 0 for an account not ranked.
    int64_t placeOf(int64_t account) const;

private:
    // Every player's company, dearest first (a tie by name).
    std::vector<Entry> entries_;
};

}  // namespace server
