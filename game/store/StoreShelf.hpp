#pragma once
// What one of the cube stores shows: its title, the picture of its good and one row per offer,
// built from the price lists that the local server charges (game/app/tables/StoreOffers), so a
// row shows the very price its request names.
#include <string>
#include <vector>

namespace game {

struct ShelfRow {
    std::string amount;
    std::string explainKey;
    // The price; with `inCubes` false it stands alone ("FREE").
    std::string price;
    bool inCubes = true;
};

struct StoreShelf {
    std::string titleKey;
    std::string picture;
    double pictureScale = 1;
    // The row button: "buyBtn", or "playMovieBtn" on the cube store's video row.
    std::string button = "buyBtn";
    std::vector<ShelfRow> rows;

    static StoreShelf money();
    static StoreShelf chips();
    static StoreShelf tradeTickets();
    // The cube store: its one row is the free video.
    static StoreShelf cubes();
};

}  // namespace game
