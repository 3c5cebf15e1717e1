#pragma once
// The player's record: names and balances as the server sent them, and the state of the three
// bank products. The main object keeps it as `player`; the cache shares that very record with
// the view classes.
#include <cstdint>

#include "game/state/ServerText.hpp"
#include "platform/core/Ref.hpp"

namespace game {

class PlayerState : public platform::core::RefCounted {
public:
    ServerText gamerLevel = "";
    ServerText gamerExp = "";
    ServerText companyName = "";
    ServerText ceoName = "";
    // Compared and added as 64-bit reals where it is computed with.
    ServerText money = "";
    ServerText cube = "";
    ServerText fame = "";
    // Recruit draws.
    ServerText ticket = "";
    ServerText stockPrice = "";

    int32_t bankLoanLevel = 0;
    // Server seconds; -1 while there is none.
    int64_t bankLoanStartTime = -1;
    // 0 term running, 1 term over, -1 before any load.
    int32_t bankLoanComplete = -1;
    int32_t bankDepositLevel = 0;
    int64_t bankDepositStartTime = -1;
    int32_t bankDepositComplete = -1;
    int32_t bankInvestLevel = 0;
    int64_t bankInvestStartTime = -1;
    int32_t bankInvestComplete = -1;

    // Every key back to its value before any load.
    void reset() { *this = PlayerState(); }
};

}  // namespace game
