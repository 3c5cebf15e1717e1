#pragma once
// What the item store and the promotion codes are worth in cubes; the store's row shows the
// price, its purchase sends it and the server charges exactly this.
#include <cstdint>

namespace game {

class SmallStoreRules {
public:
    // The right to give the company a new name.
    static constexpr int32_t RENAME_PRICE_CUBES = 50;
    // One promotion code, redeemed once per company.
    static constexpr int32_t PROMOTION_CODE_CUBES = 50;
};

}  // namespace game
