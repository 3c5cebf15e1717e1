#pragma once
// What the cube stores sell and for how many cubes. The store shows these rows, its request
// names a row by its amount and price, and the local server charges only a pair that is a row
// of the same list, so the figure shown is the figure paid.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace game {

struct StoreOffer {
    // Money, chips or trade tickets.
    int64_t amount;
    int32_t cubes;
};

class StoreOffers {
public:
    static std::span<const StoreOffer> money();
    static std::span<const StoreOffer> chips();
    static std::span<const StoreOffer> tradeTickets();
    // Chip purchases one player may make in a trading event.
    static constexpr int32_t CHIP_BUYS_PER_EVENT = 5;

    // The row of `offers` that sells `amount` for `cubes`; none for any other pair.
    static std::optional<StoreOffer> find(std::span<const StoreOffer> offers, int64_t amount,
                                          int64_t cubes);
};

}  // namespace game
