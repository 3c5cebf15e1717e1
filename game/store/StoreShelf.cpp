/*
 * Builds the display data of the stores. Three of them turn a price list into rows through one
 * helper, while the cube store writes its single row by hand because it offers a video rather than
 * a priced good.
 */
#include "game/store/StoreShelf.hpp"

#include "game/Root.hpp"

#include "game/app/tables/StoreOffers.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game {

namespace {

// The offer's place in the list, from 0, completes the text key: the third chip offer gets
// STORE_CHIP_EXPLAIN_2. Reordering a list therefore changes which explanation goes with which
// price.
std::vector<ShelfRow> rowsOf(std::span<const StoreOffer> offers, const std::string& explainKey) {
    std::vector<ShelfRow> rows;
    for (size_t i = 0; i < offers.size(); ++i)
        rows.push_back({NumberFormat::style1(offers[i].amount), explainKey + std::to_string(i),
                        std::to_string(offers[i].cubes), true});
    return rows;
}

}  // namespace

StoreShelf StoreShelf::money() {
    return {"STORE_TOP_TITLE_MONEY", "moneyIcon", 1, "buyBtn",
            rowsOf(StoreOffers::money(), "STORE_MONEY_EXPLAIN_")};
}

StoreShelf StoreShelf::chips() {
    return {"STORE_TOP_TITLE_EVENTCHIP", "chipIcon", 3, "buyBtn",
            rowsOf(StoreOffers::chips(), "STORE_CHIP_EXPLAIN_")};
}

StoreShelf StoreShelf::tradeTickets() {
    return {"STORE_TOP_TITLE_EVENTTICKET", "tradeTicket", 1, "buyBtn",
            rowsOf(StoreOffers::tradeTickets(), "STORE_TICKET_EXPLAIN_")};
}

StoreShelf StoreShelf::cubes() {
    return {"STORE_TOP_TITLE_CUBE",
            "cubeIcon",
            1,
            "playMovieBtn",
            {{"1" + Root::SYS_TXT["RANGE_MARK"] + "3", "STORE_CUBE_EXPLAIN_FREE", "FREE", false}}};
}

}  // namespace game
