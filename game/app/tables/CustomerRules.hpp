#pragma once
// The customer's visits that the game and the local server share: each second with nobody in
// the lobby the account's visitor seed rolls 1 to 50,000 less 100 a point of the business
// bonus of the vehicle in use; a roll of 110 or less brings a customer who offers slot 3 of the
// floor the roll names and waits an hour for an answer.
#include <cstdint>

namespace game {

class CustomerRules {
public:
    static constexpr int64_t STAY = 3600;

    // The roll of second `second` of seed `seed` under a business bonus of `businessBonus`.
    static int32_t roll(int64_t seed, int64_t second, int32_t businessBonus);
    // The floor a customer asks for by the roll, 1 to 20; 0 when nobody comes.
    static int32_t floorOf(int32_t dice);
    // The floor of the customer that second brings, 0 for none.
    static int32_t floorArriving(int64_t seed, int64_t second, int32_t businessBonus) {
        return floorOf(roll(seed, second, businessBonus));
    }
};

}  // namespace game
